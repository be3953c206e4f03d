#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/ui/AnimatorController.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace UI {

// Runs an animator controller on its object: named states with clips that
// animate simple properties of the object and its children, parameters
// (bool, int, float, trigger) that switch states through the transitions,
// and clip events delivered to the object's IAnimationEventReceiver
// components. Each time the object is enabled it starts again in the
// default state with the default parameter values.
class Animator : public Engine::ComponentT<Animator> {
public:
    static void DescribeProperties(Engine::PropertyTable<Animator> aTable);
    struct StateInfo {
        std::string name;
        float length = 0.0f;         // the clip's length in seconds
        float normalizedTime = 0.0f; // time in the state / length (grows past 1)
        bool loop = false;
        bool IsName(const std::string& aName) const { return name == aName; }
    };

    Animator() = default;
    // Copied by its property table (Instantiate).
    Animator(const Animator&) = delete;

    const std::shared_ptr<AnimatorController>& GetController() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> aController);
    const std::string& GetControllerPath() const { return _controllerPath; }
    // Loads the controller from the resources; false (logged) when it cannot.
    bool SetControllerPath(const std::string& aPath);

    float GetSpeed() const { return _speed; }
    void SetSpeed(float aSpeed) { _speed = aSpeed; }

    bool HasParameter(const std::string& aName) const;
    void SetBool(const std::string& aName, bool aValue);
    bool GetBool(const std::string& aName) const;
    void SetInteger(const std::string& aName, int aValue);
    int GetInteger(const std::string& aName) const;
    void SetFloat(const std::string& aName, float aValue);
    float GetFloat(const std::string& aName) const;
    void SetTrigger(const std::string& aName);
    void ResetTrigger(const std::string& aName);

    // Switches to a state at once; false for an unknown state.
    bool Play(const std::string& aState, float aNormalizedTime = 0.0f);
    StateInfo GetCurrentStateInfo() const;
    bool IsInState(const std::string& aName) const { return _state == aName; }
    // Length of a clip of the controller, 0 when unknown.
    float GetClipLength(const std::string& aClip) const;

    // One step of the state machine by aDeltaTime seconds (the player calls
    // it every frame with the frame's delta).
    void Evaluate(float aDeltaTime);

    void OnEnable() override;
    void Update() override;

private:
    float* FindParameter(const std::string& aName, AnimatorParameterType aType, const char* aWhat);
    const float* FindParameter(const std::string& aName) const;
    void ResetToDefaults();
    void EnterState(const std::string& aName, float aTime);
    bool EvaluateTransitions();
    bool ConditionHolds(const AnimatorCondition& aCondition) const;
    void FireEvents(const AnimationClip& aClip, float aFrom, float aTo, bool aInclusiveStart);
    void ApplyPose();

    std::shared_ptr<AnimatorController> _controller;
    std::string _controllerPath;
    float _speed = 1.0f;
    std::map<std::string, float> _parameters;
    std::string _state;
    float _time = 0.0f;
    bool _freshState = true;
    std::set<std::string> _reported;

protected:
    // The loaded controller goes with its path; a copy starts in its default state.
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        SetController(static_cast<const Animator&>(aOriginal)._controller);
    }
};

} // namespace UI
