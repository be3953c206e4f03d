/*
 * Connects a colour wheel to its name label and passes its events on to the outside. OnAwake finds
 * the parts and subscribes to the wheel; PopulateColorWheel then hands over the colours, and each
 * selection the wheel reports comes back through OnColorSelectionChanged, which updates the label
 * and raises this view's own event.
 */
#include "src/configurator/components/ColorWheelViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/configurator/components/ColorWheelBehavior.h"

void ColorWheelViewBehavior::DescribeProperties(Engine::PropertyTable<ColorWheelViewBehavior> aTable)
{
    aTable.InternalReference("_colorWheel", &ColorWheelViewBehavior::_colorWheel)
        .InternalReference("_colorWheelCmp", &ColorWheelViewBehavior::_colorWheelCmp)
        .InternalReference("_colorNameLabel", &ColorWheelViewBehavior::_colorNameLabel)
        .InternalReference("_colorNameLabelCmp", &ColorWheelViewBehavior::_colorNameLabelCmp);
}

void ColorWheelViewBehavior::OnAwake()
{
    Engine::Transform* wheel = GetTransform()->Find(WHEEL_PATH);
    _colorWheel = Engine::Ref<Engine::GameObject>(wheel ? wheel->GetGameObject() : nullptr);
    _colorWheelCmp =
        Engine::Ref<ColorWheelBehavior>(wheel ? wheel->GetGameObject()->GetComponent<ColorWheelBehavior>() : nullptr);
    // Subscribed before any colours are set, so the selection that SetColorData reports also fills
    // the label.
    if (ColorWheelBehavior* cmp = _colorWheelCmp.Get()) {
        cmp->OnSelectionChanged.AddListener([this](int aIndex) { OnColorSelectionChanged(aIndex); });
    }
    Engine::Transform* label = GetTransform()->Find(LABEL_PATH);
    _colorNameLabel = Engine::Ref<Engine::GameObject>(label ? label->GetGameObject() : nullptr);
    _colorNameLabelCmp = Engine::Ref<UI::Text>(label ? label->GetGameObject()->GetComponent<UI::Text>() : nullptr);
}

void ColorWheelViewBehavior::PopulateColorWheel(const ColorWheelParams& aData, int aSelected)
{
    // Stored before the wheel gets it: SetColorData raises the selection event, and the handler
    // reads the colour name from this copy.
    _colorData = aData;
    if (Engine::GameObject* wheel = _colorWheel.Get()) {
        wheel->SetActive(true);
    }
    if (ColorWheelBehavior* cmp = _colorWheelCmp.Get()) {
        cmp->SetColorData(_colorData, aSelected);
    }
}

void ColorWheelViewBehavior::SetRectTransform(const UI::RectTransform* aRect)
{
    auto* own = _colorWheel ? _colorWheel->GetComponent<UI::RectTransform>() : nullptr;
    if (!aRect || !own) {
        return;
    }
    // Anchors come first because position and size delta are both measured relative to them.
    own->SetAnchorMin(aRect->GetAnchorMin());
    own->SetAnchorMax(aRect->GetAnchorMax());
    own->SetAnchoredPosition(aRect->GetAnchoredPosition());
    own->SetSizeDelta(aRect->GetSizeDelta());
}

int ColorWheelViewBehavior::GetSelectedColor() const
{
    const ColorWheelBehavior* cmp = _colorWheelCmp.Get();
    return cmp ? cmp->GetSelected() : -1;
}

void ColorWheelViewBehavior::OnColorSelectionChanged(int aIndex)
{
    // The wheel may show fewer colours than this list holds, but it keeps them from the front, so
    // its index fits here too. An index outside the list leaves the label as it was and is still
    // passed on, so listeners have to check it themselves.
    if (aIndex >= 0 && aIndex < static_cast<int>(_colorData.colors.size())) {
        if (UI::Text* label = _colorNameLabelCmp.Get()) {
            label->SetText(_colorData.colors[static_cast<std::size_t>(aIndex)].colorName);
        }
    }
    OnSelectionChanged.Invoke(aIndex);
}

void ColorWheelViewBehavior::OnButtonClickHandler(const std::string& aButtonId)
{
    OnClick.Invoke(aButtonId);
}
