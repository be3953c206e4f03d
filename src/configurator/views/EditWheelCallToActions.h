#pragma once

#include "platform/engine/Ref.h"

#include <string>

class BigIconButtonBehavior;
class CameraMotionBehavior;
class EditWheelMediator;
class Timer;
namespace Engine {
class GameObject;
}
namespace UI {
class Animator;
}

// The main screen's call-to-action row: the three slots below the done
// button (contact, share, save; for a dealer e-mail or send back, save,
// transfer code), the group's open and closed state with the 3 s opening on
// a fresh entry, and the saves its buttons ask for. Owned by the main screen.
class EditWheelCallToActions {
public:
    explicit EditWheelCallToActions(EditWheelMediator& aScreen) : _screen(aScreen) {}

    // Finds the group, its timer and its slots in aView and connects them.
    void SetUp(Engine::GameObject* aView);
    // The slots by user type, on every entry.
    void UpdateByUserType();
    void StartTimer();
    void StopTimer();
    void SetOpen(bool aOpen);
    bool IsOpen() const { return _isOpen; }
    // The next entry from outside the configurator opens the group again.
    void RearmOpening() { _runAnim = true; }
    // The open group's slots as areas the orbit camera leaves alone.
    void ExcludeSlotsFromCamera(CameraMotionBehavior& aCamera) const;

    // "save_to_garage", "share_my_bike".
    void OnSave(const std::string& aId);
    // "email_configuration", "send_back_configuration", "generate_transfer_code".
    void OnDealerSave(const std::string& aId);
    void SendSaveRequest(const std::string& aId);

private:
    void OnTimerTick(int aRemaining);

    EditWheelMediator& _screen;
    Engine::Ref<UI::Animator> _groupAnimator;
    Engine::Ref<Timer> _timer;
    Engine::Ref<BigIconButtonBehavior> _contactDealerButton;
    Engine::Ref<BigIconButtonBehavior> _shareMyBikeButton;
    Engine::Ref<BigIconButtonBehavior> _saveToGarageButton;
    bool _isOpen = false;
    bool _runAnim = true;
};
