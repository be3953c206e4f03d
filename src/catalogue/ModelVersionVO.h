#pragma once

#include "src/catalogue/ModelColorDetailsVO.h"

#include <memory>
#include <string>
#include <vector>

// A version of a model (with or without ABS) with its own price and colour
// prices; a price of 0 means the version has no price of its own.
struct ModelVersionVO {
    std::string ID;
    std::string Name;
    bool IsABS = false;
    float Price = 0.0f;
    std::vector<std::shared_ptr<ModelColorDetailsVO>> ColorDetails;
};
