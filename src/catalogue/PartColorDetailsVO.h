#pragma once

#include "platform/render/Color.h"

#include <memory>
#include <string>
#include <vector>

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

using PartColorList = std::vector<std::shared_ptr<PartColorDetailsVO>>;

// The index of the colour with the given key; 0 (the first colour) when the
// key is empty or unknown.
int GetSelectedColorIndexOf(const PartColorList& aColors, const std::string& aSelectedKey);

// The variant part code of the colour with the given key, or "" for none.
std::string GetVariationCodeOfColorIn(const PartColorList& aColors, const std::string& aColorKey);
