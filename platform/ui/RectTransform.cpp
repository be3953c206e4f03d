/*
 * Derives a rectangle and a local position from anchors, pivot, size delta and anchored position,
 * all relative to the parent's rectangle. Most setters note the old rectangle, change the fields
 * and call Changed, which applies the position and updates the children if the rectangle differs.
 * Data also flows back: when the local position is set from elsewhere, the anchored position is
 * worked out from it. _appliedLocal remembers the last position both sides agreed on, and
 * _applying marks writes that come from Apply itself.
 */
#include "platform/ui/RectTransform.h"
#include "platform/engine/PropertyTable.h"

namespace UI {

std::unique_ptr<Engine::Component> RectTransform::Clone() const
{
    return std::make_unique<RectTransform>(*this);
}

// Returns the existing RectTransform if the object's transform is one already, and adds one
// otherwise; null gives null.
RectTransform* RectTransform::Ensure(Engine::GameObject* aObject)
{
    if (!aObject) {
        return nullptr;
    }
    if (auto* rect = dynamic_cast<RectTransform*>(aObject->GetTransform())) {
        return rect;
    }
    return aObject->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const Engine::GameObject* aObject)
{
    return aObject ? dynamic_cast<RectTransform*>(aObject->GetTransform()) : nullptr;
}

Engine::Rect RectTransform::GetParentRect() const
{
    if (const auto* parent = dynamic_cast<const RectTransform*>(GetParent())) {
        return parent->GetRect();
    }
    // A root, or a child of a plain Transform, is laid out against a default Rect.
    return {};
}

Engine::Rect RectTransform::GetRect() const
{
    const Engine::Rect parent = GetParentRect();
    // The anchors take a share of the parent's size and the size delta is added: a parent width of
    // 200 with anchors 0 to 1 and delta -50 gives 150.
    const glm::vec2 size = parent.GetSize() * (_anchorMax - _anchorMin) + _sizeDelta;
    // Local coordinates have their origin at the pivot, so a width of 150 with pivot 0.5 starts at
    // -75.
    const glm::vec2 min = -_pivot * size;
    return Engine::Rect{min.x, min.y, size.x, size.y};
}

// Finds the point in the parent from which the anchored position counts: the pivot's place between
// the two anchors. In a parent from -100 to 100, anchors 0.25 and 0.75 lie at -50 and 50, so pivot
// 0.5 gives 0.
glm::vec2 RectTransform::AnchorReference(const Engine::Rect& aParentRect) const
{
    const glm::vec2 anchorMin = aParentRect.GetMin() + aParentRect.GetSize() * _anchorMin;
    const glm::vec2 anchorMax = aParentRect.GetMin() + aParentRect.GetSize() * _anchorMax;
    return anchorMin + (anchorMax - anchorMin) * _pivot;
}

void RectTransform::Apply()
{
    const glm::vec2 position = AnchorReference(GetParentRect()) + _anchoredPosition;
    const glm::vec3& local = GetLocalPosition();
    // Recorded even when nothing moves, since OnParentChanged compares against it.
    _appliedLocal = position;
    if (local.x == position.x && local.y == position.y) {
        return;
    }
    // While this is set OnLocalValuesChanged returns at once, so the anchored position is not
    // recomputed from the value it just produced.
    _applying = true;
    SetLocalPosition(glm::vec3(position, local.z));
    _applying = false;
}

// Expects the fields to be changed already and aOldRect to be taken before that. Children depend
// only on this rectangle, so they are left alone when it stays equal.
void RectTransform::Changed(const Engine::Rect& aOldRect)
{
    ++_version;
    Apply();
    if (!(GetRect() == aOldRect)) {
        RefreshChildren();
    }
}

void RectTransform::RefreshChildren()
{
    for (int i = 0; i < GetChildCount(); ++i) {
        // Children with a plain Transform are passed over together with what lies below them, as
        // their descendants do not read this rectangle.
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            ++child->_version;
            child->Apply();
            child->RefreshChildren();
        }
    }
}

void RectTransform::SetAnchorMin(glm::vec2 aValue)
{
    const Engine::Rect old = GetRect();
    _anchorMin = aValue;
    Changed(old);
}

void RectTransform::SetAnchorMax(glm::vec2 aValue)
{
    const Engine::Rect old = GetRect();
    _anchorMax = aValue;
    Changed(old);
}

// Sets both anchors as one change, so children are not laid out for a state with only one of them
// moved.
void RectTransform::SetAnchors(glm::vec2 aMin, glm::vec2 aMax)
{
    const Engine::Rect old = GetRect();
    _anchorMin = aMin;
    _anchorMax = aMax;
    Changed(old);
}

void RectTransform::SetPivot(glm::vec2 aValue)
{
    const Engine::Rect old = GetRect();
    _pivot = aValue;
    Changed(old);
}

void RectTransform::SetAnchoredPosition(glm::vec2 aValue)
{
    if (_anchoredPosition == aValue) {
        return;
    }
    // The position plays no part in GetRect, so the children need no refresh and Changed is not
    // used.
    _anchoredPosition = aValue;
    ++_version;
    Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 aValue)
{
    if (_sizeDelta == aValue) {
        return;
    }
    const Engine::Rect old = GetRect();
    _sizeDelta = aValue;
    Changed(old);
}

// The offsets are the distances of the rectangle's corners from their anchors: position 10, size
// delta 80 and pivot 0.5 give -30 here and 50 for the maximum.
glm::vec2 RectTransform::GetOffsetMin() const
{
    return _anchoredPosition - _sizeDelta * _pivot;
}

glm::vec2 RectTransform::GetOffsetMax() const
{
    return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 aValue)
{
    const glm::vec2 offset = aValue - GetOffsetMin();
    const Engine::Rect old = GetRect();
    // Moves the lower corner and keeps the upper one. From position 0, delta 100 and pivot 0.5,
    // setting -30 gives offset 20, delta 80 and position 10, so the maximum offset stays at 50.
    _sizeDelta -= offset;
    _anchoredPosition += offset * (glm::vec2(1.0f) - _pivot);
    Changed(old);
}

void RectTransform::SetOffsetMax(glm::vec2 aValue)
{
    const glm::vec2 offset = aValue - GetOffsetMax();
    const Engine::Rect old = GetRect();
    // The mirror case: the size grows by the offset, and the position moves by the pivot's share
    // so that the lower corner stays put.
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    Changed(old);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis aAxis, float aSize)
{
    const int axis = static_cast<int>(aAxis);
    const Engine::Rect parent = GetParentRect();
    const float parentSize = axis == 0 ? parent.width : parent.height;
    glm::vec2 sizeDelta = _sizeDelta;
    // Solves the size formula of GetRect for the delta: a size of 150 in a parent of 200 with
    // anchors 0 to 1 needs -50.
    sizeDelta[axis] = aSize - parentSize * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge aEdge, float aInset, float aSize)
{
    const int axis = (aEdge == Edge::Top || aEdge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = aEdge == Edge::Top || aEdge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    const Engine::Rect old = GetRect();
    // Both anchors go to the chosen edge, so the size no longer follows the parent on this axis;
    // the other axis is untouched.
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = aSize;
    // Measured from the edge to the pivot. Top with inset 10, size 40 and pivot 0.5 gives -30, so
    // the rectangle spans -50 to -10 from that edge.
    _anchoredPosition[axis] = fromEnd ? -aInset - aSize * (1.0f - _pivot[axis]) : aInset + aSize * _pivot[axis];
    Changed(old);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const
{
    const Engine::Rect rect = GetRect();
    // Order is bottom left, top left, top right, bottom right.
    return {glm::vec3(rect.GetXMin(), rect.GetYMin(), 0.0f), glm::vec3(rect.GetXMin(), rect.GetYMax(), 0.0f),
            glm::vec3(rect.GetXMax(), rect.GetYMax(), 0.0f), glm::vec3(rect.GetXMax(), rect.GetYMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const
{
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (glm::vec3& corner : corners) {
        corner = TransformPoint(corner);
    }
    return corners;
}

void RectTransform::OnParentChanged()
{
    ++_version;
    const glm::vec3& local = GetLocalPosition();
    // A local position that differs from the last applied one was changed during reparenting; an
    // equal one means the anchored values hold and are applied to the new parent.
    if (glm::vec2(local.x, local.y) != _appliedLocal) {
        // The world position was kept: the anchored position follows it.
        _anchoredPosition = glm::vec2(local.x, local.y) - AnchorReference(GetParentRect());
        _appliedLocal = glm::vec2(local.x, local.y);
    } else {
        Apply();
    }
    // Done in both cases, since the new parent may give this rectangle another size.
    RefreshChildren();
}

void RectTransform::OnLocalValuesChanged()
{
    if (_applying) {
        return;
    }
    // Someone moved the local position directly: the anchored position follows.
    const glm::vec3& local = GetLocalPosition();
    _anchoredPosition = glm::vec2(local.x, local.y) - AnchorReference(GetParentRect());
    _appliedLocal = glm::vec2(local.x, local.y);
    ++_version;
}

void RectTransform::CopyLocalState(const Engine::Transform& aOther)
{
    // The base copy comes first because the local position read below must already be the copied
    // one.
    Engine::Transform::CopyLocalState(aOther);
    if (const auto* other = dynamic_cast<const RectTransform*>(&aOther)) {
        _anchorMin = other->_anchorMin;
        _anchorMax = other->_anchorMax;
        _pivot = other->_pivot;
        _anchoredPosition = other->_anchoredPosition;
        _sizeDelta = other->_sizeDelta;
    } else {
        // A plain Transform has no anchored values to copy, so the position is expressed through
        // this object's own anchors.
        const glm::vec3& local = GetLocalPosition();
        _anchoredPosition = glm::vec2(local.x, local.y) - AnchorReference(GetParentRect());
    }
    const glm::vec3& local = GetLocalPosition();
    // Matches the copied position, so a later OnParentChanged does not take the copy for an
    // outside move.
    _appliedLocal = glm::vec2(local.x, local.y);
}

namespace {

// Read for convenience, written as anchored position and size.
bool ReadOffsetMin(RectTransform& aRect, const nlohmann::json& aJson, std::string& aProblem)
{
    glm::vec2 value = aRect.GetOffsetMin();
    // A failed read returns before the setter and leaves the rectangle as it was.
    if (!Engine::PropertyValue<glm::vec2>::Read(aJson, value, aProblem)) {
        return false;
    }
    aRect.SetOffsetMin(value);
    return true;
}

bool ReadOffsetMax(RectTransform& aRect, const nlohmann::json& aJson, std::string& aProblem)
{
    glm::vec2 value = aRect.GetOffsetMax();
    if (!Engine::PropertyValue<glm::vec2>::Read(aJson, value, aProblem)) {
        return false;
    }
    aRect.SetOffsetMax(value);
    return true;
}

} // namespace

void RectTransform::DescribeProperties(Engine::PropertyTable<RectTransform> aTable)
{
    aTable.Field("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Custom("offsetMin", &ReadOffsetMin)
        .Custom("offsetMax", &ReadOffsetMax);
}

} // namespace UI
