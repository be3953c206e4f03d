/*
 * Keeps a process-wide registry of named methods, each paired with a type test, and lets calls
 * read from JSON reach them at run time. Read accepts a call only if Find already knows the method
 * for the target, so registration must come before reading. Invoke looks the method up again when
 * the call is made, and Remap redirects stored targets through an object map.
 */
#include "platform/ui/TemplateMethods.h"

#include "platform/content/TemplateReferences.h"

#include <nlohmann/json.hpp>

#include <map>

namespace UI {

namespace {

struct Entry {
    std::function<bool(const Engine::Component&)> accepts;
    TemplateMethods::Invoker invoker;
};

std::multimap<std::string, Entry>& Entries()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static std::multimap<std::string, Entry> entries;
    return entries;
}

} // namespace

void TemplateMethods::Add(const std::string& aMethod, std::function<bool(const Engine::Component&)> aAccepts,
                          Invoker aInvoker)
{
    Entries().emplace(aMethod, Entry{std::move(aAccepts), std::move(aInvoker)});
}

TemplateMethods::Invoker TemplateMethods::Find(const Engine::Component& aComponent, const std::string& aMethod)
{
    // Entries with equal keys keep their insertion order, which is what makes the last match below
    // the newest one.
    auto [begin, end] = Entries().equal_range(aMethod);
    // The latest registration for a matching type wins.
    Invoker found;
    for (auto it = begin; it != end; ++it) {
        if (it->second.accepts(aComponent)) {
            found = it->second.invoker;
        }
    }
    return found;
}

void TemplateMethods::Invoke(const PersistentCall& aCall)
{
    Engine::Component* target = aCall.target.Get();
    // A call may outlive its target; it is then dropped silently, as is one whose method is not
    // found.
    if (!target || target->IsDestroying()) {
        return;
    }
    if (Invoker invoker = Find(*target, aCall.method)) {
        invoker(*target, aCall.argument);
    }
}

bool TemplateMethods::Read(const nlohmann::json& aValue, std::vector<PersistentCall>& aCalls, std::string& aProblem)
{
    if (aValue.is_null()) {
        aCalls.clear();
        return true;
    }
    if (!aValue.is_array()) {
        aProblem = "is not a list of calls";
        return false;
    }
    // Filled apart and moved into aCalls only at the end, so a bad item halfway leaves the
    // caller's list intact.
    std::vector<PersistentCall> calls;
    for (const nlohmann::json& item : aValue) {
        if (!item.is_object() || !item.contains("target") || !item.contains("method") || !item["method"].is_string() ||
            (item.contains("argument") && !item["argument"].is_string())) {
            aProblem = "has a call without \"target\" or \"method\"";
            return false;
        }
        const std::string method = item["method"].get<std::string>();
        Engine::Component* target =
            Engine::TemplateReferences::GetComponent(item["target"], [&](const Engine::Component* aComponent) {
                return static_cast<bool>(Find(*aComponent, method));
            });
        if (!target) {
            aProblem = "calls \"" + method + "\" on a component that does not offer it";
            return false;
        }
        calls.push_back({Engine::Ref<Engine::Component>(target), method, item.value("argument", std::string())});
    }
    aCalls = std::move(calls);
    return true;
}

void TemplateMethods::Remap(std::vector<PersistentCall>& aCalls, const Engine::ObjectMap& aMap)
{
    for (PersistentCall& call : aCalls) {
        Engine::Component::Remap(call.target, aMap);
    }
}

} // namespace UI
