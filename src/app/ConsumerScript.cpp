#include "src/app/ConsumerScript.h"

#include "src/app/StateReport.h"

#include "platform/engine/JsonLimited.h"
#include "platform/mvc/Body.h"
#include "platform/mvc/Facade.h"

#include <nlohmann/json.hpp>

namespace ConsumerScript {

Engine::ScriptRunner::Hooks Hooks(Mvc::Facade& aFacade)
{
    Engine::ScriptRunner::Hooks hooks;
    hooks.State = [&aFacade] { return StateReport::CurrentState(aFacade); };
    hooks.Dump = [&aFacade](nlohmann::json& aDump) {
        std::string error;
        aDump["application"] =
            Engine::ReadJsonLimited(StateReport::ToJson(aFacade), Engine::JsonKind::Document, "state report", &error);
    };
    return hooks;
}

Mvc::Body BodyOf(const std::string& aText)
{
    if (aText.empty()) {
        return Mvc::Body();
    }
    const nlohmann::json value = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "send body");
    if (value.is_discarded()) {
        return Mvc::Body(aText);
    }
    if (value.is_boolean()) {
        return Mvc::Body(value.get<bool>());
    }
    if (value.is_number_integer()) {
        return Mvc::Body(value.get<int>());
    }
    if (value.is_number()) {
        return Mvc::Body(value.get<float>());
    }
    if (value.is_string()) {
        return Mvc::Body(value.get<std::string>());
    }
    return Mvc::Body(value);
}

void AddSendStep(Engine::ScriptRunner& aRunner, Mvc::Facade& aFacade)
{
    aRunner.AddStep("send", [&aFacade](Engine::ScriptRunner& aScript, const Engine::ScriptRunner::Line& aLine,
                                       std::string& aError) {
        if (aLine.words.empty()) {
            aError = "\"send\" needs a notification name";
            return false;
        }
        const std::string& name = aLine.words[0];
        const std::size_t bodyStart = aLine.rest.find_first_not_of(" \t", name.size());
        const std::string body = bodyStart == std::string::npos ? "" : aLine.rest.substr(bodyStart);
        aFacade.SendNotification(name, BodyOf(body));
        aScript.StepFrames(1);
        return true;
    });
}

} // namespace ConsumerScript
