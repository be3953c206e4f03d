/*
 * Fits root canvases to the screen and tells them apart from nested ones. ForceUpdateCanvases
 * collects the active roots in drawing order, places each one and then rebuilds its layout.
 * UpdatePlacement lets an enabled CanvasScaler set the scale factor first, then derives the
 * rectangle's size, scale and position from it.
 */
#include "platform/ui/Canvas.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace UI {

void Canvas::Awake()
{
    RectTransform::Ensure(GetGameObject());
}

void Canvas::SetScaleFactor(float aFactor)
{
    // UpdatePlacement divides by the factor, so zero and negative values are replaced by 1.
    _scaleFactor = aFactor > 0.0f ? aFactor : 1.0f;
}

bool Canvas::IsRootCanvas() const
{
    const Engine::Transform* transform = GetTransform();
    for (const Engine::Transform* parent = transform ? transform->GetParent() : nullptr; parent;
         parent = parent->GetParent()) {
        // Disabled canvases do not count, so a canvas below a disabled one can be a root itself.
        if (auto* canvas = parent->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::GetRootCanvas() const
{
    // The walk goes on to the top of the hierarchy, so the last enabled canvas found is the
    // outermost. With none above, the canvas returns itself.
    Canvas* root = const_cast<Canvas*>(this);
    for (const Engine::Transform* parent = GetTransform() ? GetTransform()->GetParent() : nullptr; parent;
         parent = parent->GetParent()) {
        if (auto* canvas = parent->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
            root = canvas;
        }
    }
    return root;
}

RectTransform* Canvas::GetRectTransform() const
{
    return RectTransform::Of(GetGameObject());
}

void Canvas::UpdatePlacement()
{
    if (!IsRootCanvas()) {
        return;
    }
    // Must run before the size is computed, because it changes _scaleFactor.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled()) {
        scaler->Handle();
    }
    RectTransform* rect = RectTransform::Ensure(GetGameObject());
    if (!rect) {
        return;
    }
    const glm::vec2 screen(static_cast<float>(Engine::Screen::GetWidth()),
                           static_cast<float>(Engine::Screen::GetHeight()));
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    // Size times scale covers the screen: at 1920x1080 with factor 2 the rectangle is 960x540
    // units, scaled by 2.
    rect->SetSizeDelta(screen / _scaleFactor);
    if (rect->GetLocalScale() != glm::vec3(_scaleFactor, _scaleFactor, 1.0f)) {
        rect->SetLocalScale(glm::vec3(_scaleFactor, _scaleFactor, 1.0f));
    }
    if (rect->GetLocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        rect->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // The pivot is the rectangle's middle, so its position is the middle of the screen, (960, 540)
    // at 1920x1080.
    const glm::vec3 centre(screen * 0.5f, 0.0f);
    if (rect->GetPosition() != centre) {
        rect->SetPosition(centre);
    }
}

std::vector<Canvas*> Canvas::GetRootCanvases()
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Engine::GameObject::FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; });
    return roots;
}

void Canvas::ForceUpdateCanvases()
{
    for (Canvas* canvas : GetRootCanvases()) {
        // Placement comes before layout, so that the layout starts from the current canvas size.
        canvas->UpdatePlacement();
        LayoutRebuilder::RebuildTree(canvas->GetGameObject());
    }
}

void Canvas::DescribeProperties(Engine::PropertyTable<Canvas> aTable)
{
    aTable.Field("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder);
}

} // namespace UI
