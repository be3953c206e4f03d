#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

namespace UI {
class CanvasGroup;
}

// Fades its object's canvas group in or out, linearly, after a delay.
class FadeInOutAnimation : public Engine::ComponentT<FadeInOutAnimation> {
public:
    static void DescribeProperties(Engine::PropertyTable<FadeInOutAnimation> aTable);
    float GetFadeInDuration() const { return _fadeInDuration; }
    void SetFadeInDuration(float aSeconds) { _fadeInDuration = aSeconds; }
    float GetFadeOutDuration() const { return _fadeOutDuration; }
    void SetFadeOutDuration(float aSeconds) { _fadeOutDuration = aSeconds; }

    // A new call replaces a running fade; the ramp starts at 0 (in) or 1 (out)
    // whatever the alpha was.
    void FadeIn(float aDelay = 0.0f);
    void FadeOut(float aDelay = 0.0f);
    bool IsRunning() const { return _running; }

    void Start() override;
    void Update() override;

private:
    void Begin(float aDelay, float aStart, float aTarget, float aDuration);

    float _delay = 0.0f;
    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 0.2f;
    Engine::Ref<UI::CanvasGroup> _canvasGroup;
    float _timer = 0.0f;
    float _startAlpha = 1.0f;
    float _targetAlpha = 1.0f;
    bool _running = false;
    float _duration = 0.0f;
};
