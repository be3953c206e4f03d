/*
 * Connects the key-features screen's controls to callbacks that its owner assigns, and shows the
 * texts the owner passes in. OnAwake finds the child objects and hooks up clicks, while pan
 * gestures are listened to only between OnEnable and OnDisable. Clicks, list choices and swipes
 * all leave through Raise; the selected feature is not tracked here, so a swipe changes no text
 * until SetKeyFeatureData is called. OnUpdate separately runs the configure button's idle
 * animation on a timer.
 */
#include "src/browsing/components/KeyFeaturesBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/text/Replace.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "src/browsing/components/KeyFeaturesListMenuBehavior.h"
#include "src/shared/themes/BaseThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/toolkit/input/InputController.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

// Calling an empty std::function throws, so an event without a handler is skipped.
template <class F, class... A>
void Raise(const F& aEvent, A&&... aArgs)
{
    if (aEvent.Get()) {
        aEvent.Get()(std::forward<A>(aArgs)...);
    }
}

} // namespace

void KeyFeaturesBehavior::DescribeProperties(Engine::PropertyTable<KeyFeaturesBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("_keyFeaturesListCmp", &KeyFeaturesBehavior::_keyFeaturesListCmp)
        .Reference("InstoreBikeSwipeArrow", &KeyFeaturesBehavior::InstoreBikeSwipeArrow)
        .Reference("_title", &KeyFeaturesBehavior::_title)
        .Field("_titleBaseString", &KeyFeaturesBehavior::_titleBaseString)
        .Reference("keyFeatureLabel", &KeyFeaturesBehavior::keyFeatureLabel)
        .Reference("keyFeatureDescription", &KeyFeaturesBehavior::keyFeatureDescription)
        .Reference("keyFeatureContainer", &KeyFeaturesBehavior::keyFeatureContainer)
        .Field("ConfigButtonIdleAnimationTimer", &KeyFeaturesBehavior::ConfigButtonIdleAnimationTimer)
        .Field("ChangeSelectionLimit", &KeyFeaturesBehavior::ChangeSelectionLimit);
}

// Paths are relative to ROOT: "SwipeArrow" is looked up as "SafeAreaContainer/SwipeArrow".
Engine::GameObject* KeyFeaturesBehavior::FindObject(const std::string& aPath) const
{
    return WidgetUtility::FindChild(GetGameObject(), std::string(ROOT) + aPath);
}

void KeyFeaturesBehavior::OnAwake()
{
    _configureButton = FindObject("ConfigureButton");
    if (Engine::GameObject* configure = _configureButton.Get()) {
        _themeableUIControls.emplace_back(configure);
        _configureButtonCmp = configure->GetComponentInChildren<BigIconButtonBehavior>(true);
        if (BigIconButtonBehavior* button = _configureButtonCmp.Get()) {
            button->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
            _configButtonAnimator = button->GetGameObject()->GetComponent<UI::Animator>();
        }
    }
    // The first flip happens at once, and OnUpdate makes the later ones. With an interval of 3
    // seconds the parameter thus changes value about every 3 seconds.
    if (_configButtonAnimator) {
        ToggleIdleAnimation();
    }
    _configButtonAnimTimer = ConfigButtonIdleAnimationTimer;
    _backToOVerviewButton = FindObject("Container/TitleLabel/DescriptionLabel/Separator/BackToOverviewButton");
    if (Engine::GameObject* back = _backToOVerviewButton.Get()) {
        _themeableUIControls.emplace_back(back);
        _backToOverviewButtonCmp = back->GetComponentInChildren<BigIconButtonBehavior>(true);
        if (BigIconButtonBehavior* button = _backToOverviewButtonCmp.Get()) {
            button->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
        }
    }
    _swipeArrow = FindObject("SwipeArrow");
    if (auto* arrow = _swipeArrow ? _swipeArrow->GetComponent<UI::Button>() : nullptr) {
        // The callback is read at the click, not here, so the owner may assign or replace it after
        // OnAwake.
        arrow->GetOnClick().AddListener([this] { Raise(OnNextItemSelected); });
    }
    if (KeyFeaturesListMenuBehavior* menu = _keyFeaturesListCmp.Get()) {
        menu->OnItemSelected = [this](const std::string& aKey) { Raise(OnItemSelected, aKey); };
    }
}

void KeyFeaturesBehavior::OnEnable()
{
    CoreViewBehavior::OnEnable();
    Subscribe(true);
}

void KeyFeaturesBehavior::OnDisable()
{
    Subscribe(false);
    CoreViewBehavior::OnDisable();
}

// Removing before adding keeps a repeated call with true from registering the handler twice, which
// would make one swipe step two features. Without a controller nothing is registered, and the next
// attempt comes with the next OnEnable.
void KeyFeaturesBehavior::Subscribe(bool aOn)
{
    InputController* controller = InputController::Instance();
    if (!controller) {
        return;
    }
    using Listener = InputController::GestureCallbacks::Listener;
    const Listener pan = Listener::Bind(this, &KeyFeaturesBehavior::OnPanHandler);
    controller->OnPan.Remove(pan);
    if (aOn) {
        controller->OnPan.Add(pan);
    }
}

void KeyFeaturesBehavior::OnPanHandler(Input::GestureRecognizer* aGesture)
{
    if (aGesture) {
        HandlePan(aGesture->GetState(), {aGesture->GetStartFocusX(), aGesture->GetStartFocusY()},
                  {aGesture->GetFocusX(), aGesture->GetFocusY()});
    }
}

// Began stores the start, later updates refresh the distance, and only Ended can select, so a pan
// that finishes in another state changes nothing. On a screen 1000 pixels wide, a drag of (-30,
// 40) has length 50 and ratio 0.05; that exceeds the default limit of 0.005, and the negative x
// selects the next feature.
void KeyFeaturesBehavior::HandlePan(Input::GestureRecognizerState aState, const glm::vec2& aStart,
                                    const glm::vec2& aFocus)
{
    using State = Input::GestureRecognizerState;
    if (aState == State::Began) {
        _startSwipePosition = aStart;
        return;
    }
    _currentSwipePosition = aFocus;
    _diffSwipePosition = _currentSwipePosition - _startSwipePosition;
    if (aState != State::Ended) {
        return;
    }
    // Measured along the whole drag, so a steep swipe counts by its length.
    const float width = static_cast<float>(std::max(1, Engine::Screen::GetWidth()));
    if (glm::length(_diffSwipePosition) / width < ChangeSelectionLimit) {
        return;
    }
    // A drag to the right goes back. An exactly vertical one has x equal to 0 and also counts as
    // going back.
    if (_diffSwipePosition.x >= 0.0f) {
        Raise(OnPreviousItemSelected);
    } else {
        Raise(OnNextItemSelected);
    }
}

// The frame that takes the timer to zero or below still returns; the flip comes one frame later.
// The timer then restarts at the full interval, without carrying over the overshoot. An interval
// of 0 flips on each update.
void KeyFeaturesBehavior::OnUpdate()
{
    if (_configButtonAnimTimer > 0.0f) {
        _configButtonAnimTimer -= Engine::Time::GetDeltaTime();
        return;
    }
    _configButtonAnimTimer = ConfigButtonIdleAnimationTimer;
    ToggleIdleAnimation();
}

// The current value is read back from the animator, so there is no second copy of it here to fall
// out of step.
void KeyFeaturesBehavior::ToggleIdleAnimation()
{
    if (UI::Animator* animator = _configButtonAnimator.Get()) {
        animator->SetBool(PLAY_PARAMETER, !animator->GetBool(PLAY_PARAMETER));
    }
}

void KeyFeaturesBehavior::OnClickHandler(const std::string& aId)
{
    Raise(OnClick, aId);
}

// An element without an entry in the map leaves its button's data unchanged.
void KeyFeaturesBehavior::SetUIData(const std::map<std::string, WidgetData>& aData)
{
    const auto configure = aData.find("configureButton");
    if (configure != aData.end() && _configureButtonCmp) {
        _configureButtonCmp->SetData(configure->second);
    }
    const auto back = aData.find("backToOverviewButton");
    if (back != aData.end() && _backToOverviewButtonCmp) {
        _backToOverviewButtonCmp->SetData(back->second);
    }
}

void KeyFeaturesBehavior::SetListData(const std::vector<std::map<std::string, std::string>>& aRows)
{
    if (KeyFeaturesListMenuBehavior* menu = _keyFeaturesListCmp.Get()) {
        menu->SetData(aRows, 0);
    }
}

void KeyFeaturesBehavior::SetTitleForBike(const std::string& aName)
{
    if (UI::Text* title = _title.Get()) {
        // Built from the base string rather than the title on show, so the placeholder is still
        // there for the next name: "Discover {0}" with "Roadster" gives "Discover Roadster".
        title->SetText(Text::ReplaceAll(_titleBaseString, "{0}", aName));
    }
}

void KeyFeaturesBehavior::SetKeyFeatureData(const std::string& aTitle, const std::string& aText)
{
    UI::Text* title = keyFeatureLabel.Get();
    UI::Text* text = keyFeatureDescription.Get();
    if (title) {
        title->SetText(aTitle);
    }
    if (text) {
        text->SetText(aText);
    }
    // The preferred heights depend on the new texts, so they are read only after both are set.
    // Heights of 40 and 200 give a container of 40 + 200 + 150 = 390; a missing text counts as 0.
    if (Engine::GameObject* container = keyFeatureContainer.Get()) {
        const float height =
            (title ? title->GetPreferredHeight() : 0.0f) + (text ? text->GetPreferredHeight() : 0.0f) + TEXT_PADDING;
        WidgetUtility::SetHeight(container, height);
    }
    if (text) {
        StartCoroutine(FadeIn(Engine::Ref<Engine::GameObject>(text->GetGameObject())));
    }
}

// The reference is taken by value so that the coroutine keeps its own copy across waits, and it is
// resolved again each frame because the object may be destroyed meanwhile. Alpha follows elapsed
// time: after 0.25 of 1 second it is 0.25.
Engine::Routine KeyFeaturesBehavior::FadeIn(Engine::Ref<Engine::GameObject> aObject)
{
    float elapsed = 0.0f;
    while (elapsed < FADE_SECONDS) {
        Engine::GameObject* object = aObject.Get();
        auto* group = object ? object->GetComponent<UI::CanvasGroup>() : nullptr;
        if (!group) {
            co_return;
        }
        group->SetAlpha(elapsed / FADE_SECONDS);
        elapsed += Engine::Time::GetDeltaTime();
        co_await Engine::WaitForEndOfFrame{};
    }
    // The loop's last alpha is still below 1, so full opacity is set explicitly.
    Engine::GameObject* object = aObject.Get();
    if (auto* group = object ? object->GetComponent<UI::CanvasGroup>() : nullptr) {
        group->SetAlpha(1.0f);
    }
}

void KeyFeaturesBehavior::SetShowSwipeArrow(bool aShow)
{
    WidgetUtility::SetActive(_swipeArrow.Get(), aShow);
}

void KeyFeaturesBehavior::SetShowInStoreSwipe(bool aShow)
{
    WidgetUtility::SetActive(InstoreBikeSwipeArrow.Get(), aShow);
}

// The list of controls is filled in OnAwake, so a call before that reaches none of them. The
// configure button's component is themed in addition to the themer on its object.
void KeyFeaturesBehavior::ApplyTheme()
{
    for (const Engine::Ref<Engine::GameObject>& control : _themeableUIControls) {
        if (auto* themer = control ? control->GetComponent<BaseThemer>() : nullptr) {
            themer->ApplyTheme();
        }
    }
    if (BigIconButtonBehavior* configure = _configureButtonCmp.Get()) {
        configure->ApplyTheme();
    }
}
