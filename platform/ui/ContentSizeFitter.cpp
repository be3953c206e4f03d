/*
 * Applies the fit mode of one axis to the object's own RectTransform: Fit asks LayoutUtility for
 * the minimum or preferred size and sets it, and DescribeProperties exposes both modes by name.
 */
#include "platform/ui/ContentSizeFitter.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void ContentSizeFitter::Fit(int aAxis)
{
    RectTransform* rect = RectTransform::Of(GetGameObject());
    // An unconstrained axis is left as it is, so one axis can be fitted without touching the
    // other.
    if (!rect || _fit[aAxis] == FitMode::Unconstrained) {
        return;
    }
    // Unconstrained has returned above, so a mode other than MinSize is PreferredSize here.
    const float size = _fit[aAxis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, aAxis)
                                                       : LayoutUtility::GetPreferredSize(*rect, aAxis);
    rect->SetSizeWithCurrentAnchors(aAxis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

namespace {

constexpr std::pair<const char*, ContentSizeFitter::FitMode> kFitModeNames[] = {
    {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
    {"MinSize", ContentSizeFitter::FitMode::MinSize},
    {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};

} // namespace

void ContentSizeFitter::DescribeProperties(Engine::PropertyTable<ContentSizeFitter> aTable)
{
    aTable
        .Enum("horizontalFit", &ContentSizeFitter::GetHorizontalFit, &ContentSizeFitter::SetHorizontalFit,
              kFitModeNames)
        .Enum("verticalFit", &ContentSizeFitter::GetVerticalFit, &ContentSizeFitter::SetVerticalFit, kFitModeNames);
}

} // namespace UI
