#pragma once

#include "src/configurator/PartTypesParam.h"

#include <memory>

// One step of the part editor's navigation history.
class ConfigStepVO {
public:
    // Only PART_TYPES and PARTS are ever pushed; the others name steps the
    // flow does not keep.
    enum class STEP_TYPE : int { CATEGORY = 0, PART_TYPES = 1, PARTS = 2, COLOR = 3, OPTIONAL = 4 };

    STEP_TYPE Type = STEP_TYPE::CATEGORY;
    std::shared_ptr<PartTypesParam> PartParams;
};
