#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/AnimationEventReceiver.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace UI {
class Animator;
class CanvasGroup;
class Image;
} // namespace UI

// Base of every view component: shows and hides its object with a fade of
// its canvas group (or through its animator's "Show" flag) and reports the
// end of a hide to its mediator, which disposes of the view. Views know
// nothing of the bus; they report through the callbacks the mediator sets.
class CoreViewBehavior : public Engine::ComponentT<CoreViewBehavior>, public UI::IAnimationEventReceiver {
public:
    static void DescribeProperties(Engine::PropertyTable<CoreViewBehavior> aTable);
    static constexpr float DEFAULT_FADE_DURATION = 0.35f;
    static constexpr const char* SHOW_PARAMETER = "Show";
    static constexpr const char* FADE_ROUTINE = "Fade";

    CoreViewBehavior() = default;
    // Copied by the property table: a copy takes the template values and none
    // of the original's callbacks or show state.
    CoreViewBehavior(const CoreViewBehavior&) = delete;

    // Template values.
    bool UseAnimator = false;
    Engine::Ref<UI::Image> BackgroundImage;
    // The current segment's name, copied in by the mediator.
    std::string SegmentFolder;

    // (showing) -> whether the owner handled the end of the show or hide.
    std::function<bool(bool)> OnAnimationCompleted;
    // (showing), after every state change.
    std::function<void(bool)> OnStateUpdate;
    // On the view's first frame, before OnStart.
    std::function<void()> OnViewStart;

    void SetState(bool aShow);
    bool IsShowing() const { return _IsShowing; }
    // Takes the animator and the canvas group (once, on the first state change).
    void Initialize();
    Engine::Routine Fade(float aDuration);
    // End of a show or hide: the fade calls it, and so does the last event of
    // an animated hide clip.
    void OnAnimationEnd();

    bool GetDestroyOnClose() const { return _DestroyOnClose; }
    void SetDestroyOnClose(bool aDestroy) { _DestroyOnClose = aDestroy; }
    float GetFadeDuration() const { return _FadeDuration; }
    void SetFadeDuration(float aSeconds) { _FadeDuration = aSeconds; }
    UI::Animator* GetAnimator() const;
    UI::CanvasGroup* GetCanvasGroup() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    // "OnAnimationEnd" from a clip event ends the show or hide.
    void OnAnimationEvent(const UI::AnimationEvent& aEvent) override;

    // Registers the UI types and the base view types in the component
    // registry; mediators call it, so templates can always name them.
    static void RegisterComponentTypes();

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    float _FadeDuration = DEFAULT_FADE_DURATION;
    Engine::Ref<UI::Animator> _Animator;
    Engine::Ref<UI::CanvasGroup> _CanvasGroup;
    bool _IsShowing = false;
    bool _DestroyOnClose = false;
};
