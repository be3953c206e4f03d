#pragma once

#include "platform/render/Color.h"

#include <string>

// One colour variant of a part, with its own part code and price.
struct PartColorDetailsVO {
    std::string Key;
    int KeywordId = 0;
    std::string Name;
    std::string Image;
    Render::Color32 ColorValue;
    std::string VariationPartCode;
    float VariationPrice = 0.0f;
    bool IsMainVariation = false;
};
