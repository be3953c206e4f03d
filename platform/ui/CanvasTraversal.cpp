/*
 * Computes the alpha, raycast blocking, clip rectangle and drawing index of the enabled graphics
 * under a root canvas and hands them to a callback one by one. Visit seeds a State from the groups
 * above the canvas, and VisitNode walks down depth first. State goes by value, so what one subtree
 * changes never reaches its siblings, while the depth counter goes by reference and runs on
 * through the whole tree.
 */
#include "platform/ui/CanvasTraversal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace UI {

namespace {

struct State {
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Engine::Rect clip;
};

// Rectangles that do not meet give zero size, not a negative one: x ranges 0 to 10 and 20 to 30
// give xMin 20 and xMax max(20, 10) = 20.
Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b)
{
    const float xMin = std::max(a.GetXMin(), b.GetXMin());
    const float yMin = std::max(a.GetYMin(), b.GetYMin());
    const float xMax = std::max(xMin, std::min(a.GetXMax(), b.GetXMax()));
    const float yMax = std::max(yMin, std::min(a.GetYMax(), b.GetYMax()));
    return Engine::Rect::MinMax(xMin, yMin, xMax, yMax);
}

void VisitNode(Engine::GameObject& aObject, State aState, Canvas& aRoot, int& aDepth,
               const std::function<void(const CanvasItem&)>& aVisit)
{
    // The object's own flag is enough: Visit has checked the hierarchy above the root, and an
    // inactive object ends the descent here.
    if (!aObject.IsActiveSelf()) {
        return;
    }
    for (CanvasGroup* group : aObject.GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled()) {
            continue;
        }
        // With 0.5 from above and an own alpha of 0.8, a group that ignores its parents gives 0.8,
        // another one 0.4.
        if (group->GetIgnoreParentGroups()) {
            aState.alpha = group->GetAlpha();
            aState.blocks = group->GetBlocksRaycasts();
        } else {
            aState.alpha *= group->GetAlpha();
            aState.blocks = aState.blocks && group->GetBlocksRaycasts();
        }
    }
    const Mask* mask = aObject.GetComponent<Mask>();
    const bool maskActive = mask && mask->IsEnabled();
    for (Graphic* graphic : aObject.GetComponents<Graphic>()) {
        if (!graphic->IsEnabled()) {
            continue;
        }
        CanvasItem item;
        item.graphic = graphic;
        item.rootCanvas = &aRoot;
        item.alpha = aState.alpha;
        item.blocksRaycasts = aState.blocks;
        item.visible = !maskActive || mask->GetShowMaskGraphic();
        item.clipped = aState.clipped;
        item.clipRect = aState.clip;
        item.depth = aDepth++;
        aVisit(item);
    }
    const RectMask2D* rectMask = aObject.GetComponent<RectMask2D>();
    // Comes after the object's own graphics were reported, so a mask clips its children but not
    // itself; nested masks intersect.
    if (maskActive || (rectMask && rectMask->IsEnabled())) {
        const Engine::Rect own = CanvasTraversal::ScreenRectOf(aObject);
        aState.clip = aState.clipped ? Intersect(aState.clip, own) : own;
        aState.clipped = true;
    }
    Engine::Transform* transform = aObject.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        if (Engine::GameObject* child = transform->GetChild(i)->GetGameObject()) {
            VisitNode(*child, aState, aRoot, aDepth, aVisit);
        }
    }
}

} // namespace

Engine::Rect CanvasTraversal::ScreenRectOf(const Engine::GameObject& aObject)
{
    const RectTransform* rect = RectTransform::Of(&aObject);
    if (!rect) {
        return {};
    }
    // A rotated rectangle gives its axis-aligned box, so clipping to it can keep more than the
    // rectangle covers.
    const auto corners = rect->GetWorldCorners();
    glm::vec2 min(corners[0]);
    glm::vec2 max(corners[0]);
    for (const glm::vec3& corner : corners) {
        min = glm::min(min, glm::vec2(corner));
        max = glm::max(max, glm::vec2(corner));
    }
    return Engine::Rect::MinMax(min.x, min.y, max.x, max.y);
}

void CanvasTraversal::Visit(Canvas& aRoot, const std::function<void(const CanvasItem&)>& aVisit)
{
    Engine::GameObject* root = aRoot.GetGameObject();
    if (!root || !root->IsActiveInHierarchy()) {
        return;
    }
    // Groups above the root canvas still count.
    State state;
    // Starts at the parent because VisitNode applies the root's own groups; counting them here too
    // would multiply their alpha in twice.
    if (Engine::GameObject* parent = root->GetParentObject()) {
        state.alpha = CanvasGroup::GetEffectiveAlpha(parent);
        state.blocks = CanvasGroup::BlocksRaycastsAt(parent);
    }
    int depth = 0;
    VisitNode(*root, state, aRoot, depth, aVisit);
}

} // namespace UI
