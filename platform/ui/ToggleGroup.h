#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace UI {

class Toggle;

// At most one of its toggles is on; with switch-off allowed, none may be.
class ToggleGroup : public Engine::ComponentT<ToggleGroup, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<ToggleGroup> aTable);
    ToggleGroup() = default;
    // Copied by its property table (Instantiate).
    ToggleGroup(const ToggleGroup&) = delete;

    bool GetAllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool aAllow) { _allowSwitchOff = aAllow; }

    void RegisterToggle(Toggle* aToggle);
    void UnregisterToggle(Toggle* aToggle);
    // Turns the other toggles off.
    void NotifyToggleOn(Toggle* aToggle, bool aNotify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool aNotify = true);

private:
    bool _allowSwitchOff = false;
    std::vector<Engine::Ref<Toggle>> _toggles;
};

} // namespace UI
