#pragma once

#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NumberFormatInfo;

// One configuration of a bike: the record that travels through the whole
// system (configurator, model loader, garage, services, sharing).
class ModelConfigVO {
public:
    struct TransferUserInfo {
        int Id = -1;
        std::string Prefix;
        std::string FirstName;
        std::string LastName;
        std::string EmailAddress;
    };

    struct TransferDealerInfo {
        int Id = -1;
        std::string Name;
        int Number = -1;
        std::string VicinityId;
        bool InStore = false;
    };

    int index = -1;
    std::string Segment;
    int Id = 0;
    std::string ModelId;
    std::string ModelCode;
    std::string ModelProductId;
    std::string ModelName;
    // No value: the model's default colour. An empty key is kept as given.
    std::optional<std::string> ModelColor;
    bool IsChanged = false;
    bool IsSaved = false;
    bool IsABSModel = false;
    bool IsScreenshot = false;
    std::shared_ptr<ModelVO> ModelData;
    std::vector<std::shared_ptr<PartVO>> Parts;
    std::shared_ptr<ModelAccessoryBundleVO> Bundle;
    bool IsDealerConfig = false;
    bool IsUserConfig = false;
    int TransferId = 0;
    bool IsFavorite = false;
    bool IsPopulated = true;
    int AccessoryCount = 0;
    std::string LastModDate;
    TransferUserInfo UserInfo;
    TransferDealerInfo DealerInfo;

    // Creation date: now, in the current culture's short date and long time.
    ModelConfigVO();
    ModelConfigVO(const ModelConfigVO&) = delete;
    ModelConfigVO& operator=(const ModelConfigVO&) = delete;

    // An empty creation date is first replaced by LastModDate.
    const std::string& GetCreateDate();
    void SetCreateDate(const std::string& aDate) { _createDate = aDate; }

    // The model's default colour; "" without a model.
    std::string GetDefaultModelColor() const;

    // Year "-" model code "-" chosen colour (the default when none or empty);
    // ModelCode without model details.
    std::string GetModelSKU() const;

    // Not populated: the stored count; else the parts that are neither
    // standard entries nor the bundle's entry.
    int GetAccessoryCount() const;

    std::string GetBikeLogoPath() const;
    std::string GetShareBikeLogoPath() const;
    std::string GetBikeImagePath() const;

    // Bike (optionally), bundle and parts; parts covered by the bundle, listed
    // in aExcludedParts (by ID) or standard are not counted. "N/A" for 0.
    std::string GetPrice(bool aIncludeBike, const std::vector<std::shared_ptr<PartVO>>& aExcludedParts = {},
                         const NumberFormatInfo* aFormat = nullptr) const;
    // As GetPrice, but "N/A" as soon as one counted part has no price.
    std::string GetPrice_ExcludeNAParts(bool aIncludeBike,
                                        const std::vector<std::shared_ptr<PartVO>>& aExcludedParts = {},
                                        const NumberFormatInfo* aFormat = nullptr) const;

    // Every part of the bundle is configured (by ID); false without a bundle.
    bool ValidateBundle(const std::shared_ptr<ModelAccessoryBundleVO>& aBundle) const;

    std::string ToString() const { return GetModelSKU(); }

private:
    // Total price, or no value when aStopAtUnpriced meets a part without price.
    std::optional<float> SumPrice(bool aIncludeBike, const std::vector<std::shared_ptr<PartVO>>& aExcludedParts,
                                  bool aStopAtUnpriced) const;
    std::string LowerModelCode() const;

    std::string _createDate;
};
