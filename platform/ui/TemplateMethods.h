#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace UI {

// A call that a template binds to an event ("onClick" of a button): a
// method, by name, of a component of the same document.
struct PersistentCall {
    Engine::Ref<Engine::Component> target;
    std::string method;
    std::string argument;
};

// Methods that templates may bind to events, by component type and name.
// Views register theirs once, before their templates load:
//     UI::TemplateMethods::Register<MessageBoxBehavior>("OnClose",
//         [](MessageBoxBehavior& aBox, const std::string&) { aBox.OnClose(); });
class TemplateMethods {
public:
    using Invoker = std::function<void(Engine::Component&, const std::string& aArgument)>;

    template <class T>
    static void Register(const std::string& aMethod, std::function<void(T&, const std::string&)> aCall)
    {
        Add(
            aMethod, [](const Engine::Component& aComponent) { return dynamic_cast<const T*>(&aComponent) != nullptr; },
            [aCall](Engine::Component& aComponent, const std::string& aArgument) {
                aCall(static_cast<T&>(aComponent), aArgument);
            });
    }

    // The method for the component's type (or a base type); empty when none.
    static Invoker Find(const Engine::Component& aComponent, const std::string& aMethod);
    static void Invoke(const PersistentCall& aCall);

    // Reads [{"target": {"ref": ..., "component": ...}, "method": ..., "argument": ...}]
    // while a template is read (null is no calls); false and the problem for a
    // list it cannot use, leaving aCalls as they were. A target that names
    // nothing fails the template.
    static bool Read(const nlohmann::json& aValue, std::vector<PersistentCall>& aCalls, std::string& aProblem);
    static void Remap(std::vector<PersistentCall>& aCalls, const Engine::ObjectMap& aMap);

private:
    static void Add(const std::string& aMethod, std::function<bool(const Engine::Component&)> aAccepts,
                    Invoker aInvoker);
};

} // namespace UI
