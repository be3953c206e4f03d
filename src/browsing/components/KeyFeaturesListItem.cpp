/*
 * Fills a feature row, passes its clicks on and switches its look when it is selected. Awake looks
 * up the button, and SetInteraction and ApplyTheme skip their work without it, so Awake has to run
 * before SetData. SetData stores the id, writes the label and wires the button, whose clicks go
 * through OnClickHandler to the row's own OnClick event.
 */
#include "src/browsing/components/KeyFeaturesListItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

#include <cmath>

void KeyFeaturesListItem::DescribeProperties(Engine::PropertyTable<KeyFeaturesListItem> aTable)
{
    aTable.Reference("labelName", &KeyFeaturesListItem::labelName)
        .Reference("dashIcon", &KeyFeaturesListItem::dashIcon)
        .Reference("tickIcon", &KeyFeaturesListItem::tickIcon);
}

void KeyFeaturesListItem::Awake()
{
    _buttonCmp = GetComponent<BigIconButtonBehavior>();
    if (UI::Text* label = labelName.Get()) {
        _labelColor = label->GetColor();
    }
}

void KeyFeaturesListItem::SetData(const Render::Color& aColor, const std::string& aId, const std::string& aName)
{
    _id = aId;
    _color = aColor;
    SetLabel(labelName.Get(), aName);
    SetInteraction(aId);
}

void KeyFeaturesListItem::SetInteraction(const std::string& aId)
{
    BigIconButtonBehavior* button = _buttonCmp.Get();
    if (!button) {
        return;
    }
    button->SetData(WidgetData{{"id", aId}});
    button->ApplyTheme();
    // Zero stands for no listener yet. Dropping the earlier one keeps a row that is filled twice
    // from reporting one click twice.
    if (_clickListener != 0) {
        button->OnClick.RemoveListener(_clickListener);
    }
    _clickListener = button->OnClick.AddListener([this](const std::string& aClicked) { OnClickHandler(aClicked); });
}

void KeyFeaturesListItem::OnClickHandler(const std::string& aId)
{
    OnClick.Invoke(aId);
}

void KeyFeaturesListItem::SetSelected(bool aSelected)
{
    _isSelected = aSelected;
    if (Engine::GameObject* dash = dashIcon.Get()) {
        dash->SetActive(!aSelected);
    }
    if (Engine::GameObject* tick = tickIcon.Get()) {
        tick->SetActive(aSelected);
    }
    if (UI::Text* label = labelName.Get()) {
        // If the font can't be loaded, the label keeps the face it has, while the icons have
        // already switched.
        if (std::shared_ptr<UI::Font> font = ThemesProxy::LoadFont(aSelected ? BOLD_FONT : REGULAR_FONT)) {
            label->SetFont(font);
        }
    }
}

int KeyFeaturesListItem::ItemHeight() const
{
    const UI::Text* label = labelName.Get();
    // Rounded up so that no part of the last line is cut: 41.2 gives 42. Without a label the
    // height is 0.
    return label ? static_cast<int>(std::ceil(label->GetPreferredHeight())) : 0;
}

void KeyFeaturesListItem::ApplyTheme()
{
    if (BigIconButtonBehavior* button = _buttonCmp.Get()) {
        button->ApplyTheme();
    }
}
