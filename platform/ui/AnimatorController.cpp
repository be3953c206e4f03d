/*
 * Builds animator controllers from JSON and finds their states and clips by name. Load returns a
 * controller still in use for the same path, or fetches the JSON asset and passes it to FromJson.
 * FromJson reads parameters, clips, states, transitions and then the default state; the order
 * matters, since states are checked against the stored clips, and transitions against the stored
 * states. A failed check ends the parse with a message and a null result, so callers never receive
 * a half-built controller. AnimationCurve::Evaluate samples the parsed keys and relies on the
 * sorting done while a clip is read.
 */
#include "platform/ui/AnimatorController.h"

#include "platform/content/JsonAsset.h"
#include "platform/content/Resources.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace UI {

namespace {

// Returns false in every case, so a bool parser can report and leave in one statement. With a null
// aError the message is dropped.
bool Fail(std::string* aError, const std::string& aMessage)
{
    if (aError) {
        *aError = aMessage;
    }
    return false;
}

// The match is exact and case-sensitive; for unknown text aType keeps its earlier value.
bool ParseType(const std::string& aText, AnimatorParameterType& aType)
{
    if (aText == "bool") {
        aType = AnimatorParameterType::Bool;
    } else if (aText == "int") {
        aType = AnimatorParameterType::Int;
    } else if (aText == "float") {
        aType = AnimatorParameterType::Float;
    } else if (aText == "trigger") {
        aType = AnimatorParameterType::Trigger;
    } else {
        return false;
    }
    return true;
}

bool ParseMode(const std::string& aText, ConditionMode& aMode)
{
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"if", ConditionMode::If},     {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual},
    };
    for (const auto& [name, mode] : modes) {
        if (aText == name) {
            aMode = mode;
            return true;
        }
    }
    return false;
}

// A missing key and a value of the wrong type are treated alike: "speed": "2" is a string, so it
// yields the default.
float NumberOr(const nlohmann::json& aJson, const char* aKey, float aDefault)
{
    auto it = aJson.find(aKey);
    return it != aJson.end() && it->is_number() ? it->get<float>() : aDefault;
}

std::string TextOr(const nlohmann::json& aJson, const char* aKey, const std::string& aDefault = {})
{
    auto it = aJson.find(aKey);
    return it != aJson.end() && it->is_string() ? it->get<std::string>() : aDefault;
}

// On failure aClip may already be partly filled, so the caller has to discard it, as FromJson
// does.
bool ParseClip(const nlohmann::json& aJson, AnimationClip& aClip, std::string* aError)
{
    aClip.name = TextOr(aJson, "name");
    if (aClip.name.empty()) {
        return Fail(aError, "clip without a name");
    }
    aClip.loop = aJson.value("loop", false);
    // Latest key or event time seen so far; it becomes the clip's length when the JSON gives none.
    float last = 0.0f;
    for (const auto& curveJson : aJson.value("curves", nlohmann::json::array())) {
        AnimationCurve curve;
        curve.path = TextOr(curveJson, "path");
        curve.property = TextOr(curveJson, "property");
        if (curve.property.empty()) {
            return Fail(aError, "curve without a property in clip " + aClip.name);
        }
        for (const auto& key : curveJson.value("keys", nlohmann::json::array())) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                return Fail(aError, "curve key is not [time, value] in clip " + aClip.name);
            }
            curve.keys.push_back({key[0].get<float>(), key[1].get<float>()});
        }
        // Evaluate searches the keys by time, and back() below must be the latest one. The stable
        // sort keeps keys with equal times in file order, which allows a step: with [0, 0], [1,
        // 0], [1, 5], [2, 5] the curve stays at 0 until time 1 and is 5 from there on.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        if (!curve.keys.empty()) {
            last = std::max(last, curve.keys.back().time);
        }
        aClip.curves.push_back(std::move(curve));
    }
    for (const auto& eventJson : aJson.value("events", nlohmann::json::array())) {
        AnimationEvent event;
        event.time = NumberOr(eventJson, "time", 0.0f);
        event.function = TextOr(eventJson, "function");
        event.stringParameter = TextOr(eventJson, "string");
        event.floatParameter = NumberOr(eventJson, "float", 0.0f);
        // The number passes through float and the cast drops the fraction, so 2.9 becomes 2.
        event.intParameter = static_cast<int>(NumberOr(eventJson, "int", 0.0f));
        if (event.function.empty()) {
            return Fail(aError, "event without a function in clip " + aClip.name);
        }
        last = std::max(last, event.time);
        aClip.events.push_back(std::move(event));
    }
    // Events sharing a time keep their file order.
    std::stable_sort(aClip.events.begin(), aClip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    // An explicit length wins even if keys or events lie beyond it, and a negative one becomes 0.
    // Without it, keys ending at 0.35 and an event at 0.5 give a length of 0.5.
    aClip.length = std::max(0.0f, NumberOr(aJson, "length", last));
    return true;
}

} // namespace

// Interpolates linearly between the two keys around aTime and holds the first or last value
// outside their range. A curve without keys gives 0.
float AnimationCurve::Evaluate(float aTime) const
{
    if (keys.empty()) {
        return 0.0f;
    }
    if (aTime <= keys.front().time) {
        return keys.front().value;
    }
    if (aTime >= keys.back().time) {
        return keys.back().value;
    }
    // The early returns leave only times strictly between the first and last key. The first key
    // later than aTime therefore exists and is not the first element, so stepping back one is
    // valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), aTime, [](float t, const Key& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0.0f) {
        return next->value;
    }
    // With keys (0, 0) and (0.35, 1), time 0.07 is a fifth of the span and gives 0.2.
    return prev->value + (next->value - prev->value) * ((aTime - prev->time) / span);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& aJson, std::string* aError)
{
    if (!aJson.is_object()) {
        Fail(aError, "animator controller is not a JSON object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    for (const auto& parameterJson : aJson.value("parameters", nlohmann::json::array())) {
        AnimatorParameter parameter;
        parameter.name = TextOr(parameterJson, "name");
        // A parameter without a type is a bool, while an unknown type rejects the whole
        // controller.
        if (parameter.name.empty() || !ParseType(TextOr(parameterJson, "type", "bool"), parameter.type)) {
            Fail(aError, "bad parameter " + parameterJson.dump());
            return nullptr;
        }
        auto value = parameterJson.find("default");
        if (value != parameterJson.end()) {
            // Every type stores its default as a float: true becomes 1, numbers stay as they are,
            // and anything else, such as a string or null, becomes 0.
            parameter.defaultValue = value->is_boolean()  ? (value->get<bool>() ? 1.0f : 0.0f)
                                     : value->is_number() ? value->get<float>()
                                                          : 0.0f;
        }
        controller->_parameters.push_back(std::move(parameter));
    }
    for (const auto& clipJson : aJson.value("clips", nlohmann::json::array())) {
        AnimationClip clip;
        if (!ParseClip(clipJson, clip, aError)) {
            return nullptr;
        }
        controller->_clips.push_back(std::move(clip));
    }
    for (const auto& stateJson : aJson.value("states", nlohmann::json::array())) {
        AnimatorState state;
        state.name = TextOr(stateJson, "name");
        state.clip = TextOr(stateJson, "clip");
        state.speed = NumberOr(stateJson, "speed", 1.0f);
        if (state.name.empty()) {
            Fail(aError, "state without a name");
            return nullptr;
        }
        // An empty clip name is allowed and skips the check. Any other name must belong to a clip
        // stored by the loop above.
        if (!state.clip.empty() && !controller->FindClip(state.clip)) {
            Fail(aError, "state " + state.name + " names the unknown clip " + state.clip);
            return nullptr;
        }
        controller->_states.push_back(std::move(state));
    }
    for (const auto& transitionJson : aJson.value("transitions", nlohmann::json::array())) {
        AnimatorTransition transition;
        transition.from = TextOr(transitionJson, "from");
        // "Any" and an absent "from" both end up as an empty string, so a state that is itself
        // named "Any" cannot be singled out as a source.
        if (transition.from == "Any") {
            transition.from.clear();
        }
        transition.to = TextOr(transitionJson, "to");
        transition.hasExitTime = transitionJson.value("hasExitTime", false);
        transition.exitTime = NumberOr(transitionJson, "exitTime", 1.0f);
        // A missing "to" fails here as well: it reads as an empty name, and no stored state has
        // one.
        if (!controller->FindState(transition.to) ||
            (!transition.from.empty() && !controller->FindState(transition.from))) {
            Fail(aError, "transition between unknown states " + transitionJson.dump());
            return nullptr;
        }
        for (const auto& conditionJson : transitionJson.value("conditions", nlohmann::json::array())) {
            AnimatorCondition condition;
            condition.parameter = TextOr(conditionJson, "parameter");
            condition.threshold = NumberOr(conditionJson, "threshold", 0.0f);
            if (!ParseMode(TextOr(conditionJson, "mode", "if"), condition.mode)) {
                Fail(aError, "bad condition mode " + conditionJson.dump());
                return nullptr;
            }
            transition.conditions.push_back(std::move(condition));
        }
        controller->_transitions.push_back(std::move(transition));
    }
    controller->_defaultState = TextOr(aJson, "defaultState");
    // Without an explicit default the first state in the file is used. A controller with no states
    // and no default is still valid and keeps an empty default name.
    if (controller->_defaultState.empty() && !controller->_states.empty()) {
        controller->_defaultState = controller->_states.front().name;
    }
    if (!controller->_defaultState.empty() && !controller->FindState(controller->_defaultState)) {
        Fail(aError, "unknown default state " + controller->_defaultState);
        return nullptr;
    }
    return controller;
}

// Users of the same path share one controller for as long as somebody holds it. The cache keeps
// weak pointers, so it does not prolong a controller's life; after the last owner lets go, the
// next call parses again. Failures are not cached, so each later call tries and logs anew.
std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& aPath)
{
    static std::map<std::string, std::weak_ptr<AnimatorController>> cache;
    if (auto it = cache.find(aPath); it != cache.end()) {
        if (auto controller = it->second.lock()) {
            return controller;
        }
    }
    auto json = Engine::Resources::Load<Engine::JsonAsset>(aPath);
    if (!json) {
        Engine::Log::Error("Animator controller \"" + aPath + "\" not found");
        return nullptr;
    }
    std::string error;
    auto controller = FromJson(json->GetJson(), &error);
    if (!controller) {
        Engine::Log::Error("Animator controller \"" + aPath + "\": " + error);
        return nullptr;
    }
    cache[aPath] = controller;
    return controller;
}

// With duplicate names the first one in the file is found. The pointer refers to an element of the
// controller's own vector, so it must not outlive the controller or be kept while states are still
// being added.
const AnimatorState* AnimatorController::FindState(const std::string& aName) const
{
    auto it = std::find_if(_states.begin(), _states.end(), [&](const AnimatorState& s) { return s.name == aName; });
    return it == _states.end() ? nullptr : &*it;
}

const AnimationClip* AnimatorController::FindClip(const std::string& aName) const
{
    auto it = std::find_if(_clips.begin(), _clips.end(), [&](const AnimationClip& c) { return c.name == aName; });
    return it == _clips.end() ? nullptr : &*it;
}

} // namespace UI
