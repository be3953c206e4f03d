/*
 * Prices an accessory bundle in two ways, by its own price and by the sum of its parts, and turns
 * either into text through one shared helper. A standard bundle has no price, so its amount is 0
 * and its text is empty. The bundle can also be rendered as a plain part entry, which
 * ModelConfigJson puts in a configuration's part list.
 */
#include "src/catalogue/ModelAccessoryBundleVO.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/FormatUtil.h"

namespace {

std::string BundlePriceText(float aPrice)
{
    // Zero stands for "no price" and must be caught before formatting, or it would show as a real
    // amount.
    if (aPrice == 0.0f) {
        return FormatUtil::INVALID_VALUE_FORMAT;
    }
    if (LocalizationProxy::NumberFormat) {
        return LocalizationProxy::NumberFormat->FormatCurrency(aPrice, 2);
    }
    return CultureInfo::CurrentCulture().NumberFormat.FormatFixed(aPrice, 2);
}

} // namespace

float ModelAccessoryBundleVO::GetPriceFloat() const
{
    return DefaultPart ? 0.0f : Price;
}

std::string ModelAccessoryBundleVO::GetPriceString() const
{
    if (DefaultPart) {
        return "";
    }
    return BundlePriceText(Price);
}

float ModelAccessoryBundleVO::GetOriginalPriceFloat() const
{
    float total = 0.0f;
    for (const auto& part : Parts) {
        // Null parts are skipped and an unpriced part adds 0.
        if (part) {
            total += part->GetPriceFloat();
        }
    }
    return total;
}

std::string ModelAccessoryBundleVO::GetOriginalPriceString() const
{
    return BundlePriceText(GetOriginalPriceFloat());
}

int ModelAccessoryBundleVO::GetSelectedColorIndex() const
{
    return GetSelectedColorIndexOf(Colors, SelectedColorKey);
}

std::string ModelAccessoryBundleVO::GetVariationCodeOfColor(const std::string& aColorKey) const
{
    return GetVariationCodeOfColorIn(Colors, aColorKey);
}

std::shared_ptr<PartVO> ModelAccessoryBundleVO::GetBundlePart() const
{
    auto part = std::make_shared<PartVO>();
    part->Name = Name;
    part->ID = ID;
    part->Price = Price;
    part->Description = Description;
    part->ComponentID = ComponentID;
    part->PartType = BUNDLE_PART_TYPE;
    return part;
}
