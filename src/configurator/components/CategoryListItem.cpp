/*
 * Fills a category row and turns its button's clicks into the row's own OnClick event, adding
 * whether the category is added. Awake picks up the button and the label's initial colour, which
 * SetAdded returns to when the category is no longer added.
 */
#include "src/configurator/components/CategoryListItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Text.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

#include <cmath>

void CategoryListItem::DescribeProperties(Engine::PropertyTable<CategoryListItem> aTable)
{
    aTable.Reference("labelName", &CategoryListItem::labelName)
        .Field("themeColor", &CategoryListItem::themeColor)
        .Field("defaultColor", &CategoryListItem::defaultColor)
        .InternalReference("buttonCmp", &CategoryListItem::buttonCmp);
}

void CategoryListItem::Awake()
{
    buttonCmp = Engine::Ref<BigIconButtonBehavior>(GetGameObject()->GetComponent<BigIconButtonBehavior>());
    if (UI::Text* label = labelName.Get()) {
        defaultColor = label->GetColor();
    }
}

void CategoryListItem::SetData(const Render::Color& aThemeColor, const std::string& aId, const std::string& aName,
                               bool aAdded)
{
    // Stored before SetAdded, which reads it to colour the label.
    themeColor = aThemeColor;
    SetLabel(labelName.Get(), aName);
    SetAdded(aAdded);
    SetInteraction(aId);
}

void CategoryListItem::SetInteraction(const std::string& aId)
{
    BigIconButtonBehavior* button = buttonCmp.Get();
    if (!button) {
        return;
    }
    button->SetData({{"id", aId}});
    button->ApplyTheme();
    // Rows can be filled again; without this, each SetData would add another listener and one tap
    // would raise OnClick several times.
    button->OnClick.RemoveAllListeners();
    // The listener holds a Ref and tests it, so a click after the row is gone does nothing.
    // isAdded is read at the click, not when subscribing.
    const Engine::Ref<CategoryListItem> self(this);
    button->OnClick.AddListener([self](const std::string& aClicked) {
        if (CategoryListItem* row = self.Get()) {
            row->OnClick.Invoke(aClicked, row->isAdded);
        }
    });
}

void CategoryListItem::SetAdded(bool aState)
{
    isAdded = aState;
    SetColor(labelName.Get(), aState ? themeColor : defaultColor);
    SetLabelStyle(labelName.Get(), aState ? UI::FontStyle::Bold : UI::FontStyle::Normal);
    if (BigIconButtonBehavior* button = buttonCmp.Get()) {
        button->SwapColors(aState);
    }
}

// A preferred height of 41.2 gives 42, so the text is not cut off; without a label the result is
// 0.
int CategoryListItem::ItemHeight()
{
    const UI::Text* label = labelName.Get();
    return label ? static_cast<int>(std::ceil(label->GetPreferredHeight())) : 0;
}

void CategoryListItem::ApplyTheme()
{
    if (BigIconButtonBehavior* button = buttonCmp.Get()) {
        button->ApplyTheme();
    }
}
