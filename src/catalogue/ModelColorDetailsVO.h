#pragma once

#include "platform/render/Color.h"

#include <string>

// One colour of a model. Its price is the model's whole price in that colour,
// not a surcharge; 0 means the colour has no price of its own.
struct ModelColorDetailsVO {
    std::string Key;
    std::string KeywordId;
    std::string Name;
    std::string Description;
    std::string Variant;
    float Price = 0.0f;
    Render::Color32 ColorValue;
};
