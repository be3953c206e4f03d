#pragma once

#include "platform/ui/AnimatorController.h"

namespace UI {

// Components on an animator's object that take the events of its clips
// (by function name, with the event's parameters).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& aEvent) = 0;
};

} // namespace UI
