#pragma once

#include <string>
#include <vector>

// Body of the camera-target requests. An empty key asks for nothing.
struct CameraTargetParams {
    std::vector<std::string> CategoryTypes;
    std::vector<std::string> PartTypes;
    std::string View;
    std::string PresetID;
    std::string ModelCode;
    // Answer with "CoreNotes.CameraTargetChangeLimits" instead of "CoreNotes.CameraTargetChange".
    bool ResetCameraLimits = false;

    std::string ToString() const
    {
        return "CameraTargetParams(view " + View + ", preset " + PresetID + ", model " + ModelCode + ")";
    }
};
