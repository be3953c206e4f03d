/*
 * Passes name, transform and lifecycle calls on a component to the game object or world behind it;
 * while unattached, it uses the name kept by Object and has no transform.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/detail/World.h"

namespace Engine {

Component::Component() = default;

// Leaving the members out of the initializer list gives them their defaults, so copying an awake
// component yields one with _awoken false.
Component::Component(const Component& aOther) : Object(aOther)
{}

Component::~Component() = default;

Transform* Component::GetTransform() const
{
    return _gameObject ? _gameObject->GetTransform() : nullptr;
}

const std::string& Component::GetName() const
{
    return _gameObject ? _gameObject->GetName() : Object::GetName();
}

void Component::SetName(const std::string& aName)
{
    if (_gameObject) {
        _gameObject->SetName(aName);
    } else {
        Object::SetName(aName);
    }
}

void Component::RefreshLifecycle()
{
    detail::World::Get().Reconcile(this);
}

} // namespace Engine
