#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "src/catalogue/Segments.h"
#include "src/startup/devtools/RequestTestComponent.h"

#include <string>
#include <vector>

// Developer tool: makes a segment current and asks for camera targets by
// part type, category, preset or the default, with one shared parameter set.
class CameraTargetTestComponent : public Engine::ComponentT<CameraTargetTestComponent, RequestTestComponent> {
public:
    static void DescribeProperties(Engine::PropertyTable<CameraTargetTestComponent> aTable);
    Segments CurrentSegment = Segments::VINTARO;
    std::vector<std::string> PartTypes;
    std::vector<std::string> CategoryTypes;
    std::string PresetID;
    bool setDefaultCameraTarget = false;
    std::string ModelCode;
    bool ResetCameraLimits = false;
    bool startRequest = false;

    void Update() override;
};
