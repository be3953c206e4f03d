/*
 * Both setters, the click handler and the group's own calls end in Set, which changes the state,
 * lets the group turn the others off, refreshes the graphic and then raises the event. Membership
 * follows enabling: a toggle registers with its group while enabled, and leaves it on disable or
 * when it is given another group.
 */
#include "platform/ui/Toggle.h"
#include "platform/engine/PropertyTable.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace UI {

Toggle::~Toggle() = default;

void Toggle::SetIsOn(bool aOn)
{
    Set(aOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool aOn)
{
    Set(aOn, false);
}

void Toggle::Set(bool aOn, bool aNotify)
{
    if (_isOn == aOn) {
        return;
    }
    ToggleGroup* group = _group.Get();
    // A disabled toggle is not registered, so it skips the group here; OnEnable settles it with
    // the group later.
    if (group && IsActiveAndEnabled()) {
        // The last toggle on stays on unless the group lets all go off.
        if (!aOn && !group->GetAllowSwitchOff()) {
            bool otherOn = false;
            for (Toggle* toggle : group->ActiveToggles()) {
                otherOn = otherOn || toggle != this;
            }
            if (!otherOn) {
                return;
            }
        }
    }
    // Stored before the group is told: when NotifyToggleOn switches the old toggle off, that
    // toggle's own Set must find this one on, or it would refuse.
    _isOn = aOn;
    if (group && aOn && IsActiveAndEnabled()) {
        group->NotifyToggleOn(this, aNotify);
    }
    ShowGraphic();
    if (aNotify) {
        _onValueChanged.Invoke(_isOn);
    }
}

void Toggle::SetGraphic(Graphic* aGraphic)
{
    _graphic = Engine::Ref<Graphic>(aGraphic);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* aGroup)
{
    if (ToggleGroup* old = _group.Get()) {
        old->UnregisterToggle(this);
    }
    _group = Engine::Ref<ToggleGroup>(aGroup);
    if (aGroup && IsActiveAndEnabled()) {
        aGroup->RegisterToggle(this);
        if (_isOn) {
            aGroup->NotifyToggleOn(this);
        }
    }
}

void Toggle::ShowGraphic()
{
    if (Graphic* graphic = _graphic.Get()) {
        graphic->SetRendererAlpha(_isOn ? 1.0f : 0.0f);
    }
}

void Toggle::OnPointerClick(PointerEventData& aData)
{
    if (aData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        // Registered first, so the last-one-on check of the others finds this toggle among the
        // active ones.
        group->RegisterToggle(this);
        if (_isOn) {
            group->NotifyToggleOn(this, false);
        }
    }
    ShowGraphic();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = _group.Get()) {
        group->UnregisterToggle(this);
    }
    Selectable::OnDisable();
}

void Toggle::DescribeProperties(Engine::PropertyTable<Toggle> aTable)
{
    Selectable::DescribeProperties(aTable);
    // isOn goes through the silent setter, so applying it does not invoke this toggle's listeners.
    aTable.Reference("graphic", &Toggle::_graphic, &Toggle::SetGraphic)
        .Reference("group", &Toggle::_group, &Toggle::SetGroup)
        .Field("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
}

} // namespace UI
