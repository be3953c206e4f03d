/*
 * Supplies the vertical measures that the scroll logic works with, and describes the properties
 * that are copied with the component.
 */
#include "src/worldmap/components/InfiniteVerticalScroll.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/RectTransform.h"

namespace WorldMapView {

void InfiniteVerticalScroll::DescribeProperties(Engine::PropertyTable<InfiniteVerticalScroll> aTable)
{
    // The scroll rect's own, and the list's one scene setting.
    UI::ScrollRect::DescribeProperties(aTable);
    aTable.Field("initOnAwake", &InfiniteVerticalScroll::initOnAwake);
}

float InfiniteVerticalScroll::GetDimension(const UI::RectTransform& aRect) const
{
    return aRect.GetRect().height;
}

float InfiniteVerticalScroll::GetPos(const UI::RectTransform& aCard) const
{
    const UI::RectTransform* content = GetContent();
    // Adds the content's own offset to the card's place within it: a card at -900 with the content
    // at 850 gives -50.
    return aCard.GetLocalPosition().y + (content ? content->GetLocalPosition().y : 0.0f);
}

} // namespace WorldMapView
