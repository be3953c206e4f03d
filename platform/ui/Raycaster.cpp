/*
 * Collects the graphics under a screen point, frontmost first. Each root canvas is traversed on
 * its own, and every graphic that accepts raycasts goes through the tests in turn until one
 * rejects it. The survivors are sorted by depth and appended canvas by canvas.
 */
#include "platform/ui/Raycaster.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace UI {

std::vector<RaycastResult> Raycaster::RaycastAll(glm::vec2 aScreenPosition)
{
    std::vector<RaycastResult> results;
    const std::vector<Canvas*> canvases = Canvas::GetRootCanvases();
    // Walks the canvas list from its end, so the last canvas gives the first results.
    for (int c = static_cast<int>(canvases.size()) - 1; c >= 0; --c) {
        Canvas* canvas = canvases[static_cast<std::size_t>(c)];
        std::vector<RaycastResult> hits;
        CanvasTraversal::Visit(*canvas, [&](const CanvasItem& aItem) {
            Graphic* graphic = aItem.graphic;
            if (!graphic->IsRaycastTarget() || !aItem.blocksRaycasts || !graphic->IsActiveAndEnabled()) {
                return;
            }
            if (aItem.clipped && !aItem.clipRect.Contains(aScreenPosition) &&
                !(aScreenPosition.x == aItem.clipRect.GetXMax() || aScreenPosition.y == aItem.clipRect.GetYMax())) {
                return;
            }
            const RectTransform* rect = graphic->GetRectTransform();
            if (!rect) {
                return;
            }
            glm::vec2 local;
            // The screen point must first map into the rectangle's local space; the graphic then
            // decides with its own Raycast, as a line does by distance.
            if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, aScreenPosition, local) ||
                !graphic->Raycast(local)) {
                return;
            }
            RaycastResult hit;
            hit.gameObject = Engine::Ref<Engine::GameObject>(graphic->GetGameObject());
            hit.graphic = Engine::Ref<Graphic>(graphic);
            hit.depth = aItem.depth;
            hit.sortingOrder = canvas->GetSortingOrder();
            hit.screenPosition = aScreenPosition;
            hits.push_back(hit);
        });
        // Sorting inside one canvas keeps depths of different canvases from being compared. Hits
        // of equal depth stay in traversal order.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
        results.insert(results.end(), hits.begin(), hits.end());
    }
    return results;
}

} // namespace UI
