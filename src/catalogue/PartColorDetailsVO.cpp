#include "src/catalogue/PartColorDetailsVO.h"

int GetSelectedColorIndexOf(const PartColorList& aColors, const std::string& aSelectedKey)
{
    if (aSelectedKey.empty()) {
        return 0;
    }
    for (std::size_t i = 0; i < aColors.size(); ++i) {
        if (aColors[i] && aColors[i]->Key == aSelectedKey) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

std::string GetVariationCodeOfColorIn(const PartColorList& aColors, const std::string& aColorKey)
{
    for (const auto& color : aColors) {
        if (color && color->Key == aColorKey) {
            return color->VariationPartCode;
        }
    }
    return "";
}
