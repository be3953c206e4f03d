#pragma once

#include "platform/runtime/ScriptRunner.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Mvc {
class Facade;
class Body;
} // namespace Mvc

// The consumer app's part of `bikeloft --script`: the state for "until",
// the application's entries of a dump and, for developers only, "send".
namespace ConsumerScript {

Engine::ScriptRunner::Hooks Hooks(Mvc::Facade& aFacade);

// "send NAME [BODY]": a notification by name. Notes with a record body
// take it as JSON (TypedBodyNames); any other body is read as JSON when it
// is JSON (true -> bool, 3 -> int, 2.5 -> float, "x" -> text, an array of
// texts -> a list, an object as a JSON document), else taken as text.
void AddSendStep(Engine::ScriptRunner& aRunner, Mvc::Facade& aFacade);

// "link URL": a deep link, as the desktop hands one to the app (checked the
// same way; a refused one fails the step).
void AddLinkStep(Engine::ScriptRunner& aRunner);
// "until-note NAME [S]": steps frames until a notification NAME is sent
// (S seconds at most, default 60, on the clock and in game time both: see
// ScriptRunner::StepUntil). Each until-note takes one sending of its
// name, in order: the first waits for the first NAME of the run, the second
// for the second, so a NAME sent before the step still counts.
// "skip-notes NAME": every NAME sent so far counts as taken, so the next
// until-note NAME waits for one sent after this step (a note that many
// screens send, such as the loading indicator's end).
void AddNoteSteps(Engine::ScriptRunner& aRunner, Mvc::Facade& aFacade);

// "state STATE[/SUB] [S]" (developers): asks for that application state as a
// screen would, then steps frames until it is the current one (S seconds at
// most as until-note counts them, default 60; SUB defaults to "default"). A
// refused or redirected request fails the step with the state reached.
void AddStateStep(Engine::ScriptRunner& aRunner, Mvc::Facade& aFacade);

// "browse [S]" (developers): what a browser would do with the last address
// the app opened (a headless run writes it down instead): a GET, and each
// redirect followed, within S seconds (default 30). Loopback addresses only:
// the sign-in page of the identity-provider stand-in, whose auto-approve
// then hands the app its reply. Fails without an address, for another host,
// and for an answer other than 2xx at the end of the redirects.
void AddBrowseStep(Engine::ScriptRunner& aRunner);

// The body "send" gives a notification for the text after its name; false
// with the reason when a record's JSON does not fit it.
bool BodyFor(const std::string& aName, const std::string& aText, Mvc::Body& aBody, std::string& aError);
// The untyped reading of a body text.
Mvc::Body BodyOf(const std::string& aText);
// The notes whose body "send" builds from JSON:
//   CoreNotes.PlaySound, Bikeloft.CrossfadeSound   {"sndName", "random", "channel", "group", "channelLevel"} or "NAME"
//   CoreNotes.RequestAudioFileState                {"name", "state": "PLAY"|2, "progress"}
//   Bikeloft.RequestChangeSegment                  "Vintaro", "VINTARO" or 0
//   Bikeloft.RequestApplicationStateChange         "State/SubState" or {"state", "subState"}
//   Bikeloft.ReqMenuStateChange                    "Open", "Close" or 0..7
//   Bikeloft.ConfigRequestSave                     0..5 or "GARAGE", "SHARE", ... (the current configuration)
//   Bikeloft.DeviceAuthorizationReceived           {"userCode", "verificationUrl"}
std::vector<std::string> TypedBodyNames();

} // namespace ConsumerScript
