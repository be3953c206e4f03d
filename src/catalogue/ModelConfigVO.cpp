/*
 * Derives the SKU, image names, accessory count and total price of a configuration from its model,
 * bundle and parts. Both price texts come from SumPrice, which decides what counts and whether an
 * unpriced part ends the sum. Parts are matched by ID throughout, since configured parts may be
 * copies of the catalogue's objects.
 */
#include "src/catalogue/ModelConfigVO.h"

#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "platform/text/Ascii.h"

#include <ctime>

namespace {

// Comparing pointers would fail here, because ModelConfigJson::ResolveItems stores copies of the
// model's parts. Null entries are skipped.
bool ContainsId(const std::vector<std::shared_ptr<PartVO>>& aParts, const std::string& aId)
{
    for (const auto& part : aParts) {
        if (part && part->ID == aId) {
            return true;
        }
    }
    return false;
}

std::string NowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CultureInfo::CurrentCulture().DateTimeFormat.FormatGeneral(local);
}

} // namespace

ModelConfigVO::ModelConfigVO() : _createDate(NowText())
{}

const std::string& ModelConfigVO::GetCreateDate()
{
    // The replacement is stored, so a later change of LastModDate no longer affects the creation
    // date, unless LastModDate was empty too.
    if (_createDate.empty()) {
        _createDate = LastModDate;
    }
    return _createDate;
}

std::string ModelConfigVO::GetDefaultModelColor() const
{
    return ModelData ? ModelData->DefaultModelColor : "";
}

std::string ModelConfigVO::GetModelSKU() const
{
    if (!ModelData || !ModelData->ModelDetails) {
        return ModelCode;
    }
    const auto& details = *ModelData->ModelDetails;
    const std::string color = ModelColor && !ModelColor->empty() ? *ModelColor : ModelData->DefaultModelColor;
    return std::to_string(details.ProductModelYear) + "-" + details.ProductModelCode + "-" + color;
}

int ModelConfigVO::GetAccessoryCount() const
{
    // An unpopulated configuration may not have its parts loaded, so counting Parts could give too
    // low a number.
    if (!IsPopulated) {
        return AccessoryCount;
    }
    int count = 0;
    for (const auto& part : Parts) {
        if (part && !part->DefaultPart && part->PartType != ModelAccessoryBundleVO::BUNDLE_PART_TYPE) {
            ++count;
        }
    }
    return count;
}

std::string ModelConfigVO::LowerModelCode() const
{
    return ModelData ? Text::ToLowerAscii(ModelData->Code) : "";
}

std::string ModelConfigVO::GetBikeLogoPath() const
{
    return ModelData ? "logo_centered_" + LowerModelCode() : "";
}

std::string ModelConfigVO::GetShareBikeLogoPath() const
{
    return ModelData ? "logo_share_" + LowerModelCode() : "";
}

std::string ModelConfigVO::GetBikeImagePath() const
{
    return ModelData ? "bikeimage_" + LowerModelCode() : "";
}

// Adds up what the customer pays. With a bike at 10000, a bundle at 500, a part of 300 that the
// bundle contains and a separate part of 120, the sum is 10620: the 300 is skipped because the
// bundle price covers it.
std::optional<float> ModelConfigVO::SumPrice(bool aIncludeBike,
                                             const std::vector<std::shared_ptr<PartVO>>& aExcludedParts,
                                             bool aStopAtUnpriced) const
{
    float total = 0.0f;
    if (aIncludeBike && ModelData) {
        // ModelColor is passed on as it is, so an empty key is looked up as a key and is not
        // replaced by the default colour, unlike in GetModelSKU.
        total += ModelData->GetModelPrice(ModelColor, IsABSModel);
    }
    if (Bundle) {
        total += Bundle->DefaultPart ? 0.0f : Bundle->Price;
    }
    for (const auto& part : Parts) {
        if (!part || part->DefaultPart || ContainsId(aExcludedParts, part->ID)) {
            continue;
        }
        // The bundle's price covers its parts and the entry standing for it.
        if (Bundle &&
            (ContainsId(Bundle->Parts, part->ID) || part->PartType == ModelAccessoryBundleVO::BUNDLE_PART_TYPE)) {
            continue;
        }
        const float price = part->GetPriceFloat();
        // Checked after the skips above, so standard, excluded or bundled parts without a price do
        // not end the sum. A bike or bundle priced 0 does not end it either.
        if (aStopAtUnpriced && price == 0.0f) {
            return std::nullopt;
        }
        total += price;
    }
    return total;
}

std::string ModelConfigVO::GetPrice(bool aIncludeBike, const std::vector<std::shared_ptr<PartVO>>& aExcludedParts,
                                    const NumberFormatInfo* aFormat) const
{
    // With false as the last argument SumPrice has no path that returns an empty optional, so the
    // result can be dereferenced.
    return FormatUtil::PriceToString(*SumPrice(aIncludeBike, aExcludedParts, false), aFormat);
}

std::string ModelConfigVO::GetPrice_ExcludeNAParts(bool aIncludeBike,
                                                   const std::vector<std::shared_ptr<PartVO>>& aExcludedParts,
                                                   const NumberFormatInfo* aFormat) const
{
    const auto total = SumPrice(aIncludeBike, aExcludedParts, true);
    return total ? FormatUtil::PriceToString(*total, aFormat) : FormatUtil::INVALID_VALUE_FORMAT;
}

bool ModelConfigVO::ValidateBundle(const std::shared_ptr<ModelAccessoryBundleVO>& aBundle) const
{
    if (!aBundle) {
        return false;
    }
    // Extra configured parts do not matter, and a bundle with no parts passes.
    for (const auto& bundlePart : aBundle->Parts) {
        if (bundlePart && !ContainsId(Parts, bundlePart->ID)) {
            return false;
        }
    }
    return true;
}
