#pragma once

#include "platform/mvc/Command.h"

#include <memory>

struct CameraTargetParams;

// Answers the camera-target requests ("CoreNotes.RequestCameraTargetBy...")
// with the preset's target in "CoreNotes.CameraTargetChange", or in
// "CoreNotes.CameraTargetChangeLimits" when the request resets the limits.
class CameraTargetCommand : public Mvc::Command<std::shared_ptr<CameraTargetParams>> {
public:
    static constexpr const char* NO_TARGET_MESSAGE = "No camera target defined for type ";

    void Execute(const std::shared_ptr<CameraTargetParams>& aParams) override;
};
