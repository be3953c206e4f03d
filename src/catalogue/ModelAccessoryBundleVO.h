#pragma once

#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"

#include <memory>
#include <string>
#include <vector>

// An accessory bundle: a set of parts sold together at one price.
class ModelAccessoryBundleVO {
public:
    std::string ID;
    int ComponentID = 0;
    std::string ParentID;
    std::string PartType;
    std::string PartCategory;
    std::string PartCategoryTranslated;
    std::string Name;
    std::string Description;
    float Price = 0.0f;
    // Included as standard: no price.
    bool DefaultPart = false;
    bool EmptyPart = false;
    std::vector<std::shared_ptr<PartColorDetailsVO>> Colors;
    std::vector<std::shared_ptr<PartVO>> Required;
    std::vector<std::shared_ptr<PartVO>> Optionals;
    std::vector<std::shared_ptr<PartVO>> StreetLegal;
    std::vector<std::string> Conflicting;
    std::vector<std::string> ComponentsToMakeStreetLegal;
    std::string SelectedColorKey;
    bool UsedAsRequiredPart = false;
    std::vector<std::string> PartIDs;
    std::vector<std::shared_ptr<PartVO>> Parts;

    static constexpr const char* BUNDLE_PART_TYPE = "BUNDLE";

    float GetPriceFloat() const;
    // "" for a standard bundle, "N/A" for 0, else "C2" with the shared price
    // format or "F2" without one.
    std::string GetPriceString() const;

    // What the bundle's parts cost one by one.
    float GetOriginalPriceFloat() const;
    std::string GetOriginalPriceString() const;

    int GetSelectedColorIndex() const;
    std::string GetVariationCodeOfColor(const std::string& aColorKey) const;

    // The entry that stands for the bundle in a configuration's part list.
    std::shared_ptr<PartVO> GetBundlePart() const;

    std::string ToString() const { return ID; }
};
