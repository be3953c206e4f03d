/*
 * Turns the words of a script line into notifications, deep links and waits against the running
 * app. A body text goes from the send step to BodyFor, which picks a reader by notification name
 * or falls back to the untyped BodyOf. A reader fills the body and returns true, or fills the
 * error text and returns false, and the steps report their failures in the same way. After acting,
 * the steps that send, link or browse run frames, so that the app can respond before the next
 * line.
 */
#include "src/app/ConsumerScript.h"

#include "src/shell/campaign/DeepLinkService.h"

#include "src/app/StateReport.h"
#include "src/shell/login/DeviceAuthorizationResponseParams.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/CompareParams.h"
#include "src/browsing/CompareProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/Segments.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/AudioFileParams.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/system/UrlOpener.h"

#include "platform/engine/JsonLimited.h"
#include "platform/mvc/Body.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/net/BrowserFetch.h"
#include "platform/net/Url.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>

namespace ConsumerScript {

// The lambdas hold the facade by reference, so it has to outlive the hooks.
Engine::ScriptRunner::Hooks Hooks(Mvc::Facade& aFacade)
{
    Engine::ScriptRunner::Hooks hooks;
    hooks.State = [&aFacade] { return StateReport::CurrentState(aFacade); };
    hooks.Dump = [&aFacade](nlohmann::json& aDump) {
        std::string error;
        // The report comes as JSON text and is parsed again, so that it nests in the dump as a
        // structure and not as one long string.
        aDump["application"] =
            Engine::ReadJsonLimited(StateReport::ToJson(aFacade), Engine::JsonKind::Document, "state report", &error);
    };
    return hooks;
}

namespace {

using Reader = std::function<bool(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)>;

// A missing key and a value of another type both give the default, so {"channel": 5} reads as if
// no channel were named. A text that is present but empty is returned as it is; callers that need
// a name test for that themselves.
std::string Text(const nlohmann::json& aObject, const char* aKey, const std::string& aDefault = "")
{
    const auto it = aObject.find(aKey);
    return it != aObject.end() && it->is_string() ? it->get<std::string>() : aDefault;
}

// The result is false whatever the text, so that a reader can give its reason and leave in one
// statement.
bool Fail(std::string& aError, const std::string& aWhat)
{
    aError = aWhat;
    return false;
}

// A bare name and an object holding just "sndName" give the same record: not random, no channel or
// group, level -1. The optional fields are lenient, since one of the wrong type takes its default
// and does not fail the read; only the name is required.
bool ReadSound(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)
{
    if (aValue.is_string()) {
        aBody = std::make_shared<SoundPlayParams>(aValue.get<std::string>(), false, "", "", -1.0f);
        return true;
    }
    if (!aValue.is_object() || Text(aValue, "sndName").empty()) {
        return Fail(aError, "a sound wants \"NAME\" or {\"sndName\": ...}");
    }
    const auto level = aValue.find("channelLevel");
    const auto random = aValue.find("random");
    aBody = std::make_shared<SoundPlayParams>(
        Text(aValue, "sndName"), random != aValue.end() && random->is_boolean() && random->get<bool>(),
        Text(aValue, "channel"), Text(aValue, "group"),
        level != aValue.end() && level->is_number() ? level->get<float>() : -1.0f);
    return true;
}

// Name and state are required, while a progress that is missing or not a number becomes 0. The
// state may be a name from the table or the enumeration's number.
bool ReadAudioFile(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)
{
    static const std::map<std::string, AudioFileState> states = {
        {"NONE", AudioFileState::NONE},       {"READY", AudioFileState::READY},
        {"PLAY", AudioFileState::PLAY},       {"PLAYING", AudioFileState::PLAYING},
        {"UNPAUSE", AudioFileState::UNPAUSE}, {"PAUSE", AudioFileState::PAUSE},
        {"PAUSED", AudioFileState::PAUSED},   {"STOP", AudioFileState::STOP},
        {"STOPPED", AudioFileState::STOPPED}, {"ENDED", AudioFileState::ENDED},
        {"MUTED", AudioFileState::MUTED}};
    if (!aValue.is_object() || Text(aValue, "name").empty() || !aValue.contains("state")) {
        return Fail(aError, "a sound file wants {\"name\": ..., \"state\": ...}");
    }
    // Reading a missing key through a const JSON value is undefined, so this line relies on the
    // contains("state") test above.
    const nlohmann::json& state = aValue["state"];
    std::optional<AudioFileState> read;
    if (state.is_string()) {
        if (const auto it = states.find(state.get<std::string>()); it != states.end()) {
            read = it->second;
        }
    } else if (state.is_number_integer() && state.get<int>() >= 0 && state.get<int>() <= 10) {
        // The cast checks nothing itself. The bounds 0 to 10 match the eleven names in the table,
        // and both have to follow the enumeration if it grows.
        read = static_cast<AudioFileState>(state.get<int>());
    }
    if (!read) {
        // dump() keeps the JSON quotes, so the message tells the number 12 from the text "12".
        return Fail(aError, "no sound file state is named " + state.dump());
    }
    const auto progress = aValue.find("progress");
    aBody = std::make_shared<AudioFileParams>(
        Text(aValue, "name"), *read, progress != aValue.end() && progress->is_number() ? progress->get<float>() : 0.0f);
    return true;
}

// NONE does double duty: it is the upper bound for numbers and loops, and the mark for "nothing
// matched yet". It therefore has to stay behind the real segments in the enumeration, and it
// cannot be asked for itself.
bool ReadSegment(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)
{
    Segments segment = Segments::NONE;
    if (aValue.is_number_integer() && aValue.get<int>() >= 0 && aValue.get<int>() < static_cast<int>(Segments::NONE)) {
        segment = static_cast<Segments>(aValue.get<int>());
    } else if (aValue.is_string()) {
        const std::string name = aValue.get<std::string>();
        segment = SegmentTables::EnumByName(name);
        // The condition looks at segment first, so a hit by EnumByName skips the loop and a hit
        // inside ends it. Only the table's name is put in capitals, not the input: "VINTARO"
        // matches the entry "Vintaro" here, "vintaro" does not.
        for (int i = 0; segment == Segments::NONE && i < static_cast<int>(Segments::NONE); ++i) {
            // The enumeration's own spelling, "VINTARO".
            std::string upper = SegmentTables::NameByEnum(static_cast<Segments>(i));
            for (char& c : upper) {
                // Shifts a to z alone, 'v' - 'a' + 'A' giving 'V'. Other bytes stay as they are,
                // and the locale plays no part.
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            }
            if (upper == name) {
                segment = static_cast<Segments>(i);
            }
        }
    }
    if (segment == Segments::NONE) {
        return Fail(aError, "no segment is named " + aValue.dump());
    }
    // The body holds the enumeration value itself, not a shared pointer as with the record
    // readers, so it has to be taken out as Segments.
    aBody = segment;
    return true;
}

// The text is cut at its first slash: "A/B/C" gives state "A" and sub-state "B/C", and "A" alone
// gives "A" with "default". "A/" is refused because its sub-state is empty. A value that is
// neither text nor object leaves the state empty and is refused by the same test. The state step
// calls this too, so both steps accept the same spelling.
bool ReadState(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)
{
    std::string state;
    std::string subState = "default";
    if (aValue.is_string()) {
        const std::string text = aValue.get<std::string>();
        const std::size_t slash = text.find('/');
        state = text.substr(0, slash);
        if (slash != std::string::npos) {
            subState = text.substr(slash + 1);
        }
    } else if (aValue.is_object()) {
        state = Text(aValue, "state");
        // subState still holds "default" here and is passed as the fallback, so an object without
        // the key reads like a text without a slash.
        subState = Text(aValue, "subState", subState);
    }
    if (state.empty() || subState.empty()) {
        return Fail(aError, "a state wants \"STATE[/SUB]\" or {\"state\": ..., \"subState\": ...}");
    }
    aBody = std::make_shared<Bikeloft::AppStateVO>(state, subState);
    return true;
}

// Tries each value from 0 up to Close against the number or the exact name, so Close has to remain
// the last menu state; one placed behind it could not be reached.
bool ReadMenuState(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)
{
    for (int i = 0; i <= static_cast<int>(MenuState::Close); ++i) {
        const auto state = static_cast<MenuState>(i);
        if ((aValue.is_number_integer() && aValue.get<int>() == i) ||
            (aValue.is_string() && aValue.get<std::string>() == MenuStates::Name(state))) {
            aBody = state;
            return true;
        }
    }
    return Fail(aError, "no menu state is named " + aValue.dump());
}

// A save as the main screen's buttons ask for it: the configurator's current
// configuration in the current segment, with the action by number or name.
bool ReadSave(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)
{
    using Action = SaveConfigurationParams::SAVE_ACTION;
    static const std::map<std::string, Action> actions = {
        {"GARAGE", Action::SAVE_CONFIG_FOR_GARAGE},
        {"SHARE", Action::SAVE_CONFIG_FOR_SHARE},
        {"MAIL", Action::SAVE_CONFIG_FOR_MAIL},
        {"MAIL_BACK", Action::SAVE_CONFIG_FOR_MAIL_BACK},
        {"TRANSFER_CODE", Action::SAVE_CONFIG_FOR_TRANSFER_CODE},
        {"CONTACT_A_DEALER", Action::SAVE_CONFIG_FOR_CONTACT_A_DEALER}};
    std::optional<Action> action;
    // The bounds match the six actions of the table, so a new action needs an entry there, a
    // higher limit here and a longer error text below.
    if (aValue.is_number_integer() && aValue.get<int>() >= 0 && aValue.get<int>() <= 5) {
        action = static_cast<Action>(aValue.get<int>());
    } else if (aValue.is_string()) {
        if (const auto it = actions.find(aValue.get<std::string>()); it != actions.end()) {
            action = it->second;
        }
    }
    if (!action) {
        return Fail(aError, "a save wants an action 0..5 or GARAGE, SHARE, MAIL, MAIL_BACK, TRANSFER_CODE, "
                            "CONTACT_A_DEALER, not " +
                                aValue.dump());
    }
    // A missing facade or catalogue does not fail the read: the request is then built with
    // Segments::NONE. This differs from CompareSide, which gives up without a catalogue.
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    const auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    aBody = std::make_shared<SaveConfigurationParams>(
        nullptr, catalogue ? catalogue->GetCurrentSegmentByEnum() : Segments::NONE, nullptr, nullptr, *action);
    return true;
}

// One side of a comparison: a slot number takes that slot's stored
// configuration of the current segment, a model code the catalogue model.
std::shared_ptr<ModelConfigVO> CompareSide(const nlohmann::json& aValue)
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    const auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    // Both forms depend on the catalogue, the slot for its current segment and the code for its
    // list of models.
    if (!catalogue) {
        return nullptr;
    }
    if (aValue.is_number_integer()) {
        const auto* profile = facade->Retrieve<UserProfileProxy>();
        const int slot = aValue.get<int>();
        // The slot is checked before anything is loaded, so valid ones run from 0 to MAX_CONFIGS -
        // 1. A slot out of range and a missing profile end in null, like a load that yields
        // nothing.
        auto config = profile && slot >= 0 && slot < UserProfileProxy::MAX_CONFIGS
                          ? profile->LoadConfigurationFromFile(slot, catalogue->GetCurrentSegmentByEnum())
                          : nullptr;
        if (config) {
            config->index = slot;
        }
        return config;
    }
    if (aValue.is_string()) {
        // The first model with exactly this code wins. The list may hold null entries, which are
        // passed over.
        for (const std::shared_ptr<ModelVO>& model : catalogue->GetModels(false)) {
            if (model && model->Code == aValue.get<std::string>()) {
                return Bikeloft::CompareProxy::CreateModelConfig(model);
            }
        }
    }
    // Reached for an unknown code and for a value that is neither an integer nor a text.
    return nullptr;
}

// A comparison as the picker hands it over: {"left": 0, "right": "VN900", "back": "BikeOverview"}.
bool ReadCompare(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)
{
    // A value that is no object, or lacks the key, gives null just as an unknown slot or code
    // does, so the single test below covers every way a side can be missing.
    const auto side = [&aValue](const char* aKey) {
        return aValue.is_object() && aValue.contains(aKey) ? CompareSide(aValue[aKey]) : nullptr;
    };
    auto params = std::make_shared<CompareParams>();
    params->LeftBike = side("left");
    params->RightBike = side("right");
    if (!params->LeftBike || !params->RightBike) {
        return Fail(aError, "a comparison wants {\"left\": SLOT|CODE, \"right\": SLOT|CODE[, \"back\": STATE]} "
                            "of the current segment, not " +
                                aValue.dump());
    }
    params->Side = CompareSides::Both;
    params->GoBackToState = aValue.is_object() ? Text(aValue, "back", "Bikeloft") : "Bikeloft";
    aBody = params;
    return true;
}

// What a device sign-in would show: both texts are wanted.
bool ReadDeviceAuthorization(const nlohmann::json& aValue, Mvc::Body& aBody, std::string& aError)
{
    // Gives an optional where Text() would give a default, so that an empty string counts as
    // supplied and only a missing key or another type fails.
    const auto text = [&aValue](const char* aKey) {
        const auto it = aValue.is_object() ? aValue.find(aKey) : aValue.end();
        return it != aValue.end() && it->is_string() ? std::optional<std::string>(it->get<std::string>())
                                                     : std::nullopt;
    };
    const std::optional<std::string> userCode = text("userCode");
    const std::optional<std::string> url = text("verificationUrl");
    if (!userCode || !url) {
        return Fail(aError, "a device answer wants {\"userCode\": TEXT, \"verificationUrl\": TEXT}");
    }
    auto params = std::make_shared<DeviceAuthorizationResponseParams>();
    params->userCode = *userCode;
    params->verificationUrl = *url;
    aBody = params;
    return true;
}

// The one table behind both BodyFor and TypedBodyNames: a notification with a record body needs a
// reader and an entry here, and is then known to both. It is built on the first call, so the
// notifications' names are read then and not during static initialisation, whose order across
// source files is not fixed.
const std::map<std::string, Reader>& Readers()
{
    static const std::map<std::string, Reader> readers = {
        {CoreNotes::PLAY_SOUND.GetName(), &ReadSound},
        {ApplicationNotes::CROSSFADE_SOUND.GetName(), &ReadSound},
        {CoreNotes::REQUEST_AUDIO_FILE_STATE.GetName(), &ReadAudioFile},
        {BikeloftNotes::REQUEST_CHANGE_SEGMENT.GetName(), &ReadSegment},
        {BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName(), &ReadState},
        {BikeloftNotes::REQUEST_MENU_STATE_CHANGE.GetName(), &ReadMenuState},
        {BikeloftNotes::CONFIG_REQUEST_SAVE.GetName(), &ReadSave},
        {BikeloftNotes::COMPARE_REQUEST.GetName(), &ReadCompare},
        {BikeloftNotes::DEVICE_AUTHORIZATION_RECEIVED.GetName(), &ReadDeviceAuthorization},
    };
    return readers;
}

} // namespace

// The table is a std::map, so the names come out sorted and not in the order they are written
// there.
std::vector<std::string> TypedBodyNames()
{
    std::vector<std::string> names;
    for (const auto& [name, reader] : Readers()) {
        names.push_back(name);
    }
    return names;
}

// A name without a reader goes to BodyOf and cannot fail here, whatever the text. With a reader,
// the text is parsed first and the reader judges the outcome.
bool BodyFor(const std::string& aName, const std::string& aText, Mvc::Body& aBody, std::string& aError)
{
    const auto reader = Readers().find(aName);
    if (reader == Readers().end()) {
        aBody = BodyOf(aText);
        return true;
    }
    // The parser's reason stays in this local and is dropped, because text that is not JSON is no
    // error at this point. The reason a script sees comes from the reader.
    std::string error;
    nlohmann::json value = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "send body", &error);
    if (value.is_discarded()) {
        // A bare word stands for a text: PlaySound CONFIGURATOR_GENERIC.
        value = aText;
    }
    // The segment Vintaro typed without quotes is not JSON, so it arrives as a string and is
    // looked up by name, while 0 parses as an integer and takes the numeric branch.
    return reader->second(value, aBody, aError);
}

// The tests run from narrow to wide, and the type chosen here is the one a receiver has to ask the
// body for.
Mvc::Body BodyOf(const std::string& aText)
{
    // No text gives a body without a value, which is not the same as the body holding an empty
    // string that "" in quotes produces.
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
    // Has to come before is_number, which is true for integers as well: otherwise 3 would be sent
    // as the float 3.0.
    if (value.is_number_integer()) {
        return Mvc::Body(value.get<int>());
    }
    if (value.is_number()) {
        return Mvc::Body(value.get<float>());
    }
    if (value.is_string()) {
        return Mvc::Body(value.get<std::string>());
    }
    // all_of holds for an empty array, so [] becomes an empty list of strings. A mixed array such
    // as ["a", 1] falls through and stays JSON, as objects and null do.
    if (value.is_array() &&
        std::all_of(value.begin(), value.end(), [](const auto& aItem) { return aItem.is_string(); })) {
        return Mvc::Body(value.get<std::vector<std::string>>());
    }
    return Mvc::Body(value);
}

// Counting starts with this call, so it has to be made before the first notification a script may
// want to wait for.
void AddNoteSteps(Engine::ScriptRunner& aRunner, Mvc::Facade& aFacade)
{
    struct Counts {
        std::map<std::string, int> sent;
        std::map<std::string, int> taken;
    };
    // Shared by the listener and both steps, which go on using the counters after this function
    // has returned; each holds its own reference to keep them alive.
    auto counts = std::make_shared<Counts>();
    aFacade.AddSendListener([counts](const Mvc::Notification& aNote) { ++counts->sent[aNote.GetName()]; });
    aRunner.AddStep("until-note", [counts](Engine::ScriptRunner& aScript, const Engine::ScriptRunner::Line& aLine,
                                           std::string& aError) {
        if (aLine.words.empty() || aLine.words.size() > 2) {
            aError = "\"until-note\" takes NAME [S]";
            return false;
        }
        const std::string& name = aLine.words[0];
        double seconds = 60.0;
        if (aLine.words.size() == 2) {
            char* end = nullptr;
            seconds = std::strtod(aLine.words[1].c_str(), &end);
            // strtod leaves end at the start when it finds no number, and on the first unread
            // character otherwise, so "abc" and "5s" are both refused. The last test is written as
            // a negation because strtod also accepts "nan": no comparison with NaN is true, so
            // seconds < 0 would let it pass.
            if (end == aLine.words[1].c_str() || *end != '\0' || !(seconds >= 0)) {
                aError = "\"" + aLine.words[1] + "\" is not a number of seconds";
                return false;
            }
        }
        // With 2 sent and 1 taken the condition already holds, and the step ends with 2 taken; the
        // next one for that name then waits for a third sending.
        if (!aScript.StepUntil([&] { return counts->sent[name] > counts->taken[name]; }, seconds)) {
            aError = "no " + name + " after " + (aLine.words.size() == 2 ? aLine.words[1] : std::string("60")) +
                     " s (in " + aScript.GetState() + ")";
            return false;
        }
        // Takes a single sending even if several arrived during the wait, which leaves the others
        // for later steps.
        ++counts->taken[name];
        return true;
    });
    aRunner.AddStep("skip-notes",
                    [counts](Engine::ScriptRunner&, const Engine::ScriptRunner::Line& aLine, std::string& aError) {
                        if (aLine.words.size() != 1) {
                            aError = "\"skip-notes\" takes NAME";
                            return false;
                        }
                        // With 5 sent and 2 taken this sets taken to 5. A name not seen so far
                        // gets 0 in both maps through operator[], so skipping it is allowed and
                        // changes nothing.
                        counts->taken[aLine.words[0]] = counts->sent[aLine.words[0]];
                        return true;
                    });
}

// The step keeps a reference to the facade, which therefore has to live as long as the runner can
// run it.
void AddSendStep(Engine::ScriptRunner& aRunner, Mvc::Facade& aFacade)
{
    aRunner.AddStep("send", [&aFacade](Engine::ScriptRunner& aScript, const Engine::ScriptRunner::Line& aLine,
                                       std::string& aError) {
        if (aLine.words.empty()) {
            aError = "\"send\" needs a notification name";
            return false;
        }
        const std::string& name = aLine.words[0];
        // Relies on rest beginning with the name. After the 19 characters of CoreNotes.PlaySound
        // the search starts at index 19, passes the blank and finds the body at 20. Cutting it
        // from rest and not from the split words keeps the blanks inside JSON or plain text.
        const std::size_t bodyStart = aLine.rest.find_first_not_of(" \t", name.size());
        const std::string body = bodyStart == std::string::npos ? "" : aLine.rest.substr(bodyStart);
        Mvc::Body typed;
        // The reason is already in aError, and nothing has been sent.
        if (!BodyFor(name, body, typed, aError)) {
            return false;
        }
        aFacade.SendNotification(name, typed);
        aScript.StepFrames(1);
        return true;
    });
}

void AddStateStep(Engine::ScriptRunner& aRunner, Mvc::Facade& aFacade)
{
    aRunner.AddStep("state", [&aFacade](Engine::ScriptRunner& aScript, const Engine::ScriptRunner::Line& aLine,
                                        std::string& aError) {
        if (aLine.words.empty() || aLine.words.size() > 2) {
            aError = "\"state\" takes STATE[/SUB] [S]";
            return false;
        }
        Mvc::Body body;
        // The word is wrapped as a JSON string and not parsed, so a state whose name looks like a
        // number is still read as text.
        if (!ReadState(nlohmann::json(aLine.words[0]), body, aError)) {
            return false;
        }
        double seconds = 60.0;
        if (aLine.words.size() == 2) {
            const std::optional<double> value = Engine::ScriptRunner::ParseNumber(aLine.words[1]);
            if (!value || *value < 0) {
                aError = "\"" + aLine.words[1] + "\" is not a number of seconds";
                return false;
            }
            seconds = *value;
        }
        // As has to name the exact type ReadState stored. The reference points into body, which
        // stays in scope until the step ends.
        const auto& wanted = *body.As<std::shared_ptr<Bikeloft::AppStateVO>>();
        // The whole text is compared, so asking for "Bikeloft" waits for "Bikeloft/default";
        // arriving in the right state but another sub-state runs into the time limit.
        const std::string target = wanted->State + "/" + wanted->SubState;
        aFacade.SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, wanted);
        if (!aScript.StepUntil([&] { return aScript.GetState() == target; }, seconds)) {
            aError = "asked for " + target + ", still in " + aScript.GetState() + " after " +
                     (aLine.words.size() == 2 ? aLine.words[1] : std::string("60")) + " s";
            return false;
        }
        return true;
    });
}

// Needs no facade, since the link goes to the process-wide DeepLinkService.
void AddLinkStep(Engine::ScriptRunner& aRunner)
{
    aRunner.AddStep("link",
                    [](Engine::ScriptRunner& aScript, const Engine::ScriptRunner::Line& aLine, std::string& aError) {
                        if (aLine.words.size() != 1) {
                            aError = "\"link\" needs one URL";
                            return false;
                        }
                        // The check writes its reason into aError, and the prefix is then put in
                        // front of it. Receive is reached only by a link that passed.
                        if (!DeepLinkService::IsAcceptable(aLine.words[0], &aError)) {
                            aError = "the link is refused: " + aError;
                            return false;
                        }
                        DeepLinkService::Instance().Receive(aLine.words[0]);
                        aScript.StepFrames(1);
                        return true;
                    });
}

void AddBrowseStep(Engine::ScriptRunner& aRunner)
{
    aRunner.AddStep(
        "browse", [](Engine::ScriptRunner& aScript, const Engine::ScriptRunner::Line& aLine, std::string& aError) {
            if (aLine.words.size() > 1) {
                aError = "\"browse\" takes [S]";
                return false;
            }
            double seconds = 30.0;
            if (aLine.words.size() == 1) {
                const std::optional<double> value = Engine::ScriptRunner::ParseNumber(aLine.words[0]);
                // Zero is refused here, unlike in the state step, because the number also becomes
                // the time limit of the fetch.
                if (!value || *value <= 0) {
                    aError = "\"" + aLine.words[0] + "\" is not a number of seconds";
                    return false;
                }
                seconds = *value;
            }
            const std::optional<std::string> address = UrlOpener::LastOpened();
            // An address is parsed only if there is one, so "nothing opened" and "cannot be
            // parsed" end in the same error.
            const auto url = address ? Net::ParseUrl(*address) : std::nullopt;
            if (!url) {
                aError = "the app has opened no address to browse";
                return false;
            }
            // Both conditions have to hold: https is turned down even on a loopback host.
            if (url->Scheme != "http" || !Net::IsLoopbackHost(url->Host)) {
                aError = "only loopback http addresses are browsed, not " + url->Scheme + "://" + url->Host;
                return false;
            }
            // Converted by way of milliseconds so that fractions survive: 2.5 s becomes 2500 ms.
            const auto limit = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
            // The app answers the last hop (its loopback reply) on its own thread; frames go
            // on meanwhile so the reply is taken on the main thread.
            auto fetch =
                std::async(std::launch::async, [page = *address, limit] { return Net::FetchAsBrowser(page, limit); });
            // Asks the future with a wait of zero, so the frames are not held up. The extra 5 s
            // let the fetch reach its own limit first: by default it has 30 s and the stepping 35
            // s.
            aScript.StepUntil([&] { return fetch.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                              seconds + 5.0);
            // get() waits for the fetch if the stepping ended before it, so its outcome decides
            // the step whatever StepUntil returned. A fetch without a result counts as code 0,
            // which fails the test for 200 to 299.
            const std::unique_ptr<Net::WebRequest> last = fetch.get();
            const long code = last ? last->GetResponseCode() : 0;
            if (code < 200 || code >= 300) {
                aError = "the page answered " + std::to_string(code) + " at the end of its redirects";
                return false;
            }
            aScript.StepFrames(1);
            return true;
        });
}

} // namespace ConsumerScript
