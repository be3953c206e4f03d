#include "platform/ui/TemplateMethods.h"

#include "platform/content/TemplateReferences.h"
#include "platform/ui/JsonValues.h"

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
    if (!target || target->IsDestroying()) {
        return;
    }
    if (Invoker invoker = Find(*target, aCall.method)) {
        invoker(*target, aCall.argument);
    }
}

std::vector<PersistentCall> TemplateMethods::Read(const nlohmann::json& aProperties, const char* aKey)
{
    std::vector<PersistentCall> calls;
    if (!aProperties.is_object() || !aProperties.contains(aKey) || aProperties[aKey].is_null()) {
        return calls;
    }
    const nlohmann::json& list = aProperties[aKey];
    if (!list.is_array()) {
        JsonValues::Report(aKey, "is not a list of calls");
        return calls;
    }
    for (const nlohmann::json& item : list) {
        auto method = JsonValues::String(item, "method");
        if (!item.is_object() || !item.contains("target") || !method) {
            JsonValues::Report(aKey, "has a call without \"target\" or \"method\"");
            return {};
        }
        Engine::Component* target = Engine::TemplateReferences::GetComponent(
            item["target"], [&](const Engine::Component* aComponent) { return static_cast<bool>(Find(*aComponent, *method)); });
        if (!target) {
            JsonValues::Report(aKey, "calls \"" + *method + "\" on a component that does not offer it");
            return {};
        }
        calls.push_back({Engine::Ref<Engine::Component>(target), *method, JsonValues::String(item, "argument").value_or("")});
    }
    return calls;
}

void TemplateMethods::Remap(std::vector<PersistentCall>& aCalls, const Engine::ObjectMap& aMap)
{
    for (PersistentCall& call : aCalls) {
        Engine::Component::Remap(call.target, aMap);
    }
}

} // namespace UI
