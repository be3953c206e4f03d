/*
 * Declares the component that moves the main menu between its STATE values. MainMenuBehavior finds
 * it on its own game object, hands it the button rows and the column mode, and then drives it with
 * plain int states through SetState. The requested STATE and the running ANIM_STATE are kept
 * apart, so a caller can ask where the menu is heading or what it is doing now.
 */
#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}
namespace UI {
class CanvasGroup;
class RectTransform;
} // namespace UI
class FadeInOutAnimation;

// Slides the main menu's items area and login area in from the right edge
// and fades the login area's six layers. Motion is a fixed interpolation
// factor per frame, not per second.
class MainMenuAnimator : public Engine::ComponentT<MainMenuAnimator> {
public:
    static void DescribeProperties(Engine::PropertyTable<MainMenuAnimator> aTable);

    // STATE_CLOSED has to stay 0, because MainMenuBehavior::GetAnimState returns a bare 0 when it
    // finds no animator. The view leaves the login, settings and download hub states by the same
    // route, through STATE_OPEN_COLLAPSED.
    enum STATE : int {
        STATE_CLOSED = 0,
        STATE_OPEN = 1,
        STATE_OPEN_COLLAPSED = 2,
        STATE_OPEN_LOGIN_EXPANDED = 3,
        STATE_OPEN_SETTINGS_EXPANDED = 4,
        STATE_OPEN_DOWNLOAD_HUB_EXPANDED = 5,
    };
    enum ANIM_STATE : int {
        ANIM_STATE_IDLE = 0,
        ANIM_STATE_OPENING = 1,
        ANIM_STATE_CLOSING = 2,
        ANIM_STATE_EXPANDING = 3,
        ANIM_STATE_COLLAPSING = 4,
    };
    // PopulateButtonsList picks the mode from the number of entries: one column up to five, two
    // columns from six on.
    enum BUTTON_LIST_MODE : int { MODE_ONE_COLUMN = 0, MODE_TWO_COLUMNS = 1 };

    static constexpr float EPS_DISTANCE = 0.5f;
    static constexpr float BUTTON_FADE_DELAY = 0.075f;
    static constexpr float LAYER_FADE_DELAY = 0.4f;
    static constexpr float MENU_SLIDE_DELAY = 0.2f;

    Engine::Ref<UI::RectTransform> ViewArea;
    Engine::Ref<UI::RectTransform> ItemsArea;
    Engine::Ref<UI::RectTransform> LoginArea;
    Engine::Ref<Engine::GameObject> LoginLayer;
    Engine::Ref<Engine::GameObject> ProfileLayer;
    Engine::Ref<Engine::GameObject> SettingsButtonLayer;
    Engine::Ref<Engine::GameObject> SignInLayer;
    Engine::Ref<Engine::GameObject> SettingsLayer;
    Engine::Ref<Engine::GameObject> DownloadHubLayer;
    // As factors per frame, 0.4 leaves 60 of a 100 unit gap after one frame and 36 after two, so
    // the same move takes less time at a higher frame rate.
    float _loginAreaSpeed = 0.4f;
    float _itemAreaOpenSpeed = 0.6f;
    float _itemAreaCloseSpeed = 0.4f;

    // Whether the profile block or the sign-in block shows; the menu's
    // mediator answers it from the account (none: signed out).
    std::function<bool()> IsSignedIn;

    void SetState(int aNewState, bool aImmediately);
    void SetStateImmediately(int aNewState);
    // The view calls this twice per rebuild: first with an empty list, once the old rows are
    // destroyed, then with the finished new rows.
    void SetButtons(const std::vector<Engine::Ref<Engine::GameObject>>& aButtons);
    // Only stores the mode; nothing is laid out again here. The view sets it before it hands over
    // the new rows.
    void SetButtonListMode(BUTTON_LIST_MODE aMode) { _buttonListMode = aMode; }
    BUTTON_LIST_MODE GetButtonListMode() const { return _buttonListMode; }
    // Gives a STATE value, whereas GetAnimState below gives the ANIM_STATE.
    // MainMenuBehavior::GetAnimState forwards this one despite its name.
    int getState() const { return _currentState; }
    ANIM_STATE GetAnimState() const { return _currentAnimState; }

    // One step each; the distance left (0 when immediate).
    float UpdateItemsAreaTargetX(bool aImmediate);
    float UpdateLoginAreaTargetX(bool aImmediate);
    float UpdateLoginAreaTargetWidth(bool aImmediate);

    float GetTargetItemAreaXPos() const { return _targetItemAreaXPos; }
    float GetTargetLoginAreaXPos() const { return _targetLoginAreaXPos; }
    float GetTargetLoginAreaWidth() const { return _targetLoginAreaWidth; }
    float GetItemsAreaWidth() const { return _itemsAreaWidth; }
    float GetLoginAreaWidth() const { return _loginAreaWidth; }
    float GetFullscreenWidth() const { return _fullscreenWidth; }

protected:
    void Start() override;
    void Update() override;

private:
    enum class Fade { None, In, Out };

    void Init();
    void SetTargets(int aState, float aRightInset);
    static float RightInset();
    void FadeLayer(int aLayer, bool aIn, float aDelay);
    void SetLayer(int aLayer, bool aOn);
    void ActivatePanel(int aState);
    void FadeButtons(bool aIn);
    float Step(UI::RectTransform* aArea, float aCurrent, float aTarget, float aSpeed, bool aImmediate, bool aWidth);

    float _delayTimer = 0.0f;
    float _currentDelay = 0.0f;
    float _itemsAreaWidth = 0.0f;
    float _itemsAreaHeight = 0.0f;
    float _loginAreaWidth = 0.0f;
    float _loginAreaHeight = 0.0f;
    float _fullscreenWidth = 0.0f;
    int _currentState = STATE_CLOSED;
    ANIM_STATE _currentAnimState = ANIM_STATE_IDLE;
    BUTTON_LIST_MODE _buttonListMode = MODE_ONE_COLUMN;
    float _targetItemAreaXPos = 0.0f;
    float _targetLoginAreaXPos = 0.0f;
    float _targetLoginAreaWidth = 0.0f;
    std::vector<Engine::Ref<Engine::GameObject>> _buttons;
    std::vector<Engine::Ref<FadeInOutAnimation>> _buttonAnimators;
    // Login, profile, settings button, sign-in, settings, download hub.
    std::vector<Engine::Ref<UI::CanvasGroup>> _layerGroups;
    std::vector<Engine::Ref<FadeInOutAnimation>> _layerFades;
    bool _initialized = false;
};
