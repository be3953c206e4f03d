#pragma once

#include "src/catalogue/ModelAssetVO.h"
#include "src/catalogue/ModelColorDetailsVO.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelKeyFeaturesItemVO.h"
#include "src/catalogue/ModelPriceDetailsVO.h"
#include "src/catalogue/ModelSpecsVO.h"
#include "src/catalogue/ModelVersionVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/Segments.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ModelAccessoryBundleVO;
struct NumberFormatInfo;

// One bike model of the current range. Filled by the catalogue loader, then
// only read (the configurator sets colours and flags on parts).
class ModelVO {
public:
    // Parts of one type, for the configurator's part lists.
    struct PartListVO {
        std::vector<std::shared_ptr<PartVO>> parts;
        int selected = -1;
    };

    // One part category of the model.
    struct CategoryListVO {
        std::vector<std::string> partTypes;
        int partCount = 0;
        std::string key;
        std::string title;
    };

    std::string ID;
    std::string Code;
    std::string SegmentFolder;
    Segments SegmentID = Segments::NONE;
    std::shared_ptr<ModelDetailsVO> ModelDetails;
    std::shared_ptr<ModelPriceDetailsVO> PriceDetails;
    std::vector<std::shared_ptr<ModelColorDetailsVO>> ColorDetails;
    std::vector<std::shared_ptr<ModelAssetVO>> Assets;
    std::vector<std::shared_ptr<ModelSpecsVO>> Specs;
    std::vector<std::shared_ptr<ModelKeyFeaturesItemVO>> KeyFeatures;
    std::vector<std::shared_ptr<ModelVersionVO>> ModelVersions;
    std::vector<std::shared_ptr<PartVO>> Parts;
    std::vector<std::shared_ptr<ModelAccessoryBundleVO>> Bundles;
    std::vector<std::string> LicenseCodes;
    std::vector<std::string> DefaultPartTypes;
    std::string DefaultModelColor;
    bool OutOfStock = false;
    bool PremiereBike = false;
    // Keyed by lower-case part type and category.
    std::map<std::string, std::shared_ptr<PartListVO>> PartsTree;
    std::map<std::string, std::shared_ptr<CategoryListVO>> CategoryTree;
    std::string Currency;
    float Power = 0.0f;
    float EngineSize = 0.0f;
    int FilterIndex = -1;

    ModelVO() = default;
    ModelVO(const ModelVO&) = delete;
    ModelVO& operator=(const ModelVO&) = delete;
    // The model's parts refer to each other through their logic lists; those
    // references are dropped with the model so that they cannot keep each
    // other alive.
    ~ModelVO();

    // Year "-" model code "-" default colour; the Code without details.
    std::string GetModelSKU() const;

    // Power in metric horsepower.
    float GetHP() const;
    // "N/A" for 0, else kW "0.0" and (hp "0.0") in the current culture.
    std::string GetPowerString() const;
    // "N/A" for 0, else "0.0" in the current culture.
    std::string GetEngineSizeString() const;

    // More than one version, at least one of them with ABS.
    bool HasAbsOption() const;

    std::shared_ptr<ModelColorDetailsVO> GetModelColorOfKey(const std::string& aKey) const;

    // Price in a colour: a version's colour price, else the model's colour
    // price, else the version's or the base price. No colour key (nullopt)
    // means the default colour; an empty key matches no colour.
    float GetModelPrice(const std::optional<std::string>& aColorKey, bool aABS) const;
    std::string GetPriceString(const std::optional<std::string>& aColorKey, bool aABS,
                               const NumberFormatInfo* aFormat = nullptr) const;

    // Distinct categories of the parts in order of first appearance.
    std::vector<std::string> GetCategoryList() const;
    // Non-standard parts of the category, compared ignoring case.
    int GetPartCountOfCategory(const std::string& aCategory) const;
    // Type compared in lower case; null for an empty type or no entry.
    std::shared_ptr<PartListVO> GetPartListOfPartType(const std::string& aType) const;
    // The part of that id, the base part of a colour variant's code, or a part
    // that one of the parts requires, offers or needs to be street-legal.
    std::shared_ptr<PartVO> GetPartOfId(const std::string& aId) const;

    std::string ToString() const { return GetModelSKU(); }
};
