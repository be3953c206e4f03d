#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace UI {

// Delivery of events to the handler interfaces of an object's components.
// Only enabled behaviours of objects active in the hierarchy receive them.
class ExecuteEvents {
public:
    template <class T>
    static std::vector<Engine::Ref<Engine::Component>> GetHandlers(const Engine::GameObject* aObject)
    {
        std::vector<Engine::Ref<Engine::Component>> handlers;
        if (!aObject || !aObject->IsActiveInHierarchy()) {
            return handlers;
        }
        for (int i = 0; i < aObject->GetComponentCount(); ++i) {
            Engine::Component* component = aObject->GetComponentAt(i);
            if (component && dynamic_cast<T*>(component) && IsLive(component)) {
                handlers.emplace_back(component);
            }
        }
        return handlers;
    }

    template <class T>
    static bool CanHandle(const Engine::GameObject* aObject)
    {
        return !GetHandlers<T>(aObject).empty();
    }

    // Calls aCall(T&) on every handler of the object; false when it has none.
    template <class T, class TCall>
    static bool Execute(const Engine::GameObject* aObject, TCall&& aCall)
    {
        const auto handlers = GetHandlers<T>(aObject);
        for (const auto& handler : handlers) {
            Engine::Component* component = handler.Get();
            if (component && IsLive(component)) {
                aCall(*dynamic_cast<T*>(component));
            }
        }
        return !handlers.empty();
    }

    // The object itself or its nearest parent that handles T.
    template <class T>
    static Engine::GameObject* GetEventHandler(Engine::GameObject* aObject)
    {
        for (Engine::GameObject* object = aObject; object; object = object->GetParentObject()) {
            if (CanHandle<T>(object)) {
                return object;
            }
        }
        return nullptr;
    }

    // Runs the handlers of GetEventHandler<T>; returns that object or null.
    template <class T, class TCall>
    static Engine::GameObject* ExecuteHierarchy(Engine::GameObject* aObject, TCall&& aCall)
    {
        Engine::GameObject* handler = GetEventHandler<T>(aObject);
        if (handler) {
            Execute<T>(handler, aCall);
        }
        return handler;
    }

private:
    static bool IsLive(Engine::Component* aComponent)
    {
        if (!aComponent->IsAlive() || aComponent->IsDestroying()) {
            return false;
        }
        if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(aComponent)) {
            return behaviour->IsActiveAndEnabled();
        }
        return true;
    }
};

} // namespace UI
