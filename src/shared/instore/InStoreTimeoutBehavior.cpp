/*
 * Reporting the time-out and showing the screen are separate steps: OnUpdate only raises
 * OnAttractorStateChange(true), and the screen comes on when StartAttractor is called.
 * _attractorRunning is the shared switch that PlayVideo, the touch hints, LateUpdate and
 * StopAttractor test. The hints form a loop: TouchRoutine makes one, its end callback calls
 * StartTouchAnimation, and that begins the next wait. A tap, a swipe, a key and OnDisable lead to
 * StopAttractor, which reports false.
 */
#include "src/shared/instore/InStoreTimeoutBehavior.h"

#include "src/shared/instore/TouchAnimation.h"
#include "src/toolkit/input/InputController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/input/InputState.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"

#include <nlohmann/json.hpp>

void InStoreTimeoutBehavior::DescribeProperties(Engine::PropertyTable<InStoreTimeoutBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Field("Interval", &InStoreTimeoutBehavior::Interval)
        .Reference("videoLayer", &InStoreTimeoutBehavior::videoLayer)
        .Reference("timeoutVideoPlayer", &InStoreTimeoutBehavior::timeoutVideoPlayer)
        .Reference("timeoutImage", &InStoreTimeoutBehavior::timeoutImage)
        .Reference("CTALayer", &InStoreTimeoutBehavior::CTALayer)
        .Reference("touchAnimationTemplate", &InStoreTimeoutBehavior::touchAnimationTemplate)
        .Reference("ctaText", &InStoreTimeoutBehavior::ctaText);
}

InStoreTimeoutBehavior::InStoreTimeoutBehavior() = default;

InStoreTimeoutBehavior::~InStoreTimeoutBehavior()
{
    SubscribeGestures(false);
    // The listener captures this, so it has to be removed from the player before the object is
    // gone. An id of 0 means that none was added.
    if (_errorListener && timeoutVideoPlayer)
        timeoutVideoPlayer->ErrorReceived.RemoveListener(_errorListener);
}

void InStoreTimeoutBehavior::OnAwake()
{
    // The hint template is copied, never shown itself.
    if (Engine::GameObject* hint = touchAnimationTemplate.Get())
        hint->SetActive(false);
}

void InStoreTimeoutBehavior::Run()
{
    _running = true;
    _timer = Interval;
}

void InStoreTimeoutBehavior::Reset(bool aStopAttractor)
{
    _timer = Interval;
    if (aStopAttractor)
        StopAttractor();
}

void InStoreTimeoutBehavior::LateUpdate()
{
    Engine::Transform* own = GetTransform();
    Engine::Transform* parent = own->GetParent();
    // The last of 5 children has index 4; the order is touched only when another view has moved in
    // front.
    if (_attractorRunning && parent && own->GetSiblingIndex() != parent->GetChildCount() - 1)
        own->SetAsLastSibling();
}

void InStoreTimeoutBehavior::OnUpdate()
{
    // Before Run neither the countdown nor the key check below takes place.
    if (!_running)
        return;
    _timer -= Engine::Time::GetDeltaTime();
    if (_timer <= 0.0f) {
        // While the screen is on a time-out only restarts the countdown.
        if (!_attractorRunning && OnAttractorStateChange)
            OnAttractorStateChange(true);
        _timer = Interval;
    }
    // Checked after the expiry, so a key pressed in the very frame the countdown ends still stops
    // a screen that the listener has just turned on.
    if (Input::InputState::IsAnyKeyDown()) {
        _timer = Interval;
        StopAttractor();
    }
}

void InStoreTimeoutBehavior::OnGestureHandler(Input::GestureRecognizer* aGesture)
{
    if (!InputController::IsValidGestureState(aGesture))
        return;
    Reset(true);
}

void InStoreTimeoutBehavior::StartAttractor()
{
    if (_attractorRunning)
        return;
    // Set before the calls below, because PlayVideo and StartTouchAnimation return at once while
    // it is false.
    _attractorRunning = true;
    PlayVideo();
    StartTouchAnimation();
    ShowCTALayer(true);
}

void InStoreTimeoutBehavior::StopAttractor()
{
    if (!_attractorRunning)
        return;
    // Cleared before the listener runs, so a nested or repeated call returns above and false is
    // raised once per run of the screen.
    _attractorRunning = false;
    StopVideo();
    // The hints are children of this layer; hiding it disables them, and a disabled TouchAnimation
    // destroys itself without asking for the next hint.
    ShowCTALayer(false);
    if (OnAttractorStateChange)
        OnAttractorStateChange(false);
}

void InStoreTimeoutBehavior::PlayVideo()
{
    if (!GetGameObject() || !GetGameObject()->IsActiveInHierarchy() || !_attractorRunning || !timeoutVideoPlayer ||
        !timeoutImage)
        return;
    // A second call restarts the routine, so two of them never wait on the same player.
    if (_videoRoutine.IsRunning())
        StopCoroutine(_videoRoutine);
    _videoRoutine = StartCoroutine(VideoRoutine());
}

Engine::Routine InStoreTimeoutBehavior::VideoRoutine()
{
    ShowVideoLayer(true);
    Video::VideoPlayer* player = timeoutVideoPlayer.Get();
    if (!player)
        co_return;
    // Added on the first run and kept until the destructor, so replaying the clip does not stack
    // up listeners.
    if (!_errorListener) {
        _errorListener =
            player->ErrorReceived.AddListener([this](Video::VideoPlayer&, const std::string&) { _videoFailed = true; });
    }
    // Reset before Prepare: a failure left from an earlier run would end the wait at once, and one
    // raised by this Prepare must not be wiped.
    _videoFailed = false;
    player->Prepare();
    // A clip that cannot be played ends the wait: the picture stays transparent.
    co_await Engine::WaitUntil{
        [this] { return _videoFailed || !timeoutVideoPlayer || timeoutVideoPlayer->IsPrepared(); }};
    // The references are tested again because the player or the image may have been destroyed
    // during the wait.
    if (_videoFailed || !timeoutVideoPlayer || !timeoutImage)
        co_return;
    timeoutImage->SetTexture(timeoutVideoPlayer->GetTexture());
    timeoutVideoPlayer->Play();
    // Made opaque last, once the image has the player's texture and playback has been started.
    ShowVideoImage(true);
}

void InStoreTimeoutBehavior::StopVideo()
{
    if (!timeoutVideoPlayer)
        return;
    // Stopping the routine keeps a clip that is still preparing from starting to play after the
    // screen has gone.
    if (_videoRoutine.IsRunning())
        StopCoroutine(_videoRoutine);
    if (_touchRoutine.IsRunning())
        StopCoroutine(_touchRoutine);
    timeoutVideoPlayer->Stop();
    ShowVideoLayer(false);
    ShowVideoImage(false);
}

void InStoreTimeoutBehavior::StartTouchAnimation()
{
    if (!GetGameObject() || !GetGameObject()->IsActiveInHierarchy() || !_attractorRunning || !touchAnimationTemplate)
        return;
    if (_touchRoutine.IsRunning())
        StopCoroutine(_touchRoutine);
    _touchRoutine = StartCoroutine(TouchRoutine());
}

float InStoreTimeoutBehavior::PlaceOnAxis(float aScreen, float aSize, std::mt19937& aRandom)
{
    const float low = aSize * 0.5f;
    const float high = aScreen - aSize * 0.5f;
    // For a hint of 512 on a 1920 screen the centre falls between 256 and 1664. On a 400 screen
    // the bounds would be 256 and 144, an invalid range for the distribution, so the middle, 200,
    // is returned.
    if (high <= low)
        return aScreen * 0.5f;
    return std::uniform_real_distribution<float>(low, high)(aRandom);
}

Engine::Routine InStoreTimeoutBehavior::TouchRoutine()
{
    co_await Engine::WaitForSeconds{TOUCH_HINT_DELAY};
    // The screen may have been turned off during the delay, and the template or the layer may be
    // gone.
    if (!_attractorRunning || !touchAnimationTemplate || !CTALayer)
        co_return;
    Engine::GameObject* hint = Engine::Instantiate(touchAnimationTemplate.Get(), CTALayer->GetTransform());
    if (!hint)
        co_return;
    TouchAnimation* animation = hint->GetComponent<TouchAnimation>();
    if (!animation) {
        hint->SetActive(true);
        co_return;
    }
    // The callback and the position are set before the hint is activated below, so it does not
    // appear at the template's place first.
    animation->OnAnimationDestroyed = [this] { OnTouchAnimationEndHandler(); };
    const float x = PlaceOnAxis(static_cast<float>(Engine::Screen::GetWidth()), animation->animationWidth, _random);
    const float y = PlaceOnAxis(static_cast<float>(Engine::Screen::GetHeight()), animation->animationHeight, _random);
    hint->GetTransform()->SetPosition(glm::vec3(x, y, 0.0f));
    hint->SetActive(true);
}

void InStoreTimeoutBehavior::OnTouchAnimationEndHandler()
{
    StartTouchAnimation();
}

void InStoreTimeoutBehavior::SetData(const nlohmann::json& aData)
{
    // Data without a string under this key leaves the current text alone; the contains test has to
    // come first, since reading a missing key of a const json object is undefined.
    if (aData.is_object() && aData.contains("ctaText") && aData["ctaText"].is_string() && ctaText)
        ctaText->SetText(aData["ctaText"].get<std::string>());
}

void InStoreTimeoutBehavior::ShowCTALayer(bool aShow)
{
    if (CTALayer)
        CTALayer->SetActive(aShow);
}

void InStoreTimeoutBehavior::ShowVideoLayer(bool aShow)
{
    if (videoLayer)
        videoLayer->SetActive(aShow);
}

void InStoreTimeoutBehavior::ShowVideoImage(bool aShow)
{
    if (!timeoutImage)
        return;
    Render::Color color = timeoutImage->GetColor();
    // Only the alpha changes, so the image object stays active and keeps its tint.
    color.a = aShow ? 1.0f : 0.0f;
    timeoutImage->SetColor(color);
}

void InStoreTimeoutBehavior::SubscribeGestures(bool aSubscribe)
{
    // Keeps the handler from being added twice and makes the destructor's call do nothing when
    // OnDisable has already unsubscribed.
    if (aSubscribe == _subscribed)
        return;
    InputController* controller = InputController::Instance();
    if (!controller) {
        // With no controller the state stays unsubscribed, so the next OnEnable tries again.
        _subscribed = false;
        return;
    }
    // Removing needs a delegate bound to the same object and method as the one added, so both
    // branches share it.
    const auto handler = Delegate<Input::GestureRecognizer*>::Bind(this, &InStoreTimeoutBehavior::OnGestureHandler);
    if (aSubscribe) {
        controller->OnTap.Add(handler);
        controller->OnSwipe.Add(handler);
    } else {
        controller->OnTap.Remove(handler);
        controller->OnSwipe.Remove(handler);
    }
    _subscribed = aSubscribe;
}

void InStoreTimeoutBehavior::OnEnable()
{
    SubscribeGestures(true);
    ShowCTALayer(false);
    ShowVideoLayer(false);
    ShowVideoImage(false);
}

void InStoreTimeoutBehavior::OnDisable()
{
    SubscribeGestures(false);
    StopAttractor();
    // StopAttractor returns early when the screen is off, so the video parts are hidden here in
    // either case. _running and _timer are left alone, and the countdown goes on from there once
    // updates resume.
    ShowVideoLayer(false);
    ShowVideoImage(false);
}
