/*
 * Answers what size an object asks for on one axis by looking through its enabled layout elements.
 * The public getters pick a kind of size and share one search, where priority decides first and
 * the larger value breaks ties. Axis 0 reads widths, any other axis heights. Nothing is calculated
 * here, so the elements' layout inputs must be up to date before the call.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace UI {

namespace {

enum class Kind { Min, Preferred, Flexible };

float Property(const RectTransform& aRect, int aAxis, Kind aKind, float aDefault)
{
    const Engine::GameObject* object = aRect.GetGameObject();
    if (!object) {
        return aDefault;
    }
    float value = aDefault;
    // Starts far below ordinary priorities, so that elements with a negative priority can still
    // win.
    int priority = -1000000;
    for (int i = 0; i < object->GetComponentCount(); ++i) {
        Engine::Component* component = object->GetComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element) {
            continue;
        }
        if (const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(component);
            behaviour && !behaviour->IsEnabled()) {
            continue;
        }
        float candidate = -1.0f;
        switch (aKind) {
        case Kind::Min:
            candidate = aAxis == 0 ? element->GetMinWidth() : element->GetMinHeight();
            break;
        case Kind::Preferred:
            candidate = aAxis == 0 ? element->GetPreferredWidth() : element->GetPreferredHeight();
            break;
        case Kind::Flexible:
            candidate = aAxis == 0 ? element->GetFlexibleWidth() : element->GetFlexibleHeight();
            break;
        }
        // A negative candidate means no value and leaves the choice to others, but 0 counts as a
        // value and can win by priority.
        if (candidate < 0.0f) {
            continue;
        }
        const int elementPriority = element->GetLayoutPriority();
        // With preferred widths 40 and 70 at priority 0 the result is 70; a third element with 30
        // at priority 1 makes it 30.
        if (elementPriority > priority) {
            priority = elementPriority;
            value = candidate;
        } else if (elementPriority == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& aRect, int aAxis)
{
    return Property(aRect, aAxis, Kind::Min, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& aRect, int aAxis)
{
    // A minimum of 50 lifts a preferred size of 30 to 50.
    return std::max(GetMinSize(aRect, aAxis), Property(aRect, aAxis, Kind::Preferred, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& aRect, int aAxis)
{
    return Property(aRect, aAxis, Kind::Flexible, 0.0f);
}

} // namespace UI
