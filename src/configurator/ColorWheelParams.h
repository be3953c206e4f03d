/*
 * Carries colour entries as plain values: the constructor moves both strings in, and the keys are
 * taken as given, without a test for empty or repeated ones.
 */
#pragma once

#include "platform/render/Color.h"

#include <string>
#include <vector>

// The colours a colour bar or colour wheel offers.
class ColorWheelParams {
public:
    class ColorWheelColor {
    public:
        ColorWheelColor(Render::Color32 aColorValue, std::string aColorName, std::string aColorKey)
            : colorValue(aColorValue), colorName(std::move(aColorName)), colorKey(std::move(aColorKey))
        {}

        Render::Color32 colorValue;
        std::string colorName;
        std::string colorKey;
    };

    std::vector<ColorWheelColor> colors;
};
