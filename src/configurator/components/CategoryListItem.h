#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/CopyMembers.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/configurator/components/BaseListItem.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <string>

class BigIconButtonBehavior;
namespace UI {
class Text;
}

// A category row of the list-mode overview: its name, bold in the theme
// colour once the category holds a configured part.
class CategoryListItem : public Engine::ComponentT<CategoryListItem, BaseListItem> {
public:
    static void DescribeProperties(Engine::PropertyTable<CategoryListItem> aTable);

    // (id, added)
    FreshOnCopy<Engine::Event<const std::string&, bool>> OnClick;
    Engine::Ref<UI::Text> labelName;
    bool isAdded = false;
    bool isSelected = false;
    Render::Color themeColor{1.0f};
    Render::Color defaultColor{1.0f};

    CategoryListItem() = default;
    // Copied by its property table (Instantiate).
    CategoryListItem(const CategoryListItem&) = delete;

    void SetData(const Render::Color& aThemeColor, const std::string& aId, const std::string& aName, bool aAdded);
    void SetInteraction(const std::string& aId);
    virtual void SetAdded(bool aState);
    virtual void SetSelected(bool aState) { isSelected = aState; }
    // The name's preferred height, rounded up.
    virtual int ItemHeight();
    void ApplyTheme();

    BigIconButtonBehavior* GetButton() const { return buttonCmp.Get(); }

    void Awake() override;

protected:
    Engine::Ref<BigIconButtonBehavior> buttonCmp;

protected:
    // A copy keeps whether its category is added and selected.
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &CategoryListItem::isAdded, &CategoryListItem::isSelected);
    }
};
