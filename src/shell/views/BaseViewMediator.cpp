/*
 * Connects the app's notifications to virtual hooks with empty defaults and builds the message
 * boxes that several views share. HandleNotification remembers the notification it is dispatching,
 * because the login handler receives only the status and must pass on the type as well. The boxes
 * are returned unsent, so the caller can complete them first.
 */
#include "src/shell/views/BaseViewMediator.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/services/auth/AccountNotes.h"

#include "platform/mvc/Notification.h"
#include "platform/text/Replace.h"

namespace Bikeloft {

BaseViewMediator::BaseViewMediator(const std::string& aMediatorName) : CoreViewMediator(aMediatorName)
{}

BaseViewMediator::BaseViewMediator(const std::string& aMediatorName, const std::string& aComponentName,
                                   const std::string& aPrefabPath)
    : CoreViewMediator(aMediatorName, aComponentName, aPrefabPath)
{}

// The handlers call the hooks as virtual methods, so an override in a subclass is reached without
// registering it again.
void BaseViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    CoreViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(LocalizationNotes::LOCALE_UPDATED, &BaseViewMediator::HandleLocaleUpdated)
        .On(BikeloftNotes::THEMES_UPDATED, &BaseViewMediator::HandleThemesUpdated)
        .On(BikeloftNotes::SEGMENT_CHANGED,
            [this](const std::shared_ptr<SegmentVO>& aSegment) {
                // The hook reads the view's segment parameters, so they go first.
                SetSegmentParameters(aSegment);
                HandleSegmentChanged(aSegment);
            })
        .On(AccountNotes::LOGIN_STATUS,
            [this](const int& aStatus) {
                // The type falls back to an empty string if this handler runs outside
                // HandleNotification, when nothing is in flight.
                HandleLoginStatusChanged(aStatus, _inFlight ? _inFlight->GetType() : std::string());
            })
        .On(BikeloftNotes::INSTORE_TIMEOUT_TRIGGERED,
            [this](const bool& aAttract) { HandleInStoreTimeOutTriggered(aAttract); })
        .On(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED, &BaseViewMediator::HandleKeyboardReturnPressed)
        .On(BikeloftNotes::APPLICATION_STATE_UPDATED,
            [this](const std::shared_ptr<AppStateVO>& aState) { HandleApplicationStateUpdated(aState); })
        .On(BikeloftNotes::VIEW_GO_BACK,
            [this](const std::shared_ptr<AppStateVO>& aState) {
                // Both flags are needed: a view that was created but is now hidden must not react
                // to the back button.
                if (IsInstantiated && IsActive) {
                    HandleGoBack(aState);
                }
            })
        .On(ViewNotes::CUSTOM_BUTTON, [this](const std::string& aId) { HandleCustomButton(aId); });
}

void BaseViewMediator::HandleNotification(const Mvc::Notification& aNotification)
{
    // A handler may send another notification that comes back to this mediator before the first
    // has finished. The outer pointer is therefore kept on the stack and put back afterwards: for
    // B sent while A is handled, _inFlight goes A, B, A and then null.
    const Mvc::Notification* outer = _inFlight;
    _inFlight = &aNotification;
    CoreViewMediator::HandleNotification(aNotification);
    _inFlight = outer;
}

void BaseViewMediator::PlayGenericButtonSound(bool aBigButton)
{
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>(aBigButton ? "MAIN_MENU_GENERIC" : "CONFIGURATOR_GENERIC", false,
                                                       "", "Music", -1.0f));
}

// Each call makes a new box, so a callback added by one caller does not end up in another caller's
// box.
std::shared_ptr<MessageBoxParams> BaseViewMediator::GarageFullBox() const
{
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = "garage_full";
    // The limit is put into the translated text at run time, so the message follows MAX_CONFIGS.
    // With a limit of 5, "{0} bikes" would become "5 bikes"; a text without the marker stays as it
    // is.
    box->Body = Text::ReplaceAll(TextFor("GARAGE_FULL"), "{0}", std::to_string(UserProfileProxy::MAX_CONFIGS));
    box->Mode = Buttons::BUTTONS_OK;
    // The label's key must be the same button flag as in Mode, as that is what ties the text to
    // the button.
    box->ButtonLabels = std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_OK, TextFor("MESSAGE_BOX_OK")}};
    box->ResizeByTextSize = true;
    return box;
}

std::shared_ptr<MessageBoxParams> BaseViewMediator::SecondBikeSignInBox() const
{
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = "second_bike_not_logged_in";
    box->Body = TextFor("GARAGE_SECOND_BIKE_NOT_LOGGED_IN_2");
    box->Mode = Buttons::BUTTONS_YES_NO;
    // The Yes button carries the sign-in text and the No button carries OK, so the caller's
    // callback must read Yes as "go to sign-in" and No as "just dismiss".
    box->ButtonLabels = std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_YES, TextFor("LOGIN_OR_REGISTER")},
                                                             {Buttons::BUTTONS_NO, TextFor("MESSAGE_BOX_OK")}};
    box->ResizeByTextSize = true;
    return box;
}

} // namespace Bikeloft
