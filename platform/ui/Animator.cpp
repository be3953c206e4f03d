/*
 * Plays the clips of an animator controller on a game object and its children. Each Update runs
 * Evaluate, which first takes at most one transition, then advances the time, fires the clip's
 * events and last writes the pose through ApplyProperty. The setters only store parameter values,
 * which the next transition check reads. Event receivers may switch the state or disable the
 * animator in the middle of a step, so the state is checked again after each event.
 */
#include "platform/ui/Animator.h"
#include "platform/content/TemplateReferences.h"
#include "platform/content/JsonAsset.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/AnimationEventReceiver.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace UI {

namespace {

// Tells which part of a property a curve drives: -1 for the whole property, 0 to 3 for one
// component, -2 when the name does not belong to aBase. With base "Graphic.color",
// "Graphic.color.a" gives 3 and "Graphic.color" gives -1. Colour and axis letters share the same
// indexes.
int Component(const std::string& aProperty, const std::string& aBase)
{
    if (aProperty == aBase) {
        return -1; // all components
    }
    if (aProperty.size() == aBase.size() + 2 && aProperty.compare(0, aBase.size(), aBase) == 0 &&
        aProperty[aBase.size()] == '.') {
        switch (aProperty.back()) {
        case 'x':
        case 'r':
            return 0;
        case 'y':
        case 'g':
            return 1;
        case 'z':
        case 'b':
            return 2;
        case 'a':
        case 'w':
            return 3;
        default:
            break;
        }
    }
    return -2;
}

template <class TVec>
TVec With(TVec aVector, int aComponent, float aValue)
{
    // A negative index writes the value to all components; an index past the vector's length
    // leaves it unchanged.
    if (aComponent < 0) {
        for (int i = 0; i < static_cast<int>(aVector.length()); ++i) {
            aVector[i] = aValue;
        }
    } else if (aComponent < static_cast<int>(aVector.length())) {
        aVector[aComponent] = aValue;
    }
    return aVector;
}

// Writes one animated value; false when the property is unknown or its
// component is missing on the object.
bool ApplyProperty(Engine::GameObject& aObject, const std::string& aProperty, float aValue)
{
    int c = 0;
    if (aProperty == "GameObject.active") {
        const bool active = aValue > 0.5f;
        // SetActive is called only on a change, since this runs for every pose that is applied.
        if (aObject.IsActiveSelf() != active) {
            aObject.SetActive(active);
        }
        return true;
    }
    if (aProperty == "CanvasGroup.alpha") {
        CanvasGroup* group = aObject.GetComponent<CanvasGroup>();
        if (group) {
            group->SetAlpha(aValue);
        }
        return group != nullptr;
    }
    if (aProperty == "Image.fillAmount") {
        Image* image = aObject.GetComponent<Image>();
        if (image) {
            image->SetFillAmount(aValue);
        }
        return image != nullptr;
    }
    // The test is against -2 because -1, the whole colour, is a match too. With changes the
    // addressed component of the current colour, so separate curves for r and a add up instead of
    // overwriting each other.
    if ((c = Component(aProperty, "Graphic.color")) != -2) {
        Graphic* graphic = aObject.GetComponent<Graphic>();
        if (graphic) {
            graphic->SetColor(With(graphic->GetColor(), c, aValue));
        }
        return graphic != nullptr;
    }
    Engine::Transform* transform = aObject.GetTransform();
    if ((c = Component(aProperty, "Transform.localScale")) != -2) {
        transform->SetLocalScale(With(transform->GetLocalScale(), c, aValue));
        return true;
    }
    if ((c = Component(aProperty, "Transform.localPosition")) != -2) {
        transform->SetLocalPosition(With(transform->GetLocalPosition(), c, aValue));
        return true;
    }
    if ((c = Component(aProperty, "Transform.localEulerAngles")) != -2) {
        transform->SetLocalEulerAngles(With(transform->GetLocalEulerAngles(), c, aValue));
        return true;
    }
    // Null on an object with a plain Transform; the rect properties below then return false, which
    // ApplyPose reports.
    auto* rect = dynamic_cast<RectTransform*>(transform);
    if ((c = Component(aProperty, "RectTransform.anchoredPosition")) != -2) {
        if (rect) {
            rect->SetAnchoredPosition(With(rect->GetAnchoredPosition(), c, aValue));
        }
        return rect != nullptr;
    }
    if ((c = Component(aProperty, "RectTransform.sizeDelta")) != -2) {
        if (rect) {
            rect->SetSizeDelta(With(rect->GetSizeDelta(), c, aValue));
        }
        return rect != nullptr;
    }
    if ((c = Component(aProperty, "RectTransform.anchorMin")) != -2) {
        if (rect) {
            rect->SetAnchorMin(With(rect->GetAnchorMin(), c, aValue));
        }
        return rect != nullptr;
    }
    if ((c = Component(aProperty, "RectTransform.anchorMax")) != -2) {
        if (rect) {
            rect->SetAnchorMax(With(rect->GetAnchorMax(), c, aValue));
        }
        return rect != nullptr;
    }
    if ((c = Component(aProperty, "RectTransform.pivot")) != -2) {
        if (rect) {
            rect->SetPivot(With(rect->GetPivot(), c, aValue));
        }
        return rect != nullptr;
    }
    return false;
}

} // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> aController)
{
    _controller = std::move(aController);
    ResetToDefaults();
}

bool Animator::SetControllerPath(const std::string& aPath)
{
    // The path is stored before loading and stays even when the load fails, in which case the
    // animator is left without a controller.
    _controllerPath = aPath;
    auto controller = AnimatorController::Load(aPath);
    SetController(controller);
    return controller != nullptr;
}

void Animator::ResetToDefaults()
{
    // Values set earlier are lost here, and so are pending triggers. _reported is kept, so a
    // warning already given is not repeated after a reset.
    _parameters.clear();
    _state.clear();
    _time = 0.0f;
    _freshState = true;
    if (!_controller) {
        return;
    }
    for (const AnimatorParameter& parameter : _controller->GetParameters()) {
        _parameters[parameter.name] = parameter.defaultValue;
    }
    _state = _controller->GetDefaultState();
}

void Animator::OnEnable()
{
    // Enabling starts over from the default state, so parameters set before this runs fall back to
    // their defaults.
    ResetToDefaults();
}

// The lookup for setters: name and type must both match the controller's declaration. The pointer
// leads into _parameters, so it must not be kept across ResetToDefaults, which clears them.
float* Animator::FindParameter(const std::string& aName, AnimatorParameterType aType, const char* aWhat)
{
    if (_controller) {
        for (const AnimatorParameter& parameter : _controller->GetParameters()) {
            if (parameter.name == aName && parameter.type == aType) {
                return &_parameters[aName];
            }
        }
    }
    // insert succeeds only the first time, so a setter called every frame with a wrong name warns
    // once.
    if (_reported.insert(std::string(aWhat) + aName).second) {
        Engine::Log::Warning("Animator on " + GetName() + ": no " + aWhat + " parameter \"" + aName + "\"");
    }
    return nullptr;
}

// The lookup for getters and conditions: it ignores the type and gives no warning. Since all
// values are stored as floats, GetInteger on a float parameter of 2.7 gives 2, and GetBool on a
// trigger tells whether it is still pending.
const float* Animator::FindParameter(const std::string& aName) const
{
    auto it = _parameters.find(aName);
    return it == _parameters.end() ? nullptr : &it->second;
}

bool Animator::HasParameter(const std::string& aName) const
{
    return FindParameter(aName) != nullptr;
}

void Animator::SetBool(const std::string& aName, bool aValue)
{
    if (float* value = FindParameter(aName, AnimatorParameterType::Bool, "bool")) {
        *value = aValue ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(const std::string& aName) const
{
    const float* value = FindParameter(aName);
    return value && *value != 0.0f;
}

void Animator::SetInteger(const std::string& aName, int aValue)
{
    if (float* value = FindParameter(aName, AnimatorParameterType::Int, "int")) {
        *value = static_cast<float>(aValue);
    }
}

int Animator::GetInteger(const std::string& aName) const
{
    const float* value = FindParameter(aName);
    return value ? static_cast<int>(*value) : 0;
}

void Animator::SetFloat(const std::string& aName, float aValue)
{
    if (float* value = FindParameter(aName, AnimatorParameterType::Float, "float")) {
        *value = aValue;
    }
}

float Animator::GetFloat(const std::string& aName) const
{
    const float* value = FindParameter(aName);
    return value ? *value : 0.0f;
}

void Animator::SetTrigger(const std::string& aName)
{
    if (float* value = FindParameter(aName, AnimatorParameterType::Trigger, "trigger")) {
        *value = 1.0f;
    }
}

void Animator::ResetTrigger(const std::string& aName)
{
    if (float* value = FindParameter(aName, AnimatorParameterType::Trigger, "trigger")) {
        *value = 0.0f;
    }
}

// Only sets the state and time; the pose follows with the next Evaluate, which checks transitions
// first.
bool Animator::Play(const std::string& aState, float aNormalizedTime)
{
    if (!_controller || !_controller->FindState(aState)) {
        Engine::Log::Warning("Animator on " + GetName() + ": no state \"" + aState + "\"");
        return false;
    }
    float length = 0.0f;
    if (const AnimatorState* state = _controller->FindState(aState)) {
        if (const AnimationClip* clip = _controller->FindClip(state->clip)) {
            length = clip->length;
        }
    }
    // Normalized time is a share of the clip: 0.5 in a clip of 2 seconds starts at 1 second. A
    // state without a clip starts at 0.
    EnterState(aState, aNormalizedTime * length);
    return true;
}

void Animator::EnterState(const std::string& aName, float aTime)
{
    _state = aName;
    _time = aTime;
    // Marks that no step has run in this state yet, so that the first one includes events lying
    // exactly at the start time.
    _freshState = true;
}

Animator::StateInfo Animator::GetCurrentStateInfo() const
{
    StateInfo info;
    info.name = _state;
    if (!_controller) {
        return info;
    }
    if (const AnimatorState* state = _controller->FindState(_state)) {
        if (const AnimationClip* clip = _controller->FindClip(state->clip)) {
            info.length = clip->length;
            info.loop = clip->loop;
        }
    }
    // Not wrapped for loops: 3 seconds into a looping clip of 2 seconds gives 1.5. A state without
    // a clip or with one of zero length counts as finished (1), so exit times up to 1 have passed
    // at once.
    info.normalizedTime = info.length > 0.0f ? _time / info.length : 1.0f;
    return info;
}

float Animator::GetClipLength(const std::string& aClip) const
{
    const AnimationClip* clip = _controller ? _controller->FindClip(aClip) : nullptr;
    return clip ? clip->length : 0.0f;
}

bool Animator::ConditionHolds(const AnimatorCondition& aCondition) const
{
    const float* value = FindParameter(aCondition.parameter);
    // An unknown parameter fails every mode, IfNot and NotEqual included.
    if (!value) {
        return false;
    }
    switch (aCondition.mode) {
    case ConditionMode::If:
        return *value != 0.0f;
    case ConditionMode::IfNot:
        return *value == 0.0f;
    case ConditionMode::Greater:
        return *value > aCondition.threshold;
    case ConditionMode::Less:
        return *value < aCondition.threshold;
    case ConditionMode::Equals:
        // An exact comparison of floats. It suits integers, which a float holds exactly up to
        // 16777216; computed float values can miss by a rounding step.
        return *value == aCondition.threshold;
    case ConditionMode::NotEqual:
        return *value != aCondition.threshold;
    }
    return false;
}

// Takes the first transition in the controller's order that is allowed, and no more than one per
// call. The caller must have checked that there is a controller.
bool Animator::EvaluateTransitions()
{
    const StateInfo info = GetCurrentStateInfo();
    for (const AnimatorTransition& transition : _controller->GetTransitions()) {
        // An empty source means any state.
        if (!transition.from.empty() && transition.from != _state) {
            continue;
        }
        // Without this, an any-state transition would re-enter its own target, and restart it, for
        // as long as its conditions hold.
        if (transition.from.empty() && transition.to == _state) {
            continue;
        }
        if (transition.hasExitTime && info.normalizedTime < transition.exitTime) {
            continue;
        }
        // With neither condition nor exit time nothing would hold the transition back, so it is
        // never taken.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            continue;
        }
        bool holds = true;
        for (const AnimatorCondition& condition : transition.conditions) {
            holds = holds && ConditionHolds(condition);
        }
        if (!holds) {
            continue;
        }
        // Triggers are used up only once the whole transition is taken. One that fails on another
        // condition leaves its trigger set for a later transition or a later step.
        for (const AnimatorCondition& condition : transition.conditions) {
            for (const AnimatorParameter& parameter : _controller->GetParameters()) {
                if (parameter.name == condition.parameter && parameter.type == AnimatorParameterType::Trigger) {
                    _parameters[parameter.name] = 0.0f;
                }
            }
        }
        EnterState(transition.to, 0.0f);
        return true;
    }
    return false;
}

// Fires the events after aFrom up to and including aTo. Leaving out the start keeps an event on
// the border of two steps from firing twice; aInclusiveStart lets it in where no earlier step has
// covered it.
void Animator::FireEvents(const AnimationClip& aClip, float aFrom, float aTo, bool aInclusiveStart)
{
    Engine::GameObject* object = GetGameObject();
    // A copy, because a receiver can change _state while the events run.
    const std::string state = _state;
    for (const AnimationEvent& event : aClip.events) {
        const bool after = aInclusiveStart ? event.time >= aFrom : event.time > aFrom;
        if (!after || event.time > aTo) {
            continue;
        }
        // Collected before any call, because a receiver may add or remove components and so shift
        // the indexes. The references are checked again before use, as one receiver may destroy
        // the next.
        std::vector<Engine::Ref<Engine::Component>> receivers;
        for (int i = 0; i < object->GetComponentCount(); ++i) {
            Engine::Component* component = object->GetComponentAt(i);
            if (dynamic_cast<IAnimationEventReceiver*>(component)) {
                receivers.emplace_back(component);
            }
        }
        for (const auto& receiver : receivers) {
            Engine::Component* component = receiver.Get();
            if (!component || component->IsDestroying()) {
                continue;
            }
            if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component); behaviour && !behaviour->IsEnabled()) {
                continue;
            }
            dynamic_cast<IAnimationEventReceiver*>(component)->OnAnimationEvent(event);
        }
        // A receiver may have ended this animator or moved it to another state.
        if (IsDestroying() || !IsActiveAndEnabled() || _state != state) {
            return;
        }
    }
}

void Animator::ApplyPose()
{
    const AnimatorState* state = _controller->FindState(_state);
    const AnimationClip* clip = state ? _controller->FindClip(state->clip) : nullptr;
    if (!clip) {
        return;
    }
    float time = _time;
    if (clip->loop && clip->length > 0.0f) {
        // A time exactly at the clip's length wraps to 0 and shows the first pose again.
        time = std::fmod(_time, clip->length);
    } else {
        // A clip that does not loop holds its last pose once it is over.
        time = std::min(_time, clip->length);
    }
    Engine::Transform* root = GetTransform();
    for (const AnimationCurve& curve : clip->curves) {
        // An empty path means the animator's own object.
        Engine::Transform* target = curve.path.empty() ? root : root->Find(curve.path);
        bool applied = target && ApplyProperty(*target->GetGameObject(), curve.property, curve.Evaluate(time));
        // A curve that cannot be applied is reported once and skipped; the remaining curves still
        // run.
        if (!applied && _reported.insert(curve.path + "|" + curve.property).second) {
            Engine::Log::Warning("Animator on " + GetName() + ": cannot animate \"" + curve.property + "\" of \"" +
                                 curve.path + "\"");
        }
    }
}

void Animator::Evaluate(float aDeltaTime)
{
    if (!_controller || _state.empty()) {
        return;
    }
    // Before the time is read, so that a parameter set since the last step acts in this one and a
    // newly entered state starts from its own time.
    EvaluateTransitions();
    const AnimatorState* state = _controller->FindState(_state);
    const AnimationClip* clip = state ? _controller->FindClip(state->clip) : nullptr;
    const float from = _time;
    const bool fresh = _freshState;
    // Cleared before the events fire: a receiver that calls Play sets the flag again, and clearing
    // it later would lose that. The time is advanced ahead of the events for the same reason.
    _freshState = false;
    _time += aDeltaTime * _speed * (state ? state->speed : 1.0f);
    if (clip) {
        if (clip->loop && clip->length > 0.0f) {
            // Events of every pass through the clip in this step.
            float cycleStart = std::floor(from / clip->length) * clip->length;
            float localFrom = from - cycleStart;
            bool inclusive = fresh;
            // Each round covers one pass. With a length of 1 and a step from 0.75 to 2.25, the
            // rounds fire events after 0.75 up to 1, then from 0 to 1, then from 0 to 0.25.
            while (cycleStart <= _time) {
                FireEvents(*clip, localFrom, std::min(_time - cycleStart, clip->length), inclusive);
                // FireEvents returns nothing, so its stop condition is tested again here. The pose
                // is skipped as well, because it would belong to a state that was left or to an
                // animator that has ended.
                if (IsDestroying() || !IsActiveAndEnabled() || _state != state->name) {
                    return;
                }
                cycleStart += clip->length;
                localFrom = 0.0f;
                // Later passes include time 0, which no earlier round has covered. If a step ends
                // exactly on a pass border, the event at 0 fires now, and the next step starts
                // after it.
                inclusive = true;
                if (cycleStart > _time) {
                    break;
                }
            }
        } else if (from <= clip->length) {
            // A clip of zero length comes here even if it loops, because the loop above could not
            // advance by it. _time runs on past the end, so exit times above 1 can still be
            // reached.
            FireEvents(*clip, from, std::min(_time, clip->length), fresh);
            if (IsDestroying() || !IsActiveAndEnabled() || _state != state->name) {
                return;
            }
        }
    }
    ApplyPose();
}

void Animator::Update()
{
    Evaluate(Engine::Time::GetDeltaTime());
}

namespace {

// A controller resource path, or a controller document of the bundle.
bool ReadController(Animator& aAnimator, const nlohmann::json& aJson, std::string& aProblem)
{
    // Null is accepted and leaves the animator's controller as it is.
    if (aJson.is_null()) {
        return true;
    }
    if (aJson.is_string()) {
        if (!aAnimator.SetControllerPath(aJson.get<std::string>())) {
            aProblem = "names no valid animator controller";
            return false;
        }
        return true;
    }
    if (!Engine::TemplateReferences::IsAssetReference(aJson)) {
        aProblem = "is not a controller path or an asset reference {\"asset\": name}";
        return false;
    }
    auto document = Engine::TemplateReferences::GetAsset<Engine::JsonAsset>(aJson);
    if (!document) {
        return true; // the reader has failed the document
    }
    std::string error;
    auto controller = AnimatorController::FromJson(document->GetJson(), &error);
    if (!controller) {
        aProblem = error;
        return false;
    }
    aAnimator.SetController(controller);
    return true;
}

} // namespace

void Animator::DescribeProperties(Engine::PropertyTable<Animator> aTable)
{
    // The controller needs its own reader because its JSON takes three forms: null, a path, or a
    // reference to a document. Speed goes through its getter and setter.
    aTable
        .Custom("controller", &Animator::_controllerPath, &ReadController,
                [](const Animator& aAnimator, nlohmann::json& aJson) {
                    // No controller reads back as null, not as a path that names none.
                    const std::string& path = aAnimator.GetControllerPath();
                    aJson["controller"] = path.empty() ? nlohmann::json() : nlohmann::json(path);
                })
        .Field("speed", &Animator::GetSpeed, &Animator::SetSpeed);
}

} // namespace UI
