#pragma once

#include "platform/runtime/ScriptRunner.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Mvc {
class Facade;
class Body;
} // namespace Mvc

// The consumer app's part of `bikeloft --script`: the state for "until",
// the application's entries of a dump and, for developers only, "send".
namespace ConsumerScript {

Engine::ScriptRunner::Hooks Hooks(Mvc::Facade& aFacade);

// "send NAME [BODY]": a notification by name. The body is read as JSON
// when it is JSON (true -> bool, 3 -> int, 2.5 -> float, "x" -> text, an
// object or array as a JSON document), else taken as text.
void AddSendStep(Engine::ScriptRunner& aRunner, Mvc::Facade& aFacade);

// The body "send" gives a notification for the text after its name.
Mvc::Body BodyOf(const std::string& aText);

} // namespace ConsumerScript
