#pragma once

#include "src/catalogue/ModelSpecsItemVO.h"

#include <memory>
#include <string>
#include <vector>

// A group of technical specifications; Description is the group's title.
struct ModelSpecsVO {
    std::string Description;
    std::vector<std::shared_ptr<ModelSpecsItemVO>> Specs;
};
