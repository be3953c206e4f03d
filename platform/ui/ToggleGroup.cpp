/*
 * Keeps a duplicate-free list of member toggles and turns the others off when one comes on.
 * Toggles add and remove themselves from OnEnable, OnDisable and SetGroup; the switch-off calls go
 * back into Toggle::Set, which asks ActiveToggles whether it may go off.
 */
#include "platform/ui/ToggleGroup.h"
#include "platform/engine/PropertyTable.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace UI {

void ToggleGroup::RegisterToggle(Toggle* aToggle)
{
    Engine::Ref<Toggle> ref(aToggle);
    if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end()) {
        _toggles.push_back(ref);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* aToggle)
{
    Engine::Ref<Toggle> ref(aToggle);
    _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), ref), _toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* aToggle, bool aNotify)
{
    // A copy is walked because listeners run inside the loop and may register or unregister
    // members, which would invalidate iterators into _toggles.
    const auto toggles = _toggles;
    for (const auto& ref : toggles) {
        Toggle* toggle = ref.Get();
        if (!toggle || toggle == aToggle || !toggle->IsOn()) {
            continue;
        }
        // Bypass the last-one-on rule: aToggle is on already.
        if (aNotify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> active;
    for (const auto& ref : _toggles) {
        if (Toggle* toggle = ref.Get(); toggle && toggle->IsOn()) {
            active.push_back(toggle);
        }
    }
    return active;
}

void ToggleGroup::SetAllTogglesOff(bool aNotify)
{
    // Toggle::Set refuses to turn the last one off while switching off is disallowed, so the flag
    // is raised for the loop and put back after it.
    const bool allow = _allowSwitchOff;
    _allowSwitchOff = true;
    const auto toggles = _toggles;
    for (const auto& ref : toggles) {
        if (Toggle* toggle = ref.Get()) {
            if (aNotify) {
                toggle->SetIsOn(false);
            } else {
                toggle->SetIsOnWithoutNotify(false);
            }
        }
    }
    _allowSwitchOff = allow;
}

void ToggleGroup::DescribeProperties(Engine::PropertyTable<ToggleGroup> aTable)
{
    aTable.Field("allowSwitchOff", &ToggleGroup::GetAllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

} // namespace UI
