/*
 * Stores each transform's local position, rotation and scale as the source of truth and derives
 * world values from them on demand. Setters write local values, converting world input through the
 * parent, then mark the cached matrices of the whole subtree dirty; the next world read rebuilds
 * them from the topmost dirty ancestor down. SetParent relinks the tree, keeps the scene's root
 * list in step and runs the hooks for derived transforms once the new state is complete.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/World.h"

namespace Engine {

Transform::Transform() = default;

Transform::Transform(const Transform& aOther)
    : Component(aOther), _localPosition(aOther._localPosition), _localRotation(aOther._localRotation),
      _localScale(aOther._localScale)
{}

Transform::~Transform() = default;

// Builds a plain Transform, so a derived class has to override this to keep its own type and
// fields.
std::unique_ptr<Component> Transform::Clone() const
{
    return std::make_unique<Transform>(*this);
}

void Transform::CopyLocalState(const Transform& aOther)
{
    _localPosition = aOther._localPosition;
    _localRotation = aOther._localRotation;
    _localScale = aOther._localScale;
    // Only the caches are invalidated; unlike the setters, this does not run OnLocalValuesChanged.
    MarkDirty();
}

void Transform::SetParent(Transform* aParent, bool aWorldPositionStays)
{
    GameObject* object = GetGameObject();
    if (!object || aParent == _parent) {
        return;
    }
    // A cycle would make the walks over parents and children, such as GetRoot, endless.
    if (aParent && (aParent == this || aParent->IsChildOf(this))) {
        Log::Error("'" + object->GetName() + "' cannot be placed below itself or its own child");
        return;
    }
    GameObject* parentObject = aParent ? aParent->GetGameObject() : nullptr;
    // A parent without a game object is refused too, so parentObject can be used below whenever
    // aParent is set.
    if (object->IsDestroying() || (parentObject && parentObject->IsDestroying()) || (aParent && !parentObject)) {
        Log::Error("'" + object->GetName() + "' cannot change parent while it or the parent is destroyed");
        return;
    }

    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // World values must be read before relinking, while they still come from the old parent.
    if (aWorldPositionStays) {
        position = GetPosition();
        rotation = GetRotation();
        scale = GetLossyScale();
    }

    detail::World& world = detail::World::Get();
    Transform* oldParent = _parent;
    if (_parent) {
        Unlink();
    } else {
        // An object is listed either among its parent's children or among the scene's roots, so it
        // leaves one list before it enters the other.
        world.RemoveRoot(object);
    }
    if (aParent) {
        Link(aParent, aParent->GetChildCount());
        if (parentObject->_scene != object->_scene) {
            world.SetObjectScene(object, parentObject->_scene);
        }
    } else if (object->_scene) {
        object->_scene->roots.push_back(object);
    }

    if (aWorldPositionStays) {
        if (aParent) {
            _localRotation = glm::normalize(glm::inverse(aParent->GetRotation()) * rotation);
            _localPosition = aParent->InverseTransformPoint(position);
            glm::vec3 parentScale = aParent->GetLossyScale();
            for (int i = 0; i < 3; ++i) {
                // World scale 6 below a parent of scale 2 gives local scale 3. On an axis where
                // the parent's scale is almost 0 the world value is kept, which avoids dividing by
                // zero.
                _localScale[i] = std::fabs(parentScale[i]) > 1e-12f ? scale[i] / parentScale[i] : scale[i];
            }
        } else {
            _localPosition = position;
            _localRotation = rotation;
            _localScale = scale;
        }
    }
    MarkDirty();

    detail::SafeCall("OnParentChanged", this, [this] { OnParentChanged(); });
    if (oldParent) {
        detail::SafeCall("OnChildrenChanged", oldParent, [oldParent] { oldParent->OnChildrenChanged(); });
    }
    if (aParent) {
        detail::SafeCall("OnChildrenChanged", aParent, [aParent] { aParent->OnChildrenChanged(); });
    }
    // Without aWorldPositionStays the local values are untouched, so there is no change to report.
    if (aWorldPositionStays) {
        detail::SafeCall("OnLocalValuesChanged", this, [this] { OnLocalValuesChanged(); });
    }
    world.ReconcileHierarchy(object);
}

// Keeps _parent and the parent's child list in agreement, but neither leaves a former parent nor
// touches the scene's root list; the caller does both first.
void Transform::Link(Transform* aParent, int aIndex)
{
    _parent = aParent;
    auto& siblings = aParent->_children;
    aIndex = std::clamp(aIndex, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + aIndex, this);
    MarkDirty();
}

void Transform::Unlink()
{
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    MarkDirty();
}

Transform* Transform::GetChild(int aIndex) const
{
    if (aIndex < 0 || aIndex >= GetChildCount()) {
        return nullptr;
    }
    return _children[static_cast<std::size_t>(aIndex)];
}

// For "A/B" the first pass looks for "A" among the children, the second for "B" below it. The
// first match in sibling order wins without backtracking: if two children are named "A" and only
// the second has a "B", the result is null.
Transform* Transform::Find(const std::string& aPath) const
{
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= aPath.size()) {
        std::size_t slash = aPath.find('/', start);
        std::string name = aPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->GetGameObject() && child->GetGameObject()->GetName() == name) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::GetRoot() const
{
    const Transform* current = this;
    while (current->_parent) {
        current = current->_parent;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* aParent) const
{
    if (!aParent) {
        return false;
    }
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* current = this; current; current = current->_parent) {
        if (current == aParent) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren()
{
    // Iterates over a copy, because SetParent removes each child from _children.
    std::vector<Transform*> children = _children;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}

int Transform::GetSiblingIndex() const
{
    const std::vector<Transform*>* siblings = _parent ? &_parent->_children : nullptr;
    if (siblings) {
        auto it = std::find(siblings->begin(), siblings->end(), this);
        return static_cast<int>(it - siblings->begin());
    }
    GameObject* object = GetGameObject();
    if (!object || !object->_scene) {
        return 0;
    }
    auto& roots = object->_scene->roots;
    auto it = std::find(roots.begin(), roots.end(), object);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int aIndex)
{
    GameObject* object = GetGameObject();
    if (!object) {
        return;
    }
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
    // C, A, D. False means nothing moved, so no hook runs; reordering roots runs none either.
    auto move = [aIndex](auto& aList, auto aItem) {
        auto it = std::find(aList.begin(), aList.end(), aItem);
        if (it == aList.end()) {
            return false;
        }
        int from = static_cast<int>(it - aList.begin());
        int to = std::clamp(aIndex, 0, static_cast<int>(aList.size()) - 1);
        if (from == to) {
            return false;
        }
        aList.erase(it);
        aList.insert(aList.begin() + to, aItem);
        return true;
    };
    if (_parent) {
        if (move(_parent->_children, this)) {
            Transform* parent = _parent;
            detail::SafeCall("OnChildrenChanged", parent, [parent] { parent->OnChildrenChanged(); });
        }
    } else if (object->_scene) {
        move(object->_scene->roots, object);
    }
}

void Transform::SetAsLastSibling()
{
    // The large index for a root is clamped to the end of the root list.
    SetSiblingIndex(_parent ? _parent->GetChildCount() - 1 : 1 << 30);
}

// The caches are marked first, so the hook already reads the new world values. Setters that change
// two values call this once, after both are written.
void Transform::LocalChanged()
{
    MarkDirty();
    detail::SafeCall("OnLocalValuesChanged", this, [this] { OnLocalValuesChanged(); });
}

void Transform::MarkDirty()
{
    // A dirty transform has only dirty descendants, so the walk can stop here.
    if (_worldDirty) {
        return;
    }
    _worldDirty = true;
    _inverseDirty = true;
    for (Transform* child : _children) {
        child->MarkDirty();
    }
}

void Transform::SetLocalPosition(const glm::vec3& aPosition)
{
    _localPosition = aPosition;
    LocalChanged();
}

void Transform::SetLocalRotation(const glm::quat& aRotation)
{
    // Keeping the stored rotation at unit length stops drift from repeated turns, and a root
    // copies it unchanged as its world rotation.
    _localRotation = glm::normalize(aRotation);
    LocalChanged();
}

glm::vec3 Transform::GetLocalEulerAngles() const
{
    return EulerFromQuaternion(_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& aDegrees)
{
    SetLocalRotation(QuaternionFromEuler(aDegrees));
}

void Transform::SetLocalScale(const glm::vec3& aScale)
{
    _localScale = aScale;
    LocalChanged();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& aPosition, const glm::quat& aRotation)
{
    _localPosition = aPosition;
    _localRotation = glm::normalize(aRotation);
    LocalChanged();
}

glm::vec3 Transform::GetPosition() const
{
    return glm::vec3(GetLocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& aPosition)
{
    // Below an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0,
    // 0).
    _localPosition = _parent ? _parent->InverseTransformPoint(aPosition) : aPosition;
    LocalChanged();
}

glm::quat Transform::GetRotation() const
{
    // Called for its side effect: it refreshes _worldRotation together with the matrix.
    GetLocalToWorldMatrix();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& aRotation)
{
    // World rotation is parent times local, so the inverse of the parent's rotation goes on the
    // left.
    _localRotation =
        _parent ? glm::normalize(glm::inverse(_parent->GetRotation()) * aRotation) : glm::normalize(aRotation);
    LocalChanged();
}

glm::vec3 Transform::GetEulerAngles() const
{
    return EulerFromQuaternion(GetRotation());
}

void Transform::SetEulerAngles(const glm::vec3& aDegrees)
{
    SetRotation(QuaternionFromEuler(aDegrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& aPosition, const glm::quat& aRotation)
{
    if (_parent) {
        _localPosition = _parent->InverseTransformPoint(aPosition);
        _localRotation = glm::normalize(glm::inverse(_parent->GetRotation()) * aRotation);
    } else {
        _localPosition = aPosition;
        _localRotation = glm::normalize(aRotation);
    }
    LocalChanged();
}

glm::vec3 Transform::GetLossyScale() const
{
    // Taking the rotation out of the matrix leaves scale on the diagonal and shear beside it,
    // which is dropped. A child turned 90 degrees about Z below a parent scaled (2, 1, 1) reports
    // (1, 2, 1).
    glm::mat3 scaled = glm::mat3_cast(glm::inverse(GetRotation())) * glm::mat3(GetLocalToWorldMatrix());
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

// Points are scaled first, then rotated, then moved: with position (1, 0, 0) and scale 2, the
// point (1, 0, 0) lands at (3, 0, 0).
glm::mat4 Transform::GetLocalMatrix() const
{
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), _localPosition);
    matrix *= glm::mat4_cast(_localRotation);
    return glm::scale(matrix, _localScale);
}

const glm::mat4& Transform::GetLocalToWorldMatrix() const
{
    if (_worldDirty) {
        if (_parent) {
            // The recursion cleans all ancestors first, so a clean transform never has a dirty one
            // above it. MarkDirty's early stop depends on this.
            _localToWorld = _parent->GetLocalToWorldMatrix() * GetLocalMatrix();
            _worldRotation = glm::normalize(_parent->GetRotation() * _localRotation);
        } else {
            _localToWorld = GetLocalMatrix();
            _worldRotation = _localRotation;
        }
        _worldDirty = false;
    }
    return _localToWorld;
}

// The inverse has its own flag, so it is computed only when asked for and not with each rebuild of
// the world matrix.
const glm::mat4& Transform::GetWorldToLocalMatrix() const
{
    if (_inverseDirty || _worldDirty) {
        _worldToLocal = glm::inverse(GetLocalToWorldMatrix());
        _inverseDirty = false;
    }
    return _worldToLocal;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& aPoint) const
{
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(aPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& aPoint) const
{
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(aPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& aDirection) const
{
    return GetRotation() * aDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& aDirection) const
{
    return glm::inverse(GetRotation()) * aDirection;
}

glm::vec3 Transform::TransformVector(const glm::vec3& aVector) const
{
    return glm::mat3(GetLocalToWorldMatrix()) * aVector;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& aVector) const
{
    return glm::mat3(GetWorldToLocalMatrix()) * aVector;
}

glm::vec3 Transform::GetForward() const
{
    return GetRotation() * Axis::Forward;
}

glm::vec3 Transform::GetUp() const
{
    return GetRotation() * Axis::Up;
}

glm::vec3 Transform::GetRight() const
{
    return GetRotation() * Axis::Right;
}

void Transform::LookAt(const glm::vec3& aTarget, const glm::vec3& aWorldUp)
{
    glm::vec3 direction = aTarget - GetPosition();
    // Compares the squared distance, so targets closer than about 0.000001 units are ignored.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    SetRotation(LookRotation(direction, aWorldUp));
}

void Transform::LookAt(const Transform* aTarget, const glm::vec3& aWorldUp)
{
    if (aTarget) {
        LookAt(aTarget->GetPosition(), aWorldUp);
    }
}

void Transform::Rotate(const glm::vec3& aEulerDegrees, Space aSpace)
{
    glm::quat turn = QuaternionFromEuler(aEulerDegrees);
    if (aSpace == Space::Self) {
        // A turn on the right acts about the transform's own axes, one on the left about the
        // world's axes.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * GetRotation());
    }
}

void Transform::Rotate(const glm::vec3& aAxis, float aDegrees, Space aSpace)
{
    glm::quat turn = AngleAxis(aDegrees, aAxis);
    if (aSpace == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * GetRotation());
    }
}

void Transform::RotateAround(const glm::vec3& aPoint, const glm::vec3& aAxis, float aDegrees)
{
    glm::quat turn = AngleAxis(aDegrees, aAxis);
    // Turns the offset from the point: position (3, 0, 0), turned 180 degrees about Y around (1,
    // 0, 0), ends at (-1, 0, 0).
    glm::vec3 position = aPoint + turn * (GetPosition() - aPoint);
    SetPositionAndRotation(position, turn * GetRotation());
}

void Transform::Translate(const glm::vec3& aOffset, Space aSpace)
{
    // Self follows the rotation but not the scale, so an offset of length 1 moves 1 world unit
    // even at scale 2.
    glm::vec3 offset = aSpace == Space::Self ? TransformDirection(aOffset) : aOffset;
    SetPosition(GetPosition() + offset);
}

} // namespace Engine
