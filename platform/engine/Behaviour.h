#pragma once

#include "platform/engine/Component.h"

namespace Engine {

// A component with an enabled flag: OnEnable/OnDisable follow the flag while
// the object is active.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool aEnabled);
    // Enabled, active in the hierarchy and OnEnable has run.
    bool IsActiveAndEnabled() const { return IsEnableCalled(); }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;

    bool IsEnabledInLifecycle() const override { return _enabled; }
    // The flag of an original on its fresh copy (before the copy is attached).
    static void CopyEnabled(const Behaviour& aOriginal, Behaviour& aCopy) { aCopy._enabled = aOriginal._enabled; }

private:
    bool _enabled = true;
};

} // namespace Engine
