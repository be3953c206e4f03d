#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/configurator/components/BaseListItem.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <string>

class BigIconButtonBehavior;

// One row of the key-features list: the feature's title beside a dash, or a
// tick and the bold face while it is the selected one.
class KeyFeaturesListItem : public Engine::ComponentT<KeyFeaturesListItem, BaseListItem> {
public:
    static void DescribeProperties(Engine::PropertyTable<KeyFeaturesListItem> aTable);
    static constexpr const char* REGULAR_FONT = "Fonts/Ubuntu/Ubuntu";
    static constexpr const char* BOLD_FONT = "Fonts/Ubuntu/Ubuntu-Bold";

    KeyFeaturesListItem() = default;
    // Copied by its property table (Instantiate).
    KeyFeaturesListItem(const KeyFeaturesListItem&) = delete;

    // Template values.
    Engine::Ref<UI::Text> labelName;
    Engine::Ref<Engine::GameObject> dashIcon;
    Engine::Ref<Engine::GameObject> tickIcon;

    // (the feature key)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;

    void SetData(const Render::Color& aColor, const std::string& aId, const std::string& aName);
    void SetInteraction(const std::string& aId);
    void SetSelected(bool aSelected);
    int ItemHeight() const;
    void ApplyTheme();

    const std::string& GetID() const { return _id; }
    bool IsSelected() const { return _isSelected; }

    void Awake() override;

private:
    void OnClickHandler(const std::string& aId);

    std::string _id;
    bool _isSelected = false;
    Render::Color _color{1.0f};
    Render::Color _labelColor{1.0f};
    Engine::Ref<BigIconButtonBehavior> _buttonCmp;
    int _clickListener = 0;
};
