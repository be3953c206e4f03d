/*
 * Checks what BaseViewMediator gives the views built on it: a hook for each common notification,
 * the generic button sound and two ready-made message boxes. HookView overrides the hooks and
 * writes each call down as text, so that a test sends notifications through the facade and
 * compares the list. The box tests call the mediator directly, first without and then with a
 * LocalizationProxy, because the texts are looked up when a box is built. The last test pins the
 * literal text of some notification names.
 */
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/ServiceNotes.h"
#include "src/services/ServicesRuntime.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/services/auth/AccountNotes.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Bikeloft::AppStateVO;

namespace {

// Records every hook it gets, as "hook(argument)".
class HookView : public Bikeloft::BaseViewMediator {
public:
    explicit HookView(const std::string& aName) : BaseViewMediator(aName) {}

    using BaseViewMediator::GarageFullBox;
    using BaseViewMediator::SecondBikeSignInBox;

    // In order of arrival, so comparing the whole list also catches a hook that ran twice or out
    // of turn.
    std::vector<std::string> Hooks;

    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override
    {
        // A missing record is written as "-", so it shows up in the compared list instead of
        // crashing the test.
        Hooks.push_back("state(" + (aState ? aState->ToString() : "-") + ")");
    }
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override
    {
        Hooks.push_back("back(" + (aState ? aState->ToString() : "-") + ")");
    }
    void HandleCustomButton(const std::string& aId) override { Hooks.push_back("button(" + aId + ")"); }
    // The flag from the notification's body picks the text: true gives "instore(on)".
    void HandleInStoreTimeOutTriggered(bool aOn) override { Hooks.push_back(aOn ? "instore(on)" : "instore(off)"); }
    void HandleKeyboardReturnPressed() override { Hooks.push_back("return()"); }
    void HandleLocaleUpdated() override { Hooks.push_back("locale()"); }
    void HandleThemesUpdated() override { Hooks.push_back("themes()"); }
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override
    {
        // The base has stored the segment before this hook runs.
        Hooks.push_back("segment(" + (aSegment ? aSegment->Name : "-") + ", stored " +
                        (GetCurrentSegment() == aSegment ? "yes" : "no") + ")");
    }
    void HandleLoginStatusChanged(int aStatus, const std::string& aType) override
    {
        Hooks.push_back("login(" + std::to_string(aStatus) + "," + aType + ")");
    }
};

class BaseViewMediatorTest : public Engine::Testing::RuntimeTest {
protected:
    BaseViewMediatorTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        facade = ApplicationFacade::GetInstance();
        view = std::make_shared<HookView>("HookView");
        // From here on the view hears notifications. The fixture keeps its own pointer to it, to
        // read the hooks and set the view's flags.
        facade->RegisterMediator(view);
    }

    ApplicationFacade* facade = nullptr;
    std::shared_ptr<HookView> view;
};

TEST_F(BaseViewMediatorTest, EachCommonNotificationReachesItsHook)
{
    auto segment = std::make_shared<SegmentVO>();
    segment->Name = "Vintaro";
    // The locale text travels with the notification, but the hook takes no argument, so the list
    // shows a bare "locale()".
    facade->SendNotification(LocalizationNotes::LOCALE_UPDATED, std::string("DE|de-DE"));
    facade->SendNotification(BikeloftNotes::THEMES_UPDATED);
    facade->SendNotification(BikeloftNotes::SEGMENT_CHANGED, segment);
    // Carries two values, the status and the type, which arrive as the hook's two arguments:
    // "login(3,typed)".
    facade->SendNotification(AccountNotes::LOGIN_STATUS, 3, "typed");
    facade->SendNotification(BikeloftNotes::INSTORE_TIMEOUT_TRIGGERED, true);
    facade->SendNotification(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED);
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                             std::make_shared<AppStateVO>("Home", "CityInfo"));
    facade->SendNotification(Bikeloft::ViewNotes::CUSTOM_BUTTON, std::string("close"));
    // A name one letter or one case off reaches nothing.
    facade->SendNotification("Bikeloft.themesUpdated");
    facade->SendNotification("Bikeloft.ThemeUpdated");

    // Ten notifications went out and eight hooks ran, in the order of sending; the two misspelt
    // names left no entry.
    EXPECT_EQ(view->Hooks,
              (std::vector<std::string>{"locale()", "themes()", "segment(Vintaro, stored yes)", "login(3,typed)",
                                        "instore(on)", "return()", "state(Home:CityInfo)", "button(close)"}));
}

TEST_F(BaseViewMediatorTest, GoBackReachesOnlyAViewThatIsInstantiatedAndShown)
{
    struct Case {
        bool instantiated;
        bool active;
        bool heard;
    };
    // The four combinations of the two flags; going back is heard when both are set, and one alone
    // is not enough.
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        // Cleared at the start of each round, so the last row's entry is still there for the check
        // after the loop.
        view->Hooks.clear();
        view->IsInstantiated = c.instantiated;
        view->IsActive = c.active;
        facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, std::make_shared<AppStateVO>("BikeSelect", "default"));
        // The failure text is the two flags side by side: "10" is instantiated but not active.
        EXPECT_EQ(!view->Hooks.empty(), c.heard) << c.instantiated << c.active;
    }
    EXPECT_EQ(view->Hooks, (std::vector<std::string>{"back(BikeSelect:default)"}));
}

TEST_F(BaseViewMediatorTest, GenericButtonSoundDependsOnTheButtonSize)
{
    // Created after the view is registered, so it holds the two sounds and nothing else; the loop
    // below relies on that when it reads each recorded body as SoundPlayParams.
    NotificationRecorder sounds(*facade);
    view->PlayGenericButtonSound(true);
    view->PlayGenericButtonSound(false);
    ASSERT_EQ(sounds.Count(CoreNotes::PLAY_SOUND), 2);
    std::vector<std::string> names;
    for (const auto& note : sounds.GetNotifications()) {
        const auto params = note.GetBody().Record<SoundPlayParams>();
        ASSERT_TRUE(params);
        EXPECT_FALSE(params->random);
        EXPECT_EQ(params->channel, "");
        EXPECT_EQ(params->group, "Music");
        EXPECT_EQ(params->channelLevel, -1.0f);
        names.push_back(params->sndName);
    }
    // In the order of the calls: true gives the main menu's sound, false the configurator's.
    EXPECT_EQ(names, (std::vector<std::string>{"MAIN_MENU_GENERIC", "CONFIGURATOR_GENERIC"}));
}

TEST_F(BaseViewMediatorTest, TheBoxesThatStopANewConfigurationCarryTheirIdsTextsAndButtons)
{
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    using Labels = std::map<std::uint32_t, std::string>;
    // Without texts every text is "NA"; the count still fills the garage-full text.
    auto full = view->GarageFullBox();
    // Built before a LocalizationProxy is registered; a missing text source must still give a
    // usable box.
    auto signIn = view->SecondBikeSignInBox();
    EXPECT_EQ(full->Body, "NA");
    // The labels are optional. With value_or a box without them fails as an empty map in the
    // comparison instead of throwing.
    EXPECT_EQ(full->ButtonLabels.value_or(Labels()), Labels({{Buttons::BUTTONS_OK, "NA"}}));
    EXPECT_EQ(signIn->ButtonLabels.value_or(Labels()),
              Labels({{Buttons::BUTTONS_YES, "NA"}, {Buttons::BUTTONS_NO, "NA"}}));

    // Registered first, then fed its texts straight from a JSON list of name and value pairs, so
    // no locale file has to be loaded.
    auto texts = std::make_shared<LocalizationProxy>();
    facade->RegisterProxy(texts);
    texts->OnLocaleDataLoaded("en", FeedTypes::LOCALE,
                              R"([{"name": "APP_GARAGE_FULL", "value": "All {0} slots are taken"},
                                  {"name": "APP_GARAGE_SECOND_BIKE_NOT_LOGGED_IN_2", "value": "Sign in first"},
                                  {"name": "APP_LOGIN_OR_REGISTER", "value": "Sign in"},
                                  {"name": "APP_MESSAGE_BOX_OK", "value": "OK"}])");
    // Asked for anew: the box built earlier keeps its "NA" texts, since they were filled in when
    // it was made.
    full = view->GarageFullBox();
    EXPECT_EQ(full->ID, "garage_full");
    // {0} in the text is replaced by the number of garage slots, 512.
    EXPECT_EQ(full->Body, "All 512 slots are taken");
    EXPECT_EQ(full->Mode, Buttons::BUTTONS_OK);
    EXPECT_EQ(full->ButtonLabels.value_or(Labels()), Labels({{Buttons::BUTTONS_OK, "OK"}}));
    EXPECT_TRUE(full->ResizeByTextSize);
    // The box comes without a callback, so nothing follows from its button unless one is set.
    EXPECT_FALSE(full->Callback);
    signIn = view->SecondBikeSignInBox();
    EXPECT_EQ(signIn->ID, "second_bike_not_logged_in");
    EXPECT_EQ(signIn->Body, "Sign in first");
    EXPECT_EQ(signIn->Mode, Buttons::BUTTONS_YES_NO);
    // The Yes button leads to the sign-in and bears its text, while the No button borrows the text
    // of OK. The labels are keyed by the button, so the order of the map says nothing about the
    // layout.
    EXPECT_EQ(signIn->ButtonLabels.value_or(Labels()),
              Labels({{Buttons::BUTTONS_YES, "Sign in"}, {Buttons::BUTTONS_NO, "OK"}}));
    EXPECT_TRUE(signIn->ResizeByTextSize);
    EXPECT_FALSE(signIn->Callback);
}

TEST_F(BaseViewMediatorTest, NamesWhoseSpellingTravelsAsStored)
{
    struct Case {
        // A std::string, so that the check compares texts; two char pointers would be compared by
        // address.
        std::string constant;
        const char* travels;
    };
    // Notifications are matched by their text, so these spellings are part of the contract, odd as
    // some look. Tidying one up would cut off whoever sends or listens by the literal, as the
    // app's state dump test does with Bikeloft.ResquestCheckFirstStart.
    for (const Case& c :
         {Case{BikeloftNotes::REQUEST_CHECK_FIRST_START, "Bikeloft.ResquestCheckFirstStart"},
          Case{ServiceNotes::API_FORCE_CONFIGS_UPDATE, "Bikeloft.APIForceConfigUpdate"},
          Case{BikeloftNotes::REQUEST_MENU_STATE_CHANGE, "Bikeloft.ReqMenuStateChange"},
          Case{Bikeloft::ViewNotes::SHOW_GENERATE_TRANSFER_CODE_POPUP, "ViewNotes.GenerateTransferCodePopup"},
          Case{CoreNotes::APPLICATION_READY, "CoreNotes.AppliationReady"}}) {
        EXPECT_EQ(c.constant, c.travels);
    }
}

} // namespace
