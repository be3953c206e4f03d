#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Rotation.h"

namespace Engine {

enum class Space { Self, World };

// Place of a game object in its hierarchy and in space. Every game object has
// exactly one; derived transforms (the UI's rect transform) replace it.
class Transform : public Component {
public:
    Transform();
    // Copies the local values only, never the place in a hierarchy.
    Transform(const Transform& aOther);
    ~Transform() override;

    std::unique_ptr<Component> Clone() const override;

    // Hierarchy
    Transform* GetParent() const { return _parent; }
    // Refused (error) for a parent that is this transform or below it, or an
    // object being destroyed. The child moves into the parent's scene.
    void SetParent(Transform* aParent, bool aWorldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int aIndex) const;
    // Path of child names "A/B/C" below this transform, inactive ones too.
    Transform* Find(const std::string& aPath) const;
    Transform* GetRoot() const;
    bool IsChildOf(const Transform* aParent) const;
    void DetachChildren();

    // Index among the parent's children, or among the scene roots.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int aIndex);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local values
    const glm::vec3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& aPosition);
    const glm::quat& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& aRotation);
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& aDegrees);
    const glm::vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& aScale);
    void SetLocalPositionAndRotation(const glm::vec3& aPosition, const glm::quat& aRotation);

    // World values
    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& aPosition);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& aRotation);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& aDegrees);
    void SetPositionAndRotation(const glm::vec3& aPosition, const glm::quat& aRotation);
    // World scale ignoring shear.
    glm::vec3 GetLossyScale() const;

    glm::mat4 GetLocalMatrix() const;
    const glm::mat4& GetLocalToWorldMatrix() const;
    const glm::mat4& GetWorldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& aPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& aPoint) const;
    // Rotation only.
    glm::vec3 TransformDirection(const glm::vec3& aDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& aDirection) const;
    // Rotation and scale.
    glm::vec3 TransformVector(const glm::vec3& aVector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& aVector) const;

    glm::vec3 GetForward() const;
    glm::vec3 GetUp() const;
    glm::vec3 GetRight() const;

    // Turns forward to the target, up towards aWorldUp. Nothing happens when
    // the target is this transform's position.
    void LookAt(const glm::vec3& aTarget, const glm::vec3& aWorldUp = Axis::Up);
    void LookAt(const Transform* aTarget, const glm::vec3& aWorldUp = Axis::Up);
    void Rotate(const glm::vec3& aEulerDegrees, Space aSpace = Space::Self);
    void Rotate(const glm::vec3& aAxis, float aDegrees, Space aSpace = Space::Self);
    void RotateAround(const glm::vec3& aPoint, const glm::vec3& aAxis, float aDegrees);
    void Translate(const glm::vec3& aOffset, Space aSpace = Space::Self);

protected:
    // Hooks for derived transforms.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnLocalValuesChanged() {}
    // Takes the local values of the transform this one replaces.
    virtual void CopyLocalState(const Transform& aOther);

    void MarkDirty();

private:
    friend class GameObject;
    friend class detail::World;

    void Link(Transform* aParent, int aIndex);
    void Unlink();
    void LocalChanged();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
};

} // namespace Engine
