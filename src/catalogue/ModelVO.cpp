/*
 * Answers questions about a catalogue model: its SKU, power and engine texts, price for a colour
 * and version, and its parts by category, type or id. Price lookup goes from the most specific
 * entry to the most general, with 0 meaning "no price here, look further". Part lookup also covers
 * colour variations and related parts. Lookups that find nothing return null, and missing figures
 * give the invalid-value text.
 */
#include "src/catalogue/ModelVO.h"

#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "platform/text/Ascii.h"

namespace {

// Power is in kilowatts and is divided by this: 73.5 kW gives about 99.9 horsepower.
constexpr float KilowattsPerHorsepower = 0.7354987f;

std::shared_ptr<PartVO> FindById(const std::vector<std::shared_ptr<PartVO>>& aParts, const std::string& aId)
{
    for (const auto& part : aParts) {
        if (part && part->ID == aId) {
            return part;
        }
    }
    return nullptr;
}

} // namespace

// Parts can point to each other through these lists of shared pointers, and a cycle would keep
// them alive after the model is gone. Clearing the lists breaks it. A part still held elsewhere
// therefore loses its related parts when the model is destroyed.
ModelVO::~ModelVO()
{
    for (const auto& part : Parts) {
        if (part) {
            part->Required.clear();
            part->Optionals.clear();
            part->StreetLegal.clear();
        }
    }
}

std::string ModelVO::GetModelSKU() const
{
    if (!ModelDetails) {
        return Code;
    }
    return std::to_string(ModelDetails->ProductModelYear) + "-" + ModelDetails->ProductModelCode + "-" +
           DefaultModelColor;
}

float ModelVO::GetHP() const
{
    return Power / KilowattsPerHorsepower;
}

std::string ModelVO::GetPowerString() const
{
    if (Power == 0.0f) {
        return FormatUtil::INVALID_VALUE_FORMAT;
    }
    // Both numbers use the same format, kilowatts first: a Power of 73.5 gives "73.5 (99.9)" where
    // the decimal separator is a point.
    const NumberFormatInfo& format = FormatUtil::ShownNumberFormat();
    return format.FormatFixed(Power, 1) + " (" + format.FormatFixed(GetHP(), 1) + ")";
}

std::string ModelVO::GetEngineSizeString() const
{
    if (EngineSize == 0.0f) {
        return FormatUtil::INVALID_VALUE_FORMAT;
    }
    return FormatUtil::ShownNumberFormat().FormatFixed(EngineSize, 1);
}

// An option needs something to choose between, so a single version gives false even when it is an
// ABS one.
bool ModelVO::HasAbsOption() const
{
    if (ModelVersions.size() <= 1) {
        return false;
    }
    for (const auto& version : ModelVersions) {
        if (version && version->IsABS) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<ModelColorDetailsVO> ModelVO::GetModelColorOfKey(const std::string& aKey) const
{
    for (const auto& color : ColorDetails) {
        if (color && color->Key == aKey) {
            return color;
        }
    }
    return nullptr;
}

// A price of 0 falls through to the next source: the version's colour, the model's colour, the
// version, then the model's base price. With a base of 10000, a version at 11000 and a model
// colour at 10800, the result is 10800, because a colour price is a whole price and replaces the
// version's.
float ModelVO::GetModelPrice(const std::optional<std::string>& aColorKey, bool aABS) const
{
    float price = PriceDetails ? PriceDetails->FirstCurrencyPrice : 0.0f;
    const std::string colorKey = aColorKey ? *aColorKey : DefaultModelColor;

    std::shared_ptr<ModelVersionVO> version;
    // Picks the first ABS version when there is a choice, otherwise the first version in the list.
    // That front entry may be null, which the check below handles.
    if (aABS && HasAbsOption()) {
        for (const auto& candidate : ModelVersions) {
            if (candidate && candidate->IsABS) {
                version = candidate;
                break;
            }
        }
    } else if (!ModelVersions.empty()) {
        version = ModelVersions.front();
    }

    // Points into the version's own list, which stays alive through the version pointer held
    // above.
    const std::vector<std::shared_ptr<ModelColorDetailsVO>>* versionColors = nullptr;
    if (version) {
        if (version->Price != 0.0f) {
            price = version->Price;
        }
        if (!version->ColorDetails.empty()) {
            versionColors = &version->ColorDetails;
        }
    }

    // A model without a default colour has no colour key to look up.
    if (!aColorKey && DefaultModelColor.empty()) {
        return price;
    }
    if (versionColors) {
        for (const auto& color : *versionColors) {
            if (color && color->Key == colorKey) {
                if (color->Price != 0.0f) {
                    return color->Price;
                }
                // Leaves only the loop: a version colour without a price still lets the model's
                // own colour list supply one.
                break;
            }
        }
    }
    const auto modelColor = GetModelColorOfKey(colorKey);
    if (modelColor && modelColor->Price != 0.0f) {
        return modelColor->Price;
    }
    return price;
}

std::string ModelVO::GetPriceString(const std::optional<std::string>& aColorKey, bool aABS,
                                    const NumberFormatInfo* aFormat) const
{
    return FormatUtil::PriceToString(GetModelPrice(aColorKey, aABS), aFormat);
}

// Lists each category once, in the order the parts first show it. The comparison is
// case-sensitive, while GetPartCountOfCategory ignores ASCII case.
std::vector<std::string> ModelVO::GetCategoryList() const
{
    std::vector<std::string> categories;
    for (const auto& part : Parts) {
        if (!part) {
            continue;
        }
        bool known = false;
        for (const auto& category : categories) {
            if (category == part->PartCategory) {
                known = true;
                break;
            }
        }
        if (!known) {
            categories.push_back(part->PartCategory);
        }
    }
    return categories;
}

int ModelVO::GetPartCountOfCategory(const std::string& aCategory) const
{
    int count = 0;
    const std::string category = Text::ToLowerAscii(aCategory);
    for (const auto& part : Parts) {
        // Standard parts are not counted, so a category from GetCategoryList can have a count of
        // 0.
        if (part && !part->DefaultPart && Text::ToLowerAscii(part->PartCategory) == category) {
            ++count;
        }
    }
    return count;
}

std::shared_ptr<ModelVO::PartListVO> ModelVO::GetPartListOfPartType(const std::string& aType) const
{
    if (aType.empty()) {
        return nullptr;
    }
    // The type is lowered before the search, so PartsTree entries are found only under lower-case
    // keys.
    const auto entry = PartsTree.find(Text::ToLowerAscii(aType));
    return entry == PartsTree.end() ? nullptr : entry->second;
}

// Checks each part completely before moving to the next, so an earlier part's variation code or
// related part wins over a later part whose own ID matches.
std::shared_ptr<PartVO> ModelVO::GetPartOfId(const std::string& aId) const
{
    for (const auto& part : Parts) {
        if (!part) {
            continue;
        }
        if (part->ID == aId) {
            return part;
        }
        // A variation code returns the part that owns the colour, so the result's ID can differ
        // from aId.
        for (const auto& color : part->Colors) {
            if (color && color->VariationPartCode == aId) {
                return part;
            }
        }
        // Searches one level deep and by ID only: variation codes of related parts, and parts
        // related to those, are not looked at.
        for (const auto* related : {&part->Required, &part->Optionals, &part->StreetLegal}) {
            if (auto found = FindById(*related, aId)) {
                return found;
            }
        }
    }
    return nullptr;
}
