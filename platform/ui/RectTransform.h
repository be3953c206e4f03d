#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"

#include <glm/vec2.hpp>

#include <array>

namespace UI {

// A transform with a rectangle placed relative to its parent's rectangle:
// anchors (fractions of the parent's rectangle), a pivot (fraction of its own
// rectangle), the pivot's offset from the anchor point and the size's
// difference from the anchors' span. The local position follows from these;
// setting the local position directly moves the anchored position.
class RectTransform : public Engine::Transform {
public:
    static void DescribeProperties(Engine::PropertyTable<RectTransform> aTable);
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& aOther) = default;

    std::unique_ptr<Engine::Component> Clone() const override;

    // The object's rect transform, replacing a plain transform when needed.
    static RectTransform* Ensure(Engine::GameObject* aObject);
    static RectTransform* Of(const Engine::GameObject* aObject);

    glm::vec2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 aValue);
    glm::vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 aValue);
    void SetAnchors(glm::vec2 aMin, glm::vec2 aMax);
    glm::vec2 GetPivot() const { return _pivot; }
    void SetPivot(glm::vec2 aValue);
    glm::vec2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 aValue);
    glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 aValue);

    // Edges relative to the anchors' corners.
    glm::vec2 GetOffsetMin() const;
    void SetOffsetMin(glm::vec2 aValue);
    glm::vec2 GetOffsetMax() const;
    void SetOffsetMax(glm::vec2 aValue);

    // In local units with the pivot at the origin.
    Engine::Rect GetRect() const;
    glm::vec2 GetSize() const { return {GetRect().width, GetRect().height}; }
    // Sets the size along an axis while keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis aAxis, float aSize);
    // Anchors on one parent edge, placed aInset from it with aSize.
    void SetInsetAndSizeFromParentEdge(Edge aEdge, float aInset, float aSize);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // The parent's rectangle; an empty one at the origin when the parent has none.
    Engine::Rect GetParentRect() const;

    // Increments on every change of this rectangle's placement or size.
    unsigned GetVersion() const { return _version; }

protected:
    void OnParentChanged() override;
    void OnLocalValuesChanged() override;
    void CopyLocalState(const Engine::Transform& aOther) override;

private:
    glm::vec2 AnchorReference(const Engine::Rect& aParentRect) const;
    // Writes the local position that the anchored position gives.
    void Apply();
    // After this rectangle changed: children follow their anchors.
    void Changed(const Engine::Rect& aOldRect);
    void RefreshChildren();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    // The local position that matches the anchored position, to tell a
    // reparenting that kept the world position from one that kept the local one.
    glm::vec2 _appliedLocal{0.0f};
    bool _applying = false;
    unsigned _version = 0;
};

} // namespace UI
