/*
 * Slides and fades the menu's areas at the right screen edge as the menu changes state. SetState
 * picks the target positions, the layer fades and a start delay, and Update then moves the areas a
 * step per frame until they arrive and the animation turns idle. An immediate change takes another
 * path, which puts everything in place in one call and leaves Update nothing to do. Both paths
 * share SetTargets and the sizes measured by Init, which has to run before any targets are
 * computed.
 */
#include "src/menu/components/MainMenuAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "src/shared/animations/FadeInOutAnimation.h"
#include "src/shared/frame/SafeAreaController.h"
#include "src/toolkit/input/DPIUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Indexes _layerGroups and _layerFades, so the order must match the object array in Init and the
// fade columns in SetState.
enum LayerIndex { LOGIN, PROFILE, SETTINGS_BUTTON, SIGN_IN, SETTINGS, DOWNLOAD_HUB };

// The state's value is the array index, so the names must keep the order of the state constants.
// Outside 0 to 5 the result is null, and SetState logs the bare number instead.
const char* StateName(int aState)
{
    static const char* names[] = {"STATE_CLOSED",
                                  "STATE_OPEN",
                                  "STATE_OPEN_COLLAPSED",
                                  "STATE_OPEN_LOGIN_EXPANDED",
                                  "STATE_OPEN_SETTINGS_EXPANDED",
                                  "STATE_OPEN_DOWNLOAD_HUB_EXPANDED"};
    return aState >= 0 && aState <= 5 ? names[aState] : nullptr;
}

bool IsExpanded(int aState)
{
    return aState == MainMenuAnimator::STATE_OPEN_LOGIN_EXPANDED ||
           aState == MainMenuAnimator::STATE_OPEN_SETTINGS_EXPANDED ||
           aState == MainMenuAnimator::STATE_OPEN_DOWNLOAD_HUB_EXPANDED;
}

// Right edge over the full height; aPivotX 0 puts the area just outside the screen at x 0.
void AnchorRight(UI::RectTransform* aArea, float aPivotX, float aWidth, float aHeight)
{
    // With both x anchors at 1, an x position counts from the parent's right edge and negative
    // values lead into the screen. The anchors are set before the sizes, because
    // SetSizeWithCurrentAnchors computes from the anchors in force.
    aArea->SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    aArea->SetPivot({aPivotX, 0.5f});
    aArea->SetAnchoredPosition({0.0f, 0.0f});
    aArea->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, aWidth);
    aArea->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, aHeight);
}

} // namespace

void MainMenuAnimator::Start()
{
    // The last sibling is drawn over the others. Init then measures the areas before the closed
    // state places them.
    GetTransform()->SetAsLastSibling();
    Init();
    SetState(STATE_CLOSED, true);
}

void MainMenuAnimator::Init()
{
    const float scale = DPIUtility::UIScale();
    // Converts pixels to UI units: 2000 pixels at a scale of 2 give 1000. A scale of zero or less
    // counts as 1, which avoids a division by zero.
    _fullscreenWidth = static_cast<float>(Engine::Screen::GetWidth()) / (scale > 0.0f ? scale : 1.0f);
    if (UI::RectTransform* items = ItemsArea.Get()) {
        // The size is read before AnchorRight changes the anchors, since a stretched rectangle
        // would change size with them. These widths are also the base of the slide distances in
        // SetTargets.
        _itemsAreaWidth = items->GetRect().width;
        _itemsAreaHeight = items->GetRect().height;
        AnchorRight(items, 0.0f, _itemsAreaWidth, _itemsAreaHeight);
    }
    if (UI::RectTransform* login = LoginArea.Get()) {
        _loginAreaWidth = login->GetRect().width;
        _loginAreaHeight = login->GetRect().height;
        AnchorRight(login, 0.0f, _loginAreaWidth, _loginAreaHeight);
    }
    // Pivot 1 puts this area's right edge on the parent's right edge, so it lies inside, unlike
    // the two sliding areas.
    if (UI::RectTransform* view = ViewArea.Get()) {
        const Engine::Rect rect = view->GetRect();
        AnchorRight(view, 1.0f, rect.width, rect.height);
    }
    Engine::Ref<Engine::GameObject>* objects[] = {&LoginLayer,  &ProfileLayer,  &SettingsButtonLayer,
                                                  &SignInLayer, &SettingsLayer, &DownloadHubLayer};
    _layerGroups.clear();
    _layerFades.clear();
    // A missing object or component still adds an empty entry; skipping it would shift the later
    // layers away from their LayerIndex.
    for (Engine::Ref<Engine::GameObject>* layer : objects) {
        Engine::GameObject* object = layer->Get();
        _layerGroups.emplace_back(object ? object->GetComponent<UI::CanvasGroup>() : nullptr);
        _layerFades.emplace_back(object ? object->GetComponent<FadeInOutAnimation>() : nullptr);
    }
    _initialized = true;
}

float MainMenuAnimator::RightInset()
{
    // The strip between the safe area and the right screen edge: a screen 2400 wide with a safe
    // area at x 100 and 2200 wide gives 100. Negative results become 0.
    const SafeAreaController* controller = SafeAreaController::GetInstance();
    const Engine::Rect safe = controller ? controller->GetSafeArea() : Engine::Screen::GetSafeArea();
    return std::max(0.0f, static_cast<float>(Engine::Screen::GetWidth()) - safe.x - safe.width);
}

void MainMenuAnimator::SetTargets(int aState, float aRightInset)
{
    // Two columns pull the items area fully into view, any other mode half of it. With items 400
    // and login 300 wide, the open targets are -400 and -700 for two columns, and -200 and -500
    // otherwise, so the login area ends where the items area begins.
    const float k = _buttonListMode == MODE_TWO_COLUMNS ? 1.0f : 0.5f;
    const float items = _itemsAreaWidth;
    const float login = _loginAreaWidth;
    switch (aState) {
    case STATE_CLOSED:
        _targetItemAreaXPos = aRightInset;
        _targetLoginAreaXPos = aRightInset;
        _targetLoginAreaWidth = login;
        break;
    case STATE_OPEN:
    case STATE_OPEN_COLLAPSED:
        _targetItemAreaXPos = -k * items;
        _targetLoginAreaXPos = -k * items - login;
        _targetLoginAreaWidth = login;
        break;
    case STATE_OPEN_LOGIN_EXPANDED:
    case STATE_OPEN_SETTINGS_EXPANDED:
        _targetItemAreaXPos = aRightInset;
        // The left edge moves out by the same amount as the width grows, so the right edge meets
        // the anchor: a login width of 300 gives x -600 and width 600.
        _targetLoginAreaXPos = -2.0f * login;
        _targetLoginAreaWidth = 2.0f * login;
        break;
    case STATE_OPEN_DOWNLOAD_HUB_EXPANDED:
        _targetItemAreaXPos = aRightInset;
        // Shifted right by the inset: with a full width of 1000 and an inset of 100, the area runs
        // from -900 to 100.
        _targetLoginAreaXPos = aRightInset - _fullscreenWidth;
        _targetLoginAreaWidth = _fullscreenWidth;
        break;
    default:
        break;
    }
}

// Input is switched at once, before the fade has run, so a layer that is fading out no longer
// takes taps. The delay applies to fading in only. A layer lacking either its group or its fade is
// left untouched.
void MainMenuAnimator::FadeLayer(int aLayer, bool aIn, float aDelay)
{
    if (aLayer >= static_cast<int>(_layerGroups.size())) {
        return;
    }
    UI::CanvasGroup* group = _layerGroups[aLayer].Get();
    FadeInOutAnimation* fade = _layerFades[aLayer].Get();
    if (!group || !fade) {
        return;
    }
    group->SetBlocksRaycasts(aIn);
    group->SetInteractable(aIn);
    if (aIn) {
        fade->FadeIn(aDelay);
    } else {
        fade->FadeOut(0.0f);
    }
}

// The version without animation: it writes the alpha itself and therefore needs only the canvas
// group.
void MainMenuAnimator::SetLayer(int aLayer, bool aOn)
{
    if (aLayer >= static_cast<int>(_layerGroups.size())) {
        return;
    }
    if (UI::CanvasGroup* group = _layerGroups[aLayer].Get()) {
        group->SetAlpha(aOn ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(aOn);
        group->SetInteractable(aOn);
    }
}

void MainMenuAnimator::ActivatePanel(int aState)
{
    // Other states leave the panels' activity alone, so an expanded panel stays active and can be
    // seen fading out while the menu collapses or closes.
    if (!IsExpanded(aState)) {
        return;
    }
    const std::pair<Engine::Ref<Engine::GameObject>*, int> panels[] = {
        {&SignInLayer, STATE_OPEN_LOGIN_EXPANDED},
        {&SettingsLayer, STATE_OPEN_SETTINGS_EXPANDED},
        {&DownloadHubLayer, STATE_OPEN_DOWNLOAD_HUB_EXPANDED}};
    for (const auto& [panel, state] : panels) {
        if (Engine::GameObject* object = panel->Get()) {
            object->SetActive(state == aState);
        }
    }
}

// Starts the buttons one after another: the first without delay, the third after twice
// BUTTON_FADE_DELAY. An empty entry keeps its place in the sequence, so it leaves a gap.
void MainMenuAnimator::FadeButtons(bool aIn)
{
    for (std::size_t i = 0; i < _buttonAnimators.size(); ++i) {
        if (FadeInOutAnimation* fade = _buttonAnimators[i].Get()) {
            const float delay = static_cast<float>(i) * BUTTON_FADE_DELAY;
            if (aIn) {
                fade->FadeIn(delay);
            } else {
                fade->FadeOut(delay);
            }
        }
    }
}

void MainMenuAnimator::SetState(int aNewState, bool aImmediately)
{
    const char* name = StateName(aNewState);
    AppLogger::Log("SetState: {0} - {1}", name ? std::string(name) : std::to_string(aNewState),
                   aImmediately ? "True" : "False");
    // Taken before the switch to the collapsed state below, so an immediate STATE_OPEN is stored
    // as STATE_OPEN even when a panel was expanded.
    if (aImmediately) {
        SetStateImmediately(aNewState);
        return;
    }
    // Going back from an expanded panel is a collapse, with its own delays and without a new
    // button fade. _currentState then holds STATE_OPEN_COLLAPSED, not the state the caller asked
    // for.
    if (aNewState == STATE_OPEN && IsExpanded(_currentState)) {
        aNewState = STATE_OPEN_COLLAPSED;
    }
    // An unknown state is recorded but changes no target or fade, and a slide already under way
    // goes on.
    if (aNewState < STATE_CLOSED || aNewState > STATE_OPEN_DOWNLOAD_HUB_EXPANDED) {
        _currentState = aNewState;
        return;
    }
    if (!_initialized) {
        Init();
    }
    // With no callback set, the user counts as signed out, so the login layer is shown in place of
    // the profile layer.
    const bool signedIn = IsSignedIn && IsSignedIn();
    SetTargets(aNewState, RightInset());
    struct Row {
        Fade Layers[6];
        float LayerDelay;
        float Delay;
        ANIM_STATE Anim;
    };
    const Fade loginFade = signedIn ? Fade::Out : Fade::In;
    const Fade profileFade = signedIn ? Fade::In : Fade::Out;
    Row row{};
    switch (aNewState) {
    case STATE_CLOSED:
        row = {{Fade::Out, Fade::Out, Fade::Out, Fade::Out, Fade::Out, Fade::Out}, 0.0f, 0.0f, ANIM_STATE_CLOSING};
        break;
    case STATE_OPEN:
        row = {{loginFade, profileFade, Fade::In, Fade::Out, Fade::Out, Fade::Out}, 0.0f, 0.0f, ANIM_STATE_OPENING};
        break;
    case STATE_OPEN_COLLAPSED:
        row = {{loginFade, profileFade, Fade::In, Fade::Out, Fade::Out, Fade::Out},
               LAYER_FADE_DELAY,
               MENU_SLIDE_DELAY,
               ANIM_STATE_COLLAPSING};
        break;
    // Unknown states have returned above, so just the three expanded states get here. Each fades
    // in its own layer and fades out the other five.
    default: {
        Fade layers[6] = {Fade::Out, Fade::Out, Fade::Out, Fade::Out, Fade::Out, Fade::Out};
        layers[aNewState == STATE_OPEN_LOGIN_EXPANDED      ? SIGN_IN
               : aNewState == STATE_OPEN_SETTINGS_EXPANDED ? SETTINGS
                                                           : DOWNLOAD_HUB] = Fade::In;
        row = {{layers[0], layers[1], layers[2], layers[3], layers[4], layers[5]},
               LAYER_FADE_DELAY,
               MENU_SLIDE_DELAY,
               ANIM_STATE_EXPANDING};
        break;
    }
    }
    for (int i = 0; i < 6; ++i) {
        FadeLayer(i, row.Layers[i] == Fade::In, row.LayerDelay);
    }
    // Resetting the timer along with the delay keeps time counted for an interrupted change from
    // shortening this one.
    _currentDelay = row.Delay;
    _delayTimer = 0.0f;
    _currentAnimState = row.Anim;
    ActivatePanel(aNewState);
    // The buttons fade out as soon as closing starts; their fade-in waits in Update until the
    // opening slide has arrived.
    if (aNewState == STATE_CLOSED) {
        FadeButtons(false);
    }
    _currentState = aNewState;
}

void MainMenuAnimator::SetStateImmediately(int aNewState)
{
    // Stops a slide in progress; otherwise Update would go on moving the areas after they are
    // placed here.
    _currentAnimState = ANIM_STATE_IDLE;
    GetTransform()->SetAsLastSibling();
    if (aNewState < STATE_CLOSED || aNewState > STATE_OPEN_DOWNLOAD_HUB_EXPANDED) {
        _currentState = aNewState;
        return;
    }
    if (!_initialized) {
        Init();
    }
    SetTargets(aNewState, RightInset());
    // With true, each call writes its target in a single step, so the returned distances are 0 and
    // can be ignored.
    UpdateLoginAreaTargetX(true);
    UpdateItemsAreaTargetX(true);
    UpdateLoginAreaTargetWidth(true);
    const bool open = aNewState == STATE_OPEN || aNewState == STATE_OPEN_COLLAPSED;
    // The profile layer is left as it is.
    SetLayer(LOGIN, open);
    SetLayer(SETTINGS_BUTTON, open);
    SetLayer(SIGN_IN, aNewState == STATE_OPEN_LOGIN_EXPANDED);
    SetLayer(SETTINGS, aNewState == STATE_OPEN_SETTINGS_EXPANDED);
    SetLayer(DOWNLOAD_HUB, aNewState == STATE_OPEN_DOWNLOAD_HUB_EXPANDED);
    if (IsExpanded(aNewState)) {
        Engine::Ref<Engine::GameObject>& panel = aNewState == STATE_OPEN_LOGIN_EXPANDED      ? SignInLayer
                                                 : aNewState == STATE_OPEN_SETTINGS_EXPANDED ? SettingsLayer
                                                                                             : DownloadHubLayer;
        if (Engine::GameObject* object = panel.Get()) {
            object->SetActive(true);
        }
    }
    _currentState = aNewState;
}

// Keeps one animator entry per button, empty where the button, its "Button/Content" child or the
// fade is missing, so that FadeButtons can take the delay from the index.
void MainMenuAnimator::SetButtons(const std::vector<Engine::Ref<Engine::GameObject>>& aButtons)
{
    _buttons = aButtons;
    _buttonAnimators.clear();
    for (const Engine::Ref<Engine::GameObject>& button : _buttons) {
        Engine::Transform* content = button ? button->GetTransform()->Find("Button/Content") : nullptr;
        _buttonAnimators.emplace_back(content ? content->GetGameObject()->GetComponent<FadeInOutAnimation>() : nullptr);
    }
}

float MainMenuAnimator::Step(UI::RectTransform* aArea, float aCurrent, float aTarget, float aSpeed, bool aImmediate,
                             bool aWidth)
{
    // A missing area reports 0, which counts as arrived, so it can't keep the other areas from
    // finishing.
    if (!aArea) {
        return 0.0f;
    }
    float value = aTarget;
    float left = 0.0f;
    if (!aImmediate) {
        // Covers a fraction of the remaining way on each call, so the motion slows towards the
        // end: from 0 to -400 at speed 0.25 the first step reaches -100 and returns 300. The clamp
        // prevents overshooting. Since such steps only approach the target, a rest below
        // EPS_DISTANCE is closed by setting the target itself.
        value = aCurrent + (aTarget - aCurrent) * std::clamp(aSpeed, 0.0f, 1.0f);
        left = std::fabs(value - aTarget);
        if (left < EPS_DISTANCE) {
            value = aTarget;
        }
    }
    if (aWidth) {
        aArea->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, value);
    } else {
        aArea->SetAnchoredPosition({value, 0.0f});
    }
    return left;
}

float MainMenuAnimator::UpdateItemsAreaTargetX(bool aImmediate)
{
    UI::RectTransform* area = ItemsArea.Get();
    const float speed = _targetItemAreaXPos == 0.0f ? _itemAreaCloseSpeed : _itemAreaOpenSpeed;
    return Step(area, area ? area->GetAnchoredPosition().x : 0.0f, _targetItemAreaXPos, speed, aImmediate, false);
}

float MainMenuAnimator::UpdateLoginAreaTargetX(bool aImmediate)
{
    UI::RectTransform* area = LoginArea.Get();
    return Step(area, area ? area->GetAnchoredPosition().x : 0.0f, _targetLoginAreaXPos, _loginAreaSpeed, aImmediate,
                false);
}

float MainMenuAnimator::UpdateLoginAreaTargetWidth(bool aImmediate)
{
    UI::RectTransform* area = LoginArea.Get();
    // Starts from the measured width, as the area may still be halfway through an earlier resize.
    return Step(area, area ? area->GetRect().width : 0.0f, _targetLoginAreaWidth, _loginAreaSpeed, aImmediate, true);
}

void MainMenuAnimator::Update()
{
    if (_currentAnimState == ANIM_STATE_IDLE) {
        return;
    }
    // Nothing moves during the delay, and the frame in which it runs out returns too, so the slide
    // starts one frame later.
    if (_currentDelay > 0.0f) {
        _delayTimer += Engine::Time::GetDeltaTime();
        if (_delayTimer > _currentDelay) {
            _delayTimer = 0.0f;
            _currentDelay = 0.0f;
        }
        return;
    }
    if (_currentAnimState == ANIM_STATE_OPENING) {
        const float items = UpdateItemsAreaTargetX(false);
        // The login area waits until the items area has less than a tenth of its width to go: at
        // 400 wide, until under 40 is left. Both must arrive before the buttons fade in.
        if (items >= _itemsAreaWidth / 10.0f) {
            return;
        }
        const float login = UpdateLoginAreaTargetX(false);
        if (items < EPS_DISTANCE && login < EPS_DISTANCE) {
            FadeButtons(true);
            _currentAnimState = ANIM_STATE_IDLE;
        }
        return;
    }
    // Closing, collapsing and expanding move both positions and the login width together, and turn
    // idle once all three have arrived in the same frame.
    const float items = UpdateItemsAreaTargetX(false);
    const float login = UpdateLoginAreaTargetX(false);
    const float width = UpdateLoginAreaTargetWidth(false);
    if (items < EPS_DISTANCE && login < EPS_DISTANCE && width < EPS_DISTANCE) {
        _currentAnimState = ANIM_STATE_IDLE;
    }
}

void MainMenuAnimator::DescribeProperties(Engine::PropertyTable<MainMenuAnimator> aTable)
{
    // The speeds are the only plain numbers registered here; measured sizes and slide targets are
    // computed by Init and SetTargets.
    aTable.Reference("ViewArea", &MainMenuAnimator::ViewArea)
        .Reference("ItemsArea", &MainMenuAnimator::ItemsArea)
        .Reference("LoginArea", &MainMenuAnimator::LoginArea)
        .Reference("LoginLayer", &MainMenuAnimator::LoginLayer)
        .Reference("ProfileLayer", &MainMenuAnimator::ProfileLayer)
        .Reference("SettingsButtonLayer", &MainMenuAnimator::SettingsButtonLayer)
        .Reference("SignInLayer", &MainMenuAnimator::SignInLayer)
        .Reference("SettingsLayer", &MainMenuAnimator::SettingsLayer)
        .Reference("DownloadHubLayer", &MainMenuAnimator::DownloadHubLayer)
        .InternalReference("_buttons", &MainMenuAnimator::_buttons)
        .InternalReference("_buttonAnimators", &MainMenuAnimator::_buttonAnimators)
        .InternalReference("_layerGroups", &MainMenuAnimator::_layerGroups)
        .InternalReference("_layerFades", &MainMenuAnimator::_layerFades)
        .Field("_loginAreaSpeed", &MainMenuAnimator::_loginAreaSpeed)
        .Field("_itemAreaOpenSpeed", &MainMenuAnimator::_itemAreaOpenSpeed)
        .Field("_itemAreaCloseSpeed", &MainMenuAnimator::_itemAreaCloseSpeed);
}
