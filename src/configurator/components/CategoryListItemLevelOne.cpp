/*
 * Fills a list row with a name, a price and a marker, and recolours it when its part is added or
 * dropped. SetData writes the texts and only displays the flag it is given, while SetAdded stores
 * the flag and repaints the name, marker and button. Both end in SetMarkerIcon and read the shared
 * themeColor, so SetData has to come first for an added row to take the theme's colour.
 */
#include "src/configurator/components/CategoryListItemLevelOne.h"

#include "platform/engine/PropertyTable.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

#include <cmath>

void CategoryListItemLevelOne::DescribeProperties(Engine::PropertyTable<CategoryListItemLevelOne> aTable)
{
    CategoryListItem::DescribeProperties(aTable);
    aTable.Reference("labelPrice", &CategoryListItemLevelOne::labelPrice)
        .Reference("markerIcon", &CategoryListItemLevelOne::markerIcon)
        .Asset("iconAdded", &CategoryListItemLevelOne::iconAdded)
        .Asset("iconNormal", &CategoryListItemLevelOne::iconNormal);
}

void CategoryListItemLevelOne::SetData(const Render::Color& aThemeColor, const std::string& aId,
                                       const std::string& aName, const std::string& aPrice, bool aAdded)
{
    themeColor = aThemeColor;
    SetLabel(labelName.Get(), aName);
    SetLabel(labelPrice.Get(), aPrice.empty() ? "NA" : aPrice);
    SetColor(labelPrice.Get(), themeColor);
    SetInteraction(aId);
    // The added flag is shown, not kept: SetAdded keeps it.
    SetMarkerIcon(aAdded);
}

void CategoryListItemLevelOne::SetMarkerIcon(bool aAdded)
{
    UI::Image* marker = markerIcon.Get();
    if (!marker) {
        return;
    }
    SetImage(marker, aAdded ? iconAdded : iconNormal);
    marker->SetColor(aAdded ? themeColor : defaultColor);
}

void CategoryListItemLevelOne::SetAdded(bool aState)
{
    isAdded = aState;
    SetColor(labelName.Get(), aState ? themeColor : defaultColor);
    SetMarkerIcon(aState);
    if (BigIconButtonBehavior* button = buttonCmp.Get()) {
        button->SwapColors(aState);
    }
}

int CategoryListItemLevelOne::ItemHeight()
{
    const int height = CategoryListItem::ItemHeight();
    const UI::Text* price = labelPrice.Get();
    if (!price) {
        return height;
    }
    // A label hanging below its anchor has a negative y, so subtracting y adds that gap. With a
    // base height of 80, a text height of 20.5 and y = -10 the row is 80 + ceil(30.5) = 111;
    // rounding up keeps the last part of the text inside the row.
    const auto* rect = price->GetGameObject()->GetComponent<UI::RectTransform>();
    const float y = rect ? rect->GetAnchoredPosition().y : 0.0f;
    return height + static_cast<int>(std::ceil(price->GetPreferredHeight() - y));
}
