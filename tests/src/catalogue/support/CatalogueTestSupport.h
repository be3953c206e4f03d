/*
 * Supplies the catalogue tests with short builders for parts, colours, versions, models and
 * bundles, and with a guard object for the shared logger and formatting state. The builders set
 * just the fields that pricing and lookups read and return new shared objects, which a test can
 * alter freely before linking them together. The guard has to live for as long as the test logs or
 * formats, so it is best held as a fixture member.
 */
#pragma once

#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/CultureInfo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CatalogueTest {

// Collects the logger's output instead of throwing, and restores a fresh
// logger, culture and price format afterwards.
class LogCapture {
public:
    LogCapture()
    {
        // The reset comes first, since the callbacks and throw settings that follow would be lost
        // to a later one.
        AppLogger::Reset();
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetThrowErrors(false);
        AppLogger::SetLogCallback([this](const std::string& aText) { Logs.push_back(aText); });
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { Warnings.push_back(aText); });
        AppLogger::SetLogErrorCallback([this](const std::string& aText) { Errors.push_back(aText); });
        CultureInfo::SetCurrentCulture("en-US");
        LocalizationProxy::NumberFormat.reset();
    }
    ~LogCapture()
    {
        // The callbacks hold a pointer to this object, so they must be gone before its lists are
        // destroyed. A destructor's body runs before its members are released, which gives that
        // order.
        AppLogger::Reset();
        CultureInfo::SetCurrentCulture("en-US");
        LocalizationProxy::NumberFormat.reset();
    }
    // A copy would receive no log lines, and its destructor would reset the logger while the
    // original was still collecting.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool WarnedAbout(const std::string& aPart) const { return Contains(Warnings, aPart); }
    bool LoggedAbout(const std::string& aPart) const { return Contains(Logs, aPart); }

    std::vector<std::string> Logs;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

private:
    static bool Contains(const std::vector<std::string>& aLines, const std::string& aPart)
    {
        // A plain, case-sensitive substring search: one matching line is enough, and no lines at
        // all means false.
        for (const auto& line : aLines) {
            if (line.find(aPart) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

inline std::shared_ptr<PartColorDetailsVO> PartColor(const std::string& aKey, float aPrice,
                                                     const std::string& aVariant = "")
{
    auto color = std::make_shared<PartColorDetailsVO>();
    color->Key = aKey;
    color->VariationPrice = aPrice;
    color->VariationPartCode = aVariant;
    return color;
}

// Leaving aColors empty matters: without colours the part's own aPrice counts, with colours a
// variant's price does.
inline std::shared_ptr<PartVO> Part(const std::string& aId, float aPrice,
                                    std::vector<std::shared_ptr<PartColorDetailsVO>> aColors = {})
{
    auto part = std::make_shared<PartVO>();
    part->ID = aId;
    part->Price = aPrice;
    part->Colors = std::move(aColors);
    return part;
}

inline std::shared_ptr<ModelColorDetailsVO> ModelColor(const std::string& aKey, float aPrice,
                                                       const std::string& aKeyword = "")
{
    auto color = std::make_shared<ModelColorDetailsVO>();
    color->Key = aKey;
    color->Price = aPrice;
    color->KeywordId = aKeyword;
    return color;
}

// A price of 0 stands for a version without a price of its own.
inline std::shared_ptr<ModelVersionVO> Version(bool aAbs, float aPrice,
                                               std::vector<std::shared_ptr<ModelColorDetailsVO>> aColors = {})
{
    auto version = std::make_shared<ModelVersionVO>();
    version->IsABS = aAbs;
    version->Price = aPrice;
    version->ColorDetails = std::move(aColors);
    return version;
}

// A model with details (year, model code) and, when aPrice is not negative,
// price details.
inline std::shared_ptr<ModelVO> Model(const std::string& aCode, int aYear, float aPrice,
                                      const std::string& aDefaultColor = "")
{
    auto model = std::make_shared<ModelVO>();
    model->Code = aCode;
    model->ModelDetails = std::make_shared<ModelDetailsVO>();
    model->ModelDetails->ProductModelCode = aCode;
    model->ModelDetails->ProductModelYear = aYear;
    // Zero and negative differ: 0 creates price details holding 0, while -1 leaves PriceDetails
    // null.
    if (aPrice >= 0.0f) {
        model->PriceDetails = std::make_shared<ModelPriceDetailsVO>();
        model->PriceDetails->FirstCurrencyPrice = aPrice;
    }
    model->DefaultModelColor = aDefaultColor;
    return model;
}

inline std::shared_ptr<ModelAccessoryBundleVO> Bundle(const std::string& aId, float aPrice,
                                                      std::vector<std::shared_ptr<PartVO>> aParts = {})
{
    auto bundle = std::make_shared<ModelAccessoryBundleVO>();
    bundle->ID = aId;
    bundle->Price = aPrice;
    // The bundle shares the given parts, so a later change to one of them is visible in the bundle
    // too.
    bundle->Parts = std::move(aParts);
    return bundle;
}

} // namespace CatalogueTest
