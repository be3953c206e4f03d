#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class KeyFeaturesListItem;
namespace UI {
class Text;
}

// The side menu of list mode: one row per key feature; selecting a row
// marks it and reports its key.
class KeyFeaturesListMenuBehavior : public Engine::ComponentT<KeyFeaturesListMenuBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<KeyFeaturesListMenuBehavior> aTable);
    // Layout units the camera shifts by while the menu is open.
    static constexpr float MENU_WIDTH = 500.0f;

    struct ButtonItem {
        Engine::Ref<KeyFeaturesListItem> item;
        std::string Key;
        bool isSelected = false;
    };
    // {"itemKey", "title"}
    using Row = std::map<std::string, std::string>;

    KeyFeaturesListMenuBehavior() = default;
    // Copied by its property table (Instantiate).
    KeyFeaturesListMenuBehavior(const KeyFeaturesListMenuBehavior&) = delete;

    // Template values.
    Engine::Ref<Engine::GameObject> ContentList;
    Engine::Ref<Engine::GameObject> ButtonTemplate;
    float ButtonSpacing = 50.0f;

    FreshOnCopy<std::function<void(const std::string&)>> OnItemSelected;
    int currentIndex = 0;
    Render::Color currentColorTheme{1.0f};

    void SetData(const std::vector<Row>& aRows, int aInitialSelection);
    ButtonItem AddItem(const std::string& aKey, const std::string& aTitle);
    // Scrolls to the row, marks it and reports its key; false without rows.
    bool UpdateList(int aIndex);
    void OnClickHandler(const std::string& aId);
    void SetUIData(const std::map<std::string, std::string>& aTitle);
    void ApplyTheme();
    void Clear();
    void SetColorTheme(const Render::Color& aColor);
    void Reset() { UpdateList(0); }

    const std::vector<ButtonItem>& GetButtons() const { return _buttons; }

protected:
    void OnAwake() override;

private:
    Engine::Ref<UI::Text> _titleLabel;
    std::vector<ButtonItem> _buttons;
};
