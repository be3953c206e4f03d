#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void ContentSizeFitter::Fit(int aAxis)
{
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect || _fit[aAxis] == FitMode::Unconstrained) {
        return;
    }
    const float size = _fit[aAxis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, aAxis)
                                                       : LayoutUtility::GetPreferredSize(*rect, aAxis);
    rect->SetSizeWithCurrentAnchors(aAxis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace UI
