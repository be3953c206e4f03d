#pragma once

#include "src/catalogue/PartColorDetailsVO.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

struct NumberFormatInfo;

// One replaceable or optional part of a bike. Parts exist at three levels:
// the catalogue's global parts, each model's own copies (with category, type
// and resolved logic), and a configuration's copies with their own selected
// colour. Each level is made from the one above by the copy constructor.
class PartVO {
public:
    enum class PartVisibilityType : int {
        NOT_SET = 0,
        VISIBLE = 1,
        NOT_VISIBLE = 2,
    };

    std::string ID;
    std::string SKU;
    int ComponentID = 0;
    std::string ParentID;
    std::string PartType;
    std::string PartCategory;
    std::string PartCategoryTranslated;
    std::string Name;
    std::string Description;
    std::string AudioFile;
    float Price = 0.0f;
    // Stands for the model's standard fitting of a part type: no price, never counted.
    bool DefaultPart = false;
    bool EmptyPart = false;
    PartVisibilityType VisibilityType = PartVisibilityType::NOT_SET;
    bool NonVisiblePart = false;
    std::vector<std::shared_ptr<PartColorDetailsVO>> Colors;
    std::vector<std::shared_ptr<PartVO>> Required;
    std::vector<std::shared_ptr<PartVO>> Optionals;
    std::vector<std::shared_ptr<PartVO>> StreetLegal;
    std::vector<std::string> Conflicting;
    std::vector<std::string> ComponentsToMakeStreetLegal;
    // The feed's raw logic object; shared by every copy, never copied.
    std::shared_ptr<const nlohmann::json> Logic;
    // Empty: the first colour variant.
    std::string SelectedColorKey;
    bool UsedAsRequiredPart = false;

    PartVO() = default;

    // Copies every member but UsedAsRequiredPart; the lists are new lists of
    // the same (shared) elements.
    PartVO(const PartVO& aOther);
    PartVO& operator=(const PartVO&) = delete;

    // A copy of aOther, or a fresh part when there is none.
    static std::shared_ptr<PartVO> CopyOf(const std::shared_ptr<const PartVO>& aOther);
    std::shared_ptr<PartVO> Clone() const;

    // A part with colour variants costs its selected variant (the first when
    // nothing or an unknown key is selected); a standard entry costs nothing.
    float GetPriceFloat() const;

    // "" for a standard entry; otherwise the price text ("N/A" for 0).
    std::string GetPriceString(const NumberFormatInfo* aFormat = nullptr) const;

    // Index of the selected colour; 0 when none matches or there are no colours.
    int GetSelectedColorIndex() const;

    // Part code of the colour variant of aColorKey; "" when there is none.
    std::string GetVariationCodeOfColor(const std::string& aColorKey) const;

    // No 3D template, or flagged invisible by the feed.
    bool IsNonVisiblePart() const;

    std::string ToString() const { return ID; }
};
