#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <random>

namespace Engine {
class GameObject;
}
namespace Input {
class GestureRecognizer;
}
namespace UI {
class RawImage;
class Text;
} // namespace UI
namespace Video {
class VideoPlayer;
}

// The in-store kiosk's inactivity countdown and its attract screen: after
// `Interval` seconds without a tap, a swipe or a key it raises
// OnAttractorStateChange(true); the mediator then turns the screen on (the
// clip, the call to action and a touch hint at a random place about every
// 3 s). The first touch or key stops it and raises false.
class InStoreTimeoutBehavior : public Engine::ComponentT<InStoreTimeoutBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<InStoreTimeoutBehavior> aTable);
    static constexpr float DEFAULT_INTERVAL = 120.0f;
    static constexpr float TOUCH_HINT_DELAY = 3.0f;

    InStoreTimeoutBehavior();
    // Copied by its property table (Instantiate).
    InStoreTimeoutBehavior(const InStoreTimeoutBehavior&) = delete;
    ~InStoreTimeoutBehavior() override;

    std::function<void(bool)> OnAttractorStateChange;
    float Interval = DEFAULT_INTERVAL;
    Engine::Ref<Engine::GameObject> videoLayer;
    Engine::Ref<Video::VideoPlayer> timeoutVideoPlayer;
    Engine::Ref<UI::RawImage> timeoutImage;
    Engine::Ref<Engine::GameObject> CTALayer;
    Engine::Ref<Engine::GameObject> touchAnimationTemplate;
    Engine::Ref<UI::Text> ctaText;

    // Starts the countdown at Interval.
    void Run();
    // The timer back to Interval; with aStopAttractor the attract screen stops too.
    void Reset(bool aStopAttractor);
    void StartAttractor();
    void StopAttractor();
    void PlayVideo();
    void StopVideo();
    void StartTouchAnimation();
    // {"ctaText": text}.
    void SetData(const nlohmann::json& aData);
    void ShowCTALayer(bool aShow);
    void ShowVideoLayer(bool aShow);
    void ShowVideoImage(bool aShow);
    void OnGestureHandler(Input::GestureRecognizer* aGesture);
    void OnTouchAnimationEndHandler();

    bool IsRunning() const { return _running; }
    bool IsAttractorRunning() const { return _attractorRunning; }
    float GetTimer() const { return _timer; }
    // The hints' places come from this source (tests seed it).
    void SetRandomSeed(unsigned aSeed) { _random.seed(aSeed); }
    // The centre of a hint of aWidth x aHeight within aScreenWidth x aScreenHeight:
    // uniform where it fits whole, the middle on an axis where it does not.
    static float PlaceOnAxis(float aScreen, float aSize, std::mt19937& aRandom);

    void OnEnable() override;
    void OnDisable() override;
    // While the screen is on it stays the last view, after every view that
    // brings itself to the front in its own frame update.
    void LateUpdate() override;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    Engine::Routine VideoRoutine();
    Engine::Routine TouchRoutine();
    void SubscribeGestures(bool aSubscribe);

    float _timer = 0.0f;
    bool _running = false;
    bool _attractorRunning = false;
    bool _subscribed = false;
    int _errorListener = 0;
    bool _videoFailed = false;
    Engine::Coroutine _videoRoutine;
    Engine::Coroutine _touchRoutine;
    std::mt19937 _random{std::random_device{}()};
};
