#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace UI {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f; // bools and triggers: 0 or 1
};

// One animated value: a property of a component on the object at `path`
// (relative to the animator's object; empty for itself).
struct AnimationCurve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    std::string path;
    std::string property;  // "CanvasGroup.alpha", "RectTransform.anchoredPosition.x", ...
    std::vector<Key> keys; // sorted by time
    float Evaluate(float aTime) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events; // sorted by time
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
};

struct AnimatorState {
    std::string name;
    std::string clip; // may be empty: a state that holds nothing
    float speed = 1.0f;
};

// The state machine an Animator runs, read from a JSON resource:
// {"parameters": [{"name": "Show", "type": "bool"}], "defaultState": "Hidden",
//  "clips": [{"name": "FadeIn", "length": 0.35, "curves": [{"property":
//  "CanvasGroup.alpha", "keys": [[0, 0], [0.35, 1]]}], "events": [{"time": 0.35,
//  "function": "OnAnimationEnd", "string": "shown"}]}],
//  "states": [{"name": "Shown", "clip": "FadeIn"}],
//  "transitions": [{"from": "Hidden", "to": "Shown", "conditions":
//  [{"parameter": "Show", "mode": "if"}]}]}
// Transitions switch at once (no blending); "from" "Any" (or absent) means any state.
class AnimatorController {
public:
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& aJson, std::string* aError = nullptr);
    // Through the engine's resources; cached by path. Null (logged) when missing or malformed.
    static std::shared_ptr<AnimatorController> Load(const std::string& aPath);

    const std::vector<AnimatorParameter>& GetParameters() const { return _parameters; }
    const std::vector<AnimatorState>& GetStates() const { return _states; }
    const std::vector<AnimationClip>& GetClips() const { return _clips; }
    const std::vector<AnimatorTransition>& GetTransitions() const { return _transitions; }
    const std::string& GetDefaultState() const { return _defaultState; }

    const AnimatorState* FindState(const std::string& aName) const;
    const AnimationClip* FindClip(const std::string& aName) const;

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimationClip> _clips;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;
};

} // namespace UI
