#include "src/catalogue/PartVO.h"

#include "src/utilities/formatting/FormatUtil.h"

PartVO::PartVO(const PartVO& aOther)
    : ID(aOther.ID), SKU(aOther.SKU), ComponentID(aOther.ComponentID), ParentID(aOther.ParentID),
      PartType(aOther.PartType), PartCategory(aOther.PartCategory),
      PartCategoryTranslated(aOther.PartCategoryTranslated), Name(aOther.Name), Description(aOther.Description),
      AudioFile(aOther.AudioFile), Price(aOther.Price), DefaultPart(aOther.DefaultPart), EmptyPart(aOther.EmptyPart),
      VisibilityType(aOther.VisibilityType), NonVisiblePart(aOther.NonVisiblePart), Colors(aOther.Colors),
      Required(aOther.Required), Optionals(aOther.Optionals), StreetLegal(aOther.StreetLegal),
      Conflicting(aOther.Conflicting), ComponentsToMakeStreetLegal(aOther.ComponentsToMakeStreetLegal),
      Logic(aOther.Logic), SelectedColorKey(aOther.SelectedColorKey), UsedAsRequiredPart(false)
{}

std::shared_ptr<PartVO> PartVO::CopyOf(const std::shared_ptr<const PartVO>& aOther)
{
    return aOther ? std::make_shared<PartVO>(*aOther) : std::make_shared<PartVO>();
}

std::shared_ptr<PartVO> PartVO::Clone() const
{
    return std::make_shared<PartVO>(*this);
}

float PartVO::GetPriceFloat() const
{
    if (DefaultPart) {
        return 0.0f;
    }
    if (Colors.empty()) {
        return Price;
    }
    const auto& selected = Colors[static_cast<std::size_t>(GetSelectedColorIndex())];
    return selected ? selected->VariationPrice : Price;
}

std::string PartVO::GetPriceString(const NumberFormatInfo* aFormat) const
{
    if (DefaultPart) {
        return "";
    }
    return FormatUtil::PriceToString(GetPriceFloat(), aFormat);
}

int PartVO::GetSelectedColorIndex() const
{
    return GetSelectedColorIndexOf(Colors, SelectedColorKey);
}

std::string PartVO::GetVariationCodeOfColor(const std::string& aColorKey) const
{
    return GetVariationCodeOfColorIn(Colors, aColorKey);
}

bool PartVO::IsNonVisiblePart() const
{
    return NonVisiblePart || VisibilityType == PartVisibilityType::NOT_VISIBLE;
}
