#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <string>
#include <vector>

// A segmented bar of items with a tinted cursor (the child "Cursor") that
// slides to the selected item.
class MultiToggleButtonBehavior : public Engine::ComponentT<MultiToggleButtonBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<MultiToggleButtonBehavior> aTable);
    static constexpr const char* ANIMATE_ROUTINE = "AnimatePosition";

    // Seconds of the cursor's slide.
    float ToggleSpeed = 0.5f;
    Render::Color OffLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
    Render::Color OnLabelColor{0.0f, 0.0f, 0.0f, 1.0f};
    Render::Color ThemeColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Before the first and after the last item, and on each side of the cursor.
    float ItemPadding = 30.0f;
    float ItemSpace = 40.0f;
    // (index, id), after a tap on another item.
    FreshOnCopy<Engine::Event<int, const std::string&>> OnToggled;
    Engine::Ref<Engine::GameObject> ItemTemplate;
    Engine::Ref<Engine::GameObject> ItemContainer;
    std::vector<Engine::Ref<Engine::GameObject>> Items;

    int GetIndex() const { return _index; }
    // Animated; raises nothing.
    void SetIndex(int aIndex);
    void AddItem(const std::string& aLabel, const std::string& aID);
    void Init();
    void SetState(int aNewIndex, bool aImmediately = false);
    // Removes the items; the index stays.
    void Dispose();
    void GetThemeableElements(Engine::GameObject*& aFrame, Engine::GameObject*& aCursor) const;

    void OnEnable() override;

private:
    void UpdateWidth();
    void Tap(int aIndex, const std::string& aID);
    Engine::Routine AnimatePosition(float aDuration);
    Engine::Routine RebuildLayout();

    int _index = 0;
    Engine::Ref<Engine::GameObject> _cursor;
};
