/*
 * Runs the two-axis layout pass over an object tree by calling the layout interfaces found on its
 * components. For one axis, Calculate walks the tree children first so that parents can sum up
 * finished sizes, then Control walks it parents first so that children are placed inside settled
 * rectangles. The whole horizontal round ends before the vertical one begins, so heights can be
 * computed from widths already set. No state is kept between calls.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace UI {

namespace {

// Only a Behaviour can be disabled; a component of another type counts as live.
bool IsLive(Engine::Component* aComponent)
{
    const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(aComponent);
    return !behaviour || behaviour->IsEnabled();
}

// Returns a list taken before any layout call is made, in component order.
template <class T>
std::vector<T*> Collect(Engine::GameObject& aObject)
{
    std::vector<T*> found;
    for (int i = 0; i < aObject.GetComponentCount(); ++i) {
        Engine::Component* component = aObject.GetComponentAt(i);
        if (auto* typed = dynamic_cast<T*>(component); typed && IsLive(component)) {
            found.push_back(typed);
        }
    }
    return found;
}

// Recurses before asking this object's own elements; an inactive object drops out with its whole
// subtree.
void Calculate(Engine::GameObject& aObject, bool aHorizontal)
{
    if (!aObject.IsActiveSelf()) {
        return;
    }
    Engine::Transform* transform = aObject.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        if (Engine::GameObject* child = transform->GetChild(i)->GetGameObject()) {
            Calculate(*child, aHorizontal);
        }
    }
    for (ILayoutElement* element : Collect<ILayoutElement>(aObject)) {
        if (aHorizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

// Self controllers run in a first loop of their own, so a group on the same object places children
// in the final size whatever the component order.
void Control(Engine::GameObject& aObject, bool aHorizontal)
{
    if (!aObject.IsActiveSelf()) {
        return;
    }
    auto controllers = Collect<ILayoutController>(aObject);
    // Own size before the children's placement.
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller)) {
            aHorizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
        }
    }
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(controller)) {
            aHorizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
        }
    }
    Engine::Transform* transform = aObject.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        if (Engine::GameObject* child = transform->GetChild(i)->GetGameObject()) {
            Control(*child, aHorizontal);
        }
    }
}

} // namespace

void LayoutRebuilder::RebuildTree(Engine::GameObject* aRoot)
{
    // The walks test only each object's own flag, so inactive ancestors of the root have to be
    // ruled out here.
    if (!aRoot || !aRoot->IsActiveInHierarchy()) {
        return;
    }
    Calculate(*aRoot, true);
    Control(*aRoot, true);
    Calculate(*aRoot, false);
    Control(*aRoot, false);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* aRect)
{
    if (aRect) {
        RebuildTree(aRect->GetGameObject());
    }
}

} // namespace UI
