/*
 * Drives three call-to-action buttons whose ids, labels and icons depend on the account type, and
 * the animated group that holds them. SetUp has to run first, because it fills the references the
 * other methods read; UpdateByUserType then replaces the button data it set. StartTimer opens the
 * group and one timer tick closes it again through OnTimerTick, with SetOpen keeping the flag, the
 * animators and the camera's excluded areas in step. Save requests end in SendSaveRequest, which
 * turns a button id into a notification.
 */
#include "src/configurator/views/EditWheelCallToActions.h"

#include "platform/mvc/Facade.h"
#include "platform/ui/Animator.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/ConfiguratorTexts.h"
#include "src/services/ConfiguratorAccountAccess.h"
#include "src/configurator/components/PriceListMenuBehavior.h"
#include "src/configurator/views/EditWheelMediator.h"
#include "src/configurator/views/EditWheelViewLookup.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/shared/frame/Timer.h"
#include "src/utilities/formatting/UnicodeText.h"

using namespace EditWheelView;

void EditWheelCallToActions::SetUp(Engine::GameObject* aView)
{
    if (auto* timer = aView->GetComponent<Timer>()) {
        _timer = Engine::Ref<Timer>(timer);
        // Cleared first so that a second SetUp on the same view does not stack handlers; two of
        // them would advance the tutorial twice on one tick.
        timer->OnTimerTick.RemoveAllListeners();
        timer->OnTimerTick.AddListener([this](int aRemaining) { OnTimerTick(aRemaining); });
    }
    _groupAnimator = Engine::Ref<UI::Animator>(ComponentAt<UI::Animator>(aView, "CTAButtonGroup"));
    const std::pair<const char*, Engine::Ref<BigIconButtonBehavior>*> slots[] = {
        {"CTAButtonGroup/ContactDealerButton/InputButton", &_contactDealerButton},
        {"CTAButtonGroup/ShareMyBikeButton/InputButton", &_shareMyBikeButton},
        {"CTAButtonGroup/SaveToGarageButton/InputButton", &_saveToGarageButton}};
    // A path that is not found leaves its slot reference as it was, which is empty on the first
    // run, so the code that fills a slot tests Get() first.
    for (const auto& [path, slot] : slots) {
        if (auto* button = ComponentAt<BigIconButtonBehavior>(aView, path)) {
            *slot = Engine::Ref<BigIconButtonBehavior>(button);
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener([this](const std::string& aId) { _screen.OnButtonClickHandler(aId); });
        }
    }
    if (BigIconButtonBehavior* contact = _contactDealerButton.Get()) {
        contact->SetData({{"id", "contact_dealer"}, {"label", _screen.Text("AFTER_CONFIGURATOR_FIND_DEALER")}});
    }
    if (BigIconButtonBehavior* share = _shareMyBikeButton.Get()) {
        SetIcon(share, "UI/Configurator/shareMyBikeButton_Android");
        share->SetData({{"id", "share_my_bike"}, {"label", _screen.Text("AFTER_CONFIGURATOR_SHARE")}});
    }
    if (BigIconButtonBehavior* save = _saveToGarageButton.Get()) {
        save->SetData({{"id", "save_to_garage"}, {"label", _screen.Text("AFTER_CONFIGURATOR_SAVE_TO_GARAGE")}});
    }
}
// Refills the three slots in place for the current account. The member names fit the non-dealer
// layout only: for a dealer the share slot carries save_to_garage and the save slot carries
// generate_transfer_code. Without an account, the localization proxy or the configurator proxy, no
// slot is touched.
void EditWheelCallToActions::UpdateByUserType()
{
    Mvc::Facade* facade = _screen.GetFacade();
    ConfiguratorAccountAccess* account = _screen.Account();
    const std::shared_ptr<ModelConfigVO> config = _screen.CurrentConfig();
    if (!facade || !facade->HasProxy(LocalizationProxy::NAME) || !account ||
        !facade->HasProxy(ConfiguratorProxy::NAME)) {
        return;
    }
    const bool dealer = account->IsDealerAccount();
    const bool dealerConfig = config && config->IsDealerConfig;
    const bool userConfig = config && config->IsUserConfig;
    const auto activateParent = [](BigIconButtonBehavior* aButton) {
        if (Engine::Transform* parent = aButton->GetTransform()->GetParent()) {
            parent->GetGameObject()->SetActive(true);
        }
    };
    if (BigIconButtonBehavior* contact = _contactDealerButton.Get()) {
        // Four outcomes: a non-dealer gets contact_your_dealer on a dealer's configuration and
        // contact_dealer otherwise; a dealer gets send_back_configuration on a user's
        // configuration and email_configuration otherwise, which includes having no configuration
        // at all.
        if (!dealer) {
            contact->SetData(
                dealerConfig
                    ? WidgetData{{"id", "contact_your_dealer"},
                                 {"label", _screen.Text("IN_STORE_CTA_BUTTONS_CONTACT_YOUR_DEALER")}}
                    : WidgetData{{"id", "contact_dealer"}, {"label", _screen.Text("AFTER_CONFIGURATOR_FIND_DEALER")}});
        } else if (userConfig) {
            // userConfig is true only for a non-null config, so UserInfo can be read here without
            // another test.
            const std::string label = ConfiguratorTexts::Format(
                facade, "IN_STORE_CTA_BUTTONS_SEND_BACK",
                {UnicodeText::ToUpper(config->UserInfo.FirstName), UnicodeText::ToUpper(config->UserInfo.LastName)});
            contact->SetData({{"id", "send_back_configuration"}, {"label", label}});
        } else {
            contact->SetData(
                {{"id", "email_configuration"}, {"label", _screen.Text("IN_STORE_CTA_BUTTONS_EMAIL_CONFIGURATION")}});
        }
        if (dealer) {
            activateParent(contact);
        }
        SetIcon(contact, "UI/Configurator/contactADealerButton");
    }
    if (BigIconButtonBehavior* share = _shareMyBikeButton.Get()) {
        share->SetData(
            dealer ? WidgetData{{"id", "save_to_garage"}, {"label", _screen.Text("AFTER_CONFIGURATOR_SAVE_TO_GARAGE")}}
                   : WidgetData{{"id", "share_my_bike"}, {"label", _screen.Text("AFTER_CONFIGURATOR_SHARE")}});
        SetIcon(share, dealer ? "UI/Configurator/saveToBikeloftButton" : "UI/Configurator/shareMyBikeButton_iOS");
    }
    if (BigIconButtonBehavior* save = _saveToGarageButton.Get()) {
        if (!dealer) {
            activateParent(save);
        }
        save->SetData(dealer ? WidgetData{{"id", "generate_transfer_code"},
                                          {"label", _screen.Text("IN_STORE_CTA_BUTTONS_GENERATE_TRANSFER_CODE")}}
                             : WidgetData{{"id", "save_to_garage"},
                                          {"label", _screen.Text("AFTER_CONFIGURATOR_SAVE_TO_GARAGE")}});
        SetIcon(save, dealer ? "UI/Configurator/generateTransferCode" : "UI/Configurator/saveToBikeloftButton");
    }
}

// The flag is stored before anything else, so it holds even when the animators or the camera are
// missing, and StartTimer can apply it again on a later call. The details and group animators are
// reached only while the done button's animator exists.
void EditWheelCallToActions::SetOpen(bool aOpen)
{
    _isOpen = aOpen;
    if (UI::Animator* done = _screen._doneButtonAnim.Get()) {
        done->SetBool("Open", aOpen);
        if (UI::Animator* details = _screen._detailsAnimator.Get()) {
            details->SetBool("Show", aOpen);
        }
        if (UI::Animator* group = _groupAnimator.Get()) {
            group->SetBool("Show", aOpen);
        }
    }
    // On an inactive screen the camera's areas stay as they are, and only the flag and the
    // animators change.
    CameraMotionBehavior* camera = _screen._active ? OrbitCamera() : nullptr;
    if (!camera) {
        return;
    }
    // Taps on the open group's buttons, or on the price button beside the closed group, are no taps on the bike.
    if (aOpen) {
        ExcludeSlotsFromCamera(*camera);
        camera->RemoveExcludeInputArea("price_button");
    } else {
        // These must match the names in ExcludeSlotsFromCamera. They stand for slots and not for
        // current button ids, so for a dealer the save_to_garage area covers the transfer code
        // button.
        camera->RemoveExcludeInputArea("contact_dealer");
        camera->RemoveExcludeInputArea("share_my_bike");
        camera->RemoveExcludeInputArea("save_to_garage");
        _screen.ExcludePriceButtonFromCamera(*camera);
    }
}

void EditWheelCallToActions::StartTimer()
{
    Timer* timer = _timer.Get();
    // _runAnim starts true and is used up by the first call that finds a timer: the group opens,
    // and a single tick after 3 seconds closes it. Later calls only reapply the stored state,
    // until RearmOpening sets the flag again.
    if (_runAnim && timer) {
        SetOpen(true);
        timer->Interval = 3.0f;
        timer->Count = 1;
        timer->Run();
        _runAnim = false;
    } else {
        SetOpen(_isOpen);
    }
}

void EditWheelCallToActions::StopTimer()
{
    if (Timer* timer = _timer.Get()) {
        timer->Stop();
    }
}

void EditWheelCallToActions::OnTimerTick(int)
{
    // Closing comes first, so that _isOpen is already false when it is handed to
    // AdvanceNextTutorial below.
    SetOpen(false);
    if (PriceListMenuBehavior* prices = _screen._priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
        prices->AdvanceNextTutorial(false, _isOpen);
    }
}

// Looks the id up in a fixed table and sends one save request with that row's action. An id
// without a row, such as contact_your_dealer, sends nothing.
void EditWheelCallToActions::SendSaveRequest(const std::string& aId)
{
    using Action = SaveConfigurationParams::SAVE_ACTION;
    struct Row {
        const char* id;
        Action action;
        bool skipLocalGarage;
    };
    static constexpr Row rows[] = {{"save_to_garage", Action::SAVE_CONFIG_FOR_GARAGE, false},
                                   {"share_my_bike", Action::SAVE_CONFIG_FOR_SHARE, false},
                                   {"email_configuration", Action::SAVE_CONFIG_FOR_MAIL, true},
                                   {"send_back_configuration", Action::SAVE_CONFIG_FOR_MAIL_BACK, true},
                                   {"generate_transfer_code", Action::SAVE_CONFIG_FOR_TRANSFER_CODE, true},
                                   {"contact_dealer", Action::SAVE_CONFIG_FOR_CONTACT_A_DEALER, false}};
    for (const Row& row : rows) {
        if (aId != row.id) {
            continue;
        }
        const std::shared_ptr<SegmentVO>& segment = _screen.GetCurrentSegment();
        // Without a current segment the request still goes out, carrying Segments::NONE.
        auto params = std::make_shared<SaveConfigurationParams>(nullptr, segment ? segment->SegmentID : Segments::NONE,
                                                                nullptr, nullptr, row.action);
        params->SkipLocalGarage = row.skipLocalGarage;
        _screen.SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE, params);
        return;
    }
}

void EditWheelCallToActions::ExcludeSlotsFromCamera(CameraMotionBehavior& aCamera) const
{
    aCamera.AddExcludeInputArea("contact_dealer", RectOf(_contactDealerButton.Get()));
    aCamera.AddExcludeInputArea("share_my_bike", RectOf(_shareMyBikeButton.Get()));
    aCamera.AddExcludeInputArea("save_to_garage", RectOf(_saveToGarageButton.Get()));
}

// The timer is stopped first; a tick still to come would close the group and advance the price
// list tutorial after the user has already chosen.
void EditWheelCallToActions::OnSave(const std::string& aId)
{
    StopTimer();
    _screen.PlayGenericButtonSound(false);
    SendSaveRequest(aId);
}

void EditWheelCallToActions::OnDealerSave(const std::string& aId)
{
    _screen.PlayGenericButtonSound(false);
    // The account is asked again at the click, because the slots were filled earlier by
    // UpdateByUserType and the user type may have changed since then.
    if (ConfiguratorAccountAccess* account = _screen.Account(); account && account->IsDealerAccount()) {
        SendSaveRequest(aId);
    } else {
        // No longer a dealer: a request the save command ignores.
        _screen.SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE, std::shared_ptr<SaveConfigurationParams>());
    }
}
