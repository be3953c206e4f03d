#pragma once

#include "platform/mvc/SimpleCommand.h"

// Answers the camera-target requests ("CoreNotes.RequestCameraTargetBy...")
// with the preset's target in "CoreNotes.CameraTargetChange", or in
// "CoreNotes.CameraTargetChangeLimits" when the request resets the limits.
class CameraTargetCommand : public Mvc::SimpleCommand {
public:
    static constexpr const char* NO_TARGET_MESSAGE = "No camera target defined for type ";

    void Execute(const Mvc::Notification& aNotification) override;
};
