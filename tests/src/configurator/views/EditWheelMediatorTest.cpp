// The configurator's main screen on its view template: the category list,
// the entry, the edit mode and the category a confirmed change re-enters.

#include "tests/src/shared/MediatorFixture.h"

#include "platform/engine/Application.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelColorDetailsVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/components/BasicOverviewMenuBehavior.h"
#include "src/configurator/components/ColorSelectBar.h"
#include "src/configurator/components/EditWheelBehavior.h"
#include "src/configurator/views/EditWheelMediator.h"
#include "src/services/ConfiguratorAccountAccess.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/services/UserSettingsVO.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "platform/ui/Image.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

#include <unistd.h>

#include <fstream>
#include <thread>

namespace SharedTest {
namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

// The account as the main screen sees it; dealer-info answers come from a thread of their own.
class FakeAccount : public Mvc::Proxy, public ConfiguratorAccountAccess {
public:
    FakeAccount() : Mvc::Proxy(ConfiguratorAccountAccess::PROXY_NAME) {}
    bool IsDealerAccount() const override { return false; }
    bool IsSignedIn() override { return signedIn; }
    // Notes the request, then answers from a second thread and joins it before returning. The
    // callbacks therefore run off the main thread, as the mediator must expect, but have finished
    // when the call returns, which keeps the tests free of timing. The join also keeps this object
    // and its answer valid for the thread.
    void RequestDealerInfo(const std::string& aVicinityId, const std::string& aPublicationId,
                           DealerInfoComplete aComplete, DealerInfoError aError) override
    {
        // Kept as publication and vicinity id, for example "201/DLR-1001".
        requests.push_back(aPublicationId + "/" + aVicinityId);
        std::thread([this, aComplete, aError] {
            if (answer) {
                aComplete(*answer);
            } else {
                aError("The remote server returned an error: (404) Not Found.", 2);
            }
        }).join();
    }

    bool signedIn = true;
    // Empty means that the request fails and the error callback runs; a text is handed over as the
    // answer, whether or not it is usable.
    std::optional<std::string> answer;
    std::vector<std::string> requests;
};

// Gives the main screen a small bike model, a settings directory of its own and recorded
// notifications. A test calls LoadModel before Enter, since the screen's lists are built from the
// model and configuration the proxy holds.
class EditWheelMediatorTest : public MediatorFixture<EditWheelMediator> {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        // A fixed size keeps the layout and the projected points the same from run to run.
        Engine::Screen::SetSize(1280, 720);
        // The process id in the name keeps test programs running side by side out of each other's
        // settings. A directory left over under the same id is removed first.
        _data = fs::temp_directory_path() / ("bikeloft-mainscreen-" + std::to_string(::getpid()));
        fs::remove_all(_data);
        fs::create_directories(_data);
        // Set before the profile proxy and the mediator are registered, so that settings are read
        // and written in this directory.
        Engine::Application::SetPersistentDataPath(_data.string());
        MakeUiRoot();
        // Gives the unit words for the category counts. Texts without an entry come out as "NA",
        // which several expectations below rely on.
        AddLocalization({{"APP_EDIT_WHEEL_OPTIONS", "options"},
                         {"APP_EDIT_WHEEL_PARTS", "parts"},
                         {"APP_EDIT_WHEEL_PART", "part"}});
        facade->RegisterProxy(std::make_shared<UserProfileProxy>());
        ConfiguratorCommands::RegisterProxy(*facade);
        proxy = facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME);
        RegisterMediatorUnderTest();
    }

    // The fixture is taken down first and its directory removed after that. The error code form of
    // remove_all does not throw for a file system error, so a failed removal does not turn into a
    // test failure.
    void TearDown() override
    {
        MediatorFixture::TearDown();
        std::error_code ignored;
        fs::remove_all(_data, ignored);
    }

    // The ID serves as the name as well, and the price is the same for every part.
    static std::shared_ptr<PartVO> Part(const std::string& aId, const std::string& aType, const std::string& aCategory)
    {
        auto part = std::make_shared<PartVO>();
        part->ID = aId;
        part->Name = aId;
        part->PartType = aType;
        part->PartCategory = aCategory;
        part->Price = 10.0f;
        return part;
    }

    // Parts in two categories (luggage: bags and holders; seat), aColours colours, aBundles bundles.
    void LoadModel(int aColours, int aBundles)
    {
        auto model = std::make_shared<ModelVO>();
        model->Code = "VN900";
        // Three keys exist, so aColours must not be more than 3. GRN, the default colour below,
        // comes first.
        const char* const keys[] = {"GRN", "BLK", "RED"};
        for (int i = 0; i < aColours; ++i) {
            auto colour = std::make_shared<ModelColorDetailsVO>();
            colour->Key = keys[i];
            colour->Name = keys[i];
            model->ColorDetails.push_back(colour);
        }
        model->DefaultModelColor = "GRN";
        // Tests reach parts by their place here: Parts[2] is the seat.
        model->Parts = {Part("BAG", "bag", "luggage"), Part("HLD", "holder", "luggage"), Part("SEAT", "seat", "seat")};
        for (const auto& part : model->Parts) {
            // The lookup inserts an empty pointer for a type seen for the first time, which is
            // then filled. Being a reference, list writes straight into the map.
            auto& list = model->PartsTree[part->PartType];
            if (!list) {
                list = std::make_shared<ModelVO::PartListVO>();
            }
            list->parts.push_back(part);
        }
        auto luggage = std::make_shared<ModelVO::CategoryListVO>();
        *luggage = {{"bag", "holder"}, 2, "luggage", "Luggage"};
        auto seat = std::make_shared<ModelVO::CategoryListVO>();
        *seat = {{"seat"}, 1, "seat", "Seat"};
        // The category tree lists types, and the luggage entry covers two of them: bag and holder.
        model->CategoryTree = {{"luggage", luggage}, {"seat", seat}};
        for (int i = 0; i < aBundles; ++i) {
            auto bundle = std::make_shared<ModelAccessoryBundleVO>();
            bundle->ID = "PACK" + std::to_string(i);
            // Each bundle brings a part of a type of its own, which is not put into PartsTree or
            // the category tree, so the category counts stay the same with or without bundles.
            bundle->Parts = {Part("PB" + std::to_string(i), "bundletype" + std::to_string(i), "luggage")};
            model->Bundles.push_back(bundle);
        }
        proxy->SetCurrentModelData(model);
        auto config = std::make_shared<ModelConfigVO>();
        // The configuration points to the same model object the proxy holds, so a change to the
        // model is seen through both.
        config->ModelData = model;
        proxy->SetCurrentConfig(config);
    }

    // The previous state decides how the screen opens. With "BikeSelect" the user comes from
    // outside and the screen starts over; with "Configurator" the user returns from one of its
    // sub-states and the screen resumes.
    void Enter(const char* aFrom = "BikeSelect")
    {
        auto state = std::make_shared<Bikeloft::AppStateVO>("Configurator", "default");
        state->PreviousState = std::make_shared<Bikeloft::AppStateVO>(aFrom, "default");
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, state);
        Step(2);
    }

    // Joins key and label, so one comparison checks the order, the keys and the counts, as in
    // "luggage 2 parts".
    Ids WheelEntries() const
    {
        Ids entries;
        for (const auto& category : mediator->GetEditWheel()->GetCategories()) {
            entries.push_back(category.key + " " + category.partCount);
        }
        return entries;
    }

    // A notification sent with an empty body still yields an entry, which is then a null pointer.
    template <class T>
    std::vector<std::shared_ptr<T>> Bodies(const std::string& aName) const
    {
        return recorder->GetBodies<T>(aName);
    }

    fs::path _data;
    // Owned by the facade; tests reach the current model and configuration through it.
    ConfiguratorProxy* proxy = nullptr;
};

// The colour entry needs more than one colour and the bundle entry at least one bundle. Three
// colours and two bundles give five entries, one colour and no bundle three. Both cases run on the
// same mediator, so the second also shows that the lists are rebuilt.
TEST_F(EditWheelMediatorTest, TheCategoryListFollowsTheColoursAndBundles)
{
    struct Case {
        // Counts passed to LoadModel; the rest of the struct is what the screen must then show.
        int colours;
        int bundles;
        Ids entries;
        // Entered again from outside, the overview list's reset reports the select entry first, with the sound.
        int reports;
        bool sound;
    };
    const Case cases[] = {
        {3,
         2,
         {"CATEGORY_SELECT NA", "COLOR_CHANGE 3 options", "ACCESSORY_BUNDLES 2 parts", "luggage 2 parts",
          "seat 1 part"},
         1,
         false},
        {1, 0, {"CATEGORY_SELECT NA", "luggage 2 parts", "seat 1 part"}, 2, true},
    };
    for (const Case& c : cases) {
        LoadModel(c.colours, c.bundles);
        Enter();
        ASSERT_TRUE(mediator->GetEditWheel());
        EXPECT_EQ(WheelEntries(), c.entries) << c.colours << " colours";
        EXPECT_EQ(mediator->GetEditWheel()->HasColorPanel, c.colours > 1);
        // The overview menu has a button per wheel entry, so one index means the same category in
        // both.
        EXPECT_EQ(mediator->GetOverviewMenu()->GetButtons().size(), c.entries.size());
        // The bar is filled even for the single colour that gets no entry in the wheel, and it
        // stays hidden until it is asked for.
        EXPECT_EQ(mediator->GetColorSelectBar()->GetColors().size(), static_cast<std::size_t>(c.colours));
        EXPECT_FALSE(mediator->GetColorSelectBar()->GetGameObject()->IsActiveSelf());
        // The first entry from outside the configurator reports the select entry once and silently.
        EXPECT_EQ(recorder->Count(Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_CHANGE.GetName()), c.reports);
        EXPECT_EQ(recorder->Has(CoreNotes::PLAY_SOUND.GetName()), c.sound);
        EXPECT_EQ(mediator->GetCurrentCategoryIndex(), 0);
        // Leaving makes the next case enter from outside again. The recorder is cleared before
        // that, so notifications sent on leaving would count towards the next case.
        recorder->Clear();
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>("BikeSelect", "default"));
    }
}

// The seat is found through the changed part's category and then turned into a place in the list:
// select 0, colours 1, bundles 2, luggage 3, seat 4. Without the bundles the same category would
// stand at 3, so the index depends on the loaded model.
TEST_F(EditWheelMediatorTest, AConfirmedChangeReEntersThePartsCategoryByItsIndex)
{
    LoadModel(3, 2);
    Enter();
    // The SEAT part, whose category has the key the next check expects.
    const auto part = proxy->GetCurrentModelData()->Parts[2];
    facade->SendNotification(BikeloftNotes::CONFIG_CHANGED_PART_REMOVED, part);
    EXPECT_EQ(mediator->GetCurrentCategoryKey(), "seat");
    EXPECT_EQ(mediator->GetCurrentCategoryIndex(), 4);
    // The next entry from a part configurator opens on that category.
    recorder->Clear();
    // Returning from a sub-state keeps the remembered category; the index stored by the removal is
    // what opens the wheel there.
    Enter("Configurator");
    EXPECT_EQ(mediator->GetEditWheel()->GetSelectedIndex(), 4);
}

TEST_F(EditWheelMediatorTest, TheModeToggleIsSavedAndAReloadSetsTheScreenUpAgain)
{
    LoadModel(3, 0);
    Enter();
    // The first-use bubble over the wheel blocks the screen until it is closed.
    ASSERT_TRUE(driver->Click("UI/EditWheelView/SafeAreaContainer/Tutorial_0/InputButton")) << driver->GetLastError();
    EXPECT_FALSE(Find("UI/EditWheelView/SafeAreaContainer/Tutorial_0")->IsActiveSelf());
    // A real tap, which would hit the bubble if it were still open.
    ASSERT_TRUE(driver->Click("UI/EditWheelView/SafeAreaContainer/EditModeToggleButton/InputAreaButton"))
        << driver->GetLastError();
    EXPECT_TRUE(recorder->Has(BikeloftNotes::CONFIGURATOR_LIST_MODE_TOGGLE.GetName()));
    std::ifstream file(_data / "settings.json");
    // Reads the file back from disk, so the mode has to be written by the tap itself and not at
    // some later shutdown. The test does not close the app first.
    EXPECT_EQ(nlohmann::json::parse(file, nullptr, false)["editMode"], 1);

    // Called directly, as when product data arrives while the screen is shown. The screen must end
    // up set up again with four entries: select, colours, luggage and seat, none of them twice.
    mediator->HandleProductDataLoaded();
    EXPECT_TRUE(mediator->IsViewSetUp());
    EXPECT_EQ(WheelEntries().size(), 4u);
}

TEST_F(EditWheelMediatorTest, BackLeavesAtOnceOrAsksAboutUnsavedChanges)
{
    LoadModel(3, 0);
    // The target for going back is sent before the screen is entered, so the mediator has to take
    // it in while it is not the current one.
    facade->SendNotification(BikeloftNotes::CONFIGURATOR_BACK_STATE_SET,
                             std::make_shared<Bikeloft::AppStateVO>("BikeSelect", "default"));
    Enter();
    // Also after a product-data reload has set the screen up again.
    mediator->HandleProductDataLoaded();
    const auto back = [this] {
        recorder->Clear();
        // The body has the right type but no state in it, so the target can come only from the
        // back state set above.
        facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, std::shared_ptr<Bikeloft::AppStateVO>());
    };
    back();
    const auto requests = Bodies<Bikeloft::AppStateVO>(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
    // Exactly one request also shows that the second set-up did not leave two handlers for going
    // back.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->State, "BikeSelect");
    EXPECT_FALSE(recorder->Has(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName()));

    // This flag alone separates the two halves: the same back request now brings up a question
    // instead of leaving.
    proxy->GetCurrentConfig()->IsChanged = true;
    back();
    EXPECT_FALSE(recorder->Has(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()));
    const auto boxes = Bodies<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Body, "NA") << "the text of CONFIGURATION_CHANGED";
    ASSERT_TRUE(boxes[0]->ResultNotification);
    EXPECT_EQ(boxes[0]->ResultNotification->size(), 1u) << "only Yes leaves";
    // The request to leave is handed to the box as the result of Yes, so it is sent when the user
    // answers and not before.
    EXPECT_EQ(boxes[0]->ResultNotification->at(MessageBoxBehavior::RESULT_YES).Name,
              BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
}

// The three slots depend on who is signed in and on where the configuration came from. A dealer's
// configuration changes the first slot for a user, and a user's configuration changes it for a
// dealer; the other two slots depend on the kind of account.
TEST_F(EditWheelMediatorTest, TheCallToActionSlotsFollowTheUserAndTheConfiguration)
{
    // Two places are filled, the first and last name. "anna" with no last name gives "Send back to
    // ANNA ": the name is put in capitals, and the blank before the empty second place stays.
    AddLocalization({{"APP_IN_STORE_CTA_BUTTONS_SEND_BACK", "Send back to {0} {1}"}});
    auto web = std::make_shared<WebApiProxy>();
    facade->RegisterProxy(web);
    LoadModel(3, 0);
    struct Case {
        // Names the case in failure messages.
        const char* who;
        bool dealer;
        bool dealerConfig;
        bool userConfig;
        Ids ids;
        std::string contactLabel;
    };
    const Case cases[] = {
        {"guest", false, false, false, {"contact_dealer", "share_my_bike", "save_to_garage"}, "NA"},
        {"user with a dealer's configuration",
         false,
         true,
         false,
         {"contact_your_dealer", "share_my_bike", "save_to_garage"},
         "NA"},
        {"dealer with a user's configuration",
         true,
         false,
         true,
         {"send_back_configuration", "save_to_garage", "generate_transfer_code"},
         "Send back to ANNA "},
        {"dealer", true, false, false, {"email_configuration", "save_to_garage", "generate_transfer_code"}, "NA"},
    };
    const char* const slots[] = {"ContactDealerButton", "ShareMyBikeButton", "SaveToGarageButton"};
    for (const Case& c : cases) {
        // Set before Enter, because the slots are chosen while the screen is being entered.
        web->userType = c.dealer ? WebApiProxy::USER_TYPE::TYPE_DEALER : WebApiProxy::USER_TYPE::TYPE_USER;
        auto config = proxy->GetCurrentConfig();
        config->IsDealerConfig = c.dealerConfig;
        config->IsUserConfig = c.userConfig;
        config->UserInfo.FirstName = "anna";
        config->UserInfo.LastName = "";
        Enter();
        Ids ids;
        for (const char* slot : slots) {
            // The button component sits on the slot's InputButton child and the picture on its
            // Icon child, so both are looked up from the slot's path.
            const std::string path = std::string("UI/EditWheelView/SafeAreaContainer/CTAButtonGroup/") + slot;
            ids.push_back(Find(path + "/InputButton")->GetComponent<BigIconButtonBehavior>()->ID);
            EXPECT_TRUE(Find(path + "/Icon")->GetComponent<UI::Image>()->GetSprite()) << c.who << " " << slot;
        }
        EXPECT_EQ(ids, c.ids) << c.who;
        EXPECT_EQ(TextAt("UI/EditWheelView/SafeAreaContainer/CTAButtonGroup/ContactDealerButton/InputButton/Label"),
                  c.contactLabel)
            << c.who;
        // Leaves the screen so that the next case goes through a full entry and picks its slots
        // again.
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>("BikeSelect", "default"));
    }
    // The save slot of a user saves to the garage: the current configuration, no local-garage skip.
    web->userType = WebApiProxy::USER_TYPE::TYPE_USER;
    Enter();
    recorder->Clear();
    ASSERT_TRUE(driver->Click("UI/EditWheelView/SafeAreaContainer/Tutorial_0/InputButton")) << driver->GetLastError();
    // Calls the handler by id, so the result depends on the current user type and not on the
    // button shown in the slot.
    mediator->OnButtonClickHandler("save_to_garage");
    const auto saves = Bodies<SaveConfigurationParams>(BikeloftNotes::CONFIG_REQUEST_SAVE.GetName());
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]->SaveAction, SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_GARAGE);
    EXPECT_FALSE(saves[0]->ModelConfigVO);
    EXPECT_FALSE(saves[0]->SkipLocalGarage);
    // A dealer action by someone no longer signed in as a dealer sends a request without a body.
    recorder->Clear();
    mediator->OnButtonClickHandler("generate_transfer_code");
    const auto empty = Bodies<SaveConfigurationParams>(BikeloftNotes::CONFIG_REQUEST_SAVE.GetName());
    // The request still goes out, so there is one entry, and the pointer in it is null. A receiver
    // of this notification has to cope with that.
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_FALSE(empty[0]);
    // Contact a dealer with no publication chosen (the international setting): a box, no save.
    recorder->Clear();
    mediator->OnButtonClickHandler("contact_dealer");
    EXPECT_FALSE(recorder->Has(BikeloftNotes::CONFIG_REQUEST_SAVE.GetName()));
    const auto boxes = Bodies<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Mode, MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK);
    // The box just informs: it has an OK button and no notification tied to it.
    EXPECT_FALSE(boxes[0]->ResultNotification);
}

// The times lie on both sides of the three seconds: 2.0 is too early, and 3.5 in total is past it.
TEST_F(EditWheelMediatorTest, TheGroupOpensOnAFreshEntryAndClosesThreeSecondsLater)
{
    LoadModel(3, 0);
    Enter();
    EXPECT_TRUE(mediator->IsButtonGroupOpen());
    StepSeconds(2.0);
    EXPECT_TRUE(mediator->IsButtonGroupOpen());
    StepSeconds(1.5);
    EXPECT_FALSE(mediator->IsButtonGroupOpen());
    // Done toggles it; the timer does not reopen it.
    mediator->OnButtonClickHandler("done");
    EXPECT_TRUE(mediator->IsButtonGroupOpen());
    // Closed by hand here, so the wait that follows would reveal a timer that toggles the group
    // instead of closing it.
    mediator->OnButtonClickHandler("done");
    EXPECT_FALSE(mediator->IsButtonGroupOpen());
    StepSeconds(3.5);
    EXPECT_FALSE(mediator->IsButtonGroupOpen());
    // Back from a configurator sub-state keeps the group's state, without the timer.
    mediator->OnButtonClickHandler("done");
    // The group was opened by the line above, and the return from a sub-state must neither close
    // it nor start the countdown, so it is still open after 3.5 seconds.
    Enter("Configurator");
    StepSeconds(3.5);
    EXPECT_TRUE(mediator->IsButtonGroupOpen());
}

// Follows a request from the button to the dealer screen. The fake account answers on another
// thread; the mediator may just store that answer there and has to send its notifications from a
// later frame. Each case checks both moments, before and after Step.
TEST_F(EditWheelMediatorTest, ContactYourDealerFetchesTheDealerAndHandsTheAnswerToTheMainThread)
{
    AddApplicationProxy();
    auto account = std::make_shared<FakeAccount>();
    facade->RegisterProxy(account);
    LoadModel(3, 0);
    auto* profile = facade->RetrieveProxy<UserProfileProxy>(UserProfileProxy::NAME);
    profile->UserSettings = std::make_shared<UserSettingsVO>();
    // The publication id is the first half of the expected request, "201/DLR-1001".
    profile->UserSettings->PublicationID = "201";
    auto config = proxy->GetCurrentConfig();
    // Marks the configuration as coming from a dealer, which is what puts the contact_your_dealer
    // button on the screen for a user.
    config->IsDealerConfig = true;
    // The answers in the cases carry no name, so the name shown at the end has to come from here.
    config->DealerInfo.Name = "Main Motors";
    Enter();
    // The requests say whether the account may be asked at all, and dealer says whether the answer
    // leads on to the dealer screen.
    struct Case {
        const char* what;
        std::string vicinity;
        std::optional<std::string> answer;
        Ids requests;
        bool dealer;
    };
    const Case cases[] = {
        {"an answer without a vicinity id",
         "DLR-1001",
         R"({"Address": "Main Street", "ZipCode": "AB1", "City": "Town", "Telephone": "555"})",
         {"201/DLR-1001"},
         true},
        {"a 404", "DLR-1001", std::nullopt, {"201/DLR-1001"}, false},
        {"an answer that is no object", "DLR-1001", "[1, 2]", {"201/DLR-1001"}, false},
        {"a vicinity id that leaves its path segment", "../x", "{}", {}, false},
        {"an empty vicinity id", "", "{}", {}, false},
    };
    // The cases share one entered screen, so the account's list, its answer and the recorder are
    // reset for each.
    for (const Case& c : cases) {
        account->requests.clear();
        account->answer = c.answer;
        config->DealerInfo.VicinityId = c.vicinity;
        recorder->Clear();
        mediator->OnButtonClickHandler("contact_your_dealer");
        // For "../x" and for an empty id no request is made: the id is checked before it is used.
        // The loading still starts and ends as in the other cases.
        EXPECT_EQ(account->requests, c.requests) << c.what;
        // Nothing of the answer is sent until the main thread runs the routine.
        EXPECT_FALSE(recorder->Has(CoreNotes::LOADING_FINISH.GetName())) << c.what;
        EXPECT_EQ(recorder->GetLines(CoreNotes::LOADING_START.GetName()), Ids{"CoreNotes.LoadingStart|GetDealerInfo"})
            << c.what;
        const auto progress = Bodies<LoadingProgressVO>(CoreNotes::LOADING_PROGRESS_INFO.GetName());
        ASSERT_EQ(progress.size(), 1u) << c.what;
        EXPECT_EQ(progress[0]->Type, "enterTransferCode");
        // Runs frames on the main thread, where the stored answer is picked up. The loading has to
        // finish for failures as well, or the screen would stay blocked.
        Step(3);
        EXPECT_EQ(recorder->GetLines(CoreNotes::LOADING_FINISH.GetName()), Ids{"CoreNotes.LoadingFinish|GetDealerInfo"})
            << c.what;
        const auto data = Bodies<ContactADealerData>(BikeloftNotes::CONTACT_YOUR_DEALER_SET_DATA.GetName());
        const auto states = Bodies<Bikeloft::AppStateVO>(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
        if (!c.dealer) {
            EXPECT_TRUE(data.empty()) << c.what;
            EXPECT_TRUE(states.empty()) << c.what;
            // A failed case ends here: neither dealer data nor a change of state may have been
            // sent.
            continue;
        }
        ASSERT_EQ(data.size(), 1u);
        // Street on one line, postcode and town on the next, joined from three fields of the
        // answer.
        EXPECT_EQ(data[0]->Address, "Main Street\nAB1 Town");
        EXPECT_EQ(data[0]->PhoneNumber, "555");
        // The answer has no vicinity id, and the one used for the request, DLR-1001, is not filled
        // in for it.
        EXPECT_EQ(data[0]->VicinityId, "");
        EXPECT_EQ(data[0]->Name, "Main Motors");
        EXPECT_EQ(data[0]->DealerIndex, -1);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0]->State + "/" + states[0]->SubState, "Configurator/ContactYourDealer");
    }
    // Signed out: a box whose Yes goes to the login.
    account->signedIn = false;
    account->requests.clear();
    recorder->Clear();
    mediator->OnButtonClickHandler("contact_your_dealer");
    EXPECT_TRUE(account->requests.empty());
    const auto boxes = Bodies<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(boxes[0]->ResultNotification);
    const NotificationParams& yes = boxes[0]->ResultNotification->at(MessageBoxBehavior::RESULT_YES);
    EXPECT_EQ(yes.Name, BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
    // The login state is the body stored for Yes; it is checked before its fields are read.
    const auto login = yes.Body.Record<Bikeloft::AppStateVO>();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->State + "/" + login->SubState, "Login/default");
}

// The update's source decides, not its flag: the first and third cases both pass false, and just
// the one from this screen's own save moves on. An update without parameters must be accepted and
// ignored.
TEST_F(EditWheelMediatorTest, OnlyTheScreensOwnSaveMovesOnToTheGarage)
{
    using Source = UpdateGarageParams::GarageUpdateSource;
    LoadModel(3, 0);
    Enter();
    struct Case {
        std::shared_ptr<UpdateGarageParams> params;
        bool moves;
    };
    const Case cases[] = {
        {std::make_shared<UpdateGarageParams>(false, Source::SOURCE_CONFIGURATOR_SAVE_TO_GARAGE), true},
        {std::make_shared<UpdateGarageParams>(true, Source::SOURCE_GARAGE), false},
        {std::make_shared<UpdateGarageParams>(false, Source::SOURCE_BIKE_OVERVIEW), false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        recorder->Clear();
        facade->SendNotification(BikeloftNotes::GARAGE_SCREENSHOTS_UPDATED, c.params);
        const auto states = Bodies<Bikeloft::AppStateVO>(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
        // The list has to be empty for the other sources, so a request to go elsewhere would fail
        // as well.
        ASSERT_EQ(states.size(), c.moves ? 1u : 0u);
        if (c.moves) {
            EXPECT_EQ(states[0]->State + "/" + states[0]->SubState, "Bikeloft/default");
        }
    }
}

// Adds a camera with its motion component to the main screen's fixture. It is created after the
// base set-up and before a test calls Enter, so it is there when the screen subscribes to it.
class MainScreenCameraTest : public EditWheelMediatorTest {
protected:
    void SetUp() override
    {
        EditWheelMediatorTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->AddComponent<Render::Camera>();
        camera = object->AddComponent<CameraMotionBehavior>();
        Step();
    }

    // Asks the camera whether the middle of a control lies in an area where touches do not count
    // as touches on the bike. The path starts below SafeAreaContainer and must exist, as the
    // result of Find is dereferenced.
    bool Excluded(const std::string& aPath) const
    {
        return camera->IsInExcludedArea(UI::UiDriver::CenterOf(*Find("UI/EditWheelView/SafeAreaContainer/" + aPath)));
    }

    CameraMotionBehavior* camera = nullptr;
};

// Follows the excluded areas as the group opens, closes and the screen is left. An area that
// stayed behind would swallow taps on the bike, and one that was not set would let a tap on a
// button also select a part.
TEST_F(MainScreenCameraTest, TheScreensControlsAreNoTapsOnTheBikeWhileItIsShown)
{
    LoadModel(3, 0);
    Enter();
    ASSERT_TRUE(mediator->IsButtonGroupOpen());
    EXPECT_TRUE(Excluded("DoneButton"));
    EXPECT_TRUE(Excluded("CTAButtonGroup/SaveToGarageButton/InputButton"));
    // The screen listens for selections while it is shown; the handler count is checked again
    // after leaving and re-entering.
    EXPECT_FALSE(camera->OnSelect.IsEmpty());
    // The closed group's buttons give way to the price button.
    StepSeconds(3.5);
    ASSERT_FALSE(mediator->IsButtonGroupOpen());
    EXPECT_FALSE(Excluded("CTAButtonGroup/SaveToGarageButton/InputButton"));
    EXPECT_TRUE(Excluded("Details/InputButton"));
    // A camera drag closes an open group at once.
    mediator->OnButtonClickHandler("done");
    // Raises the camera's own event, as a drag on the bike would.
    camera->OnRotate.Invoke();
    EXPECT_FALSE(mediator->IsButtonGroupOpen());
    // Leaving releases the handlers and the areas; entering again subscribes once.
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                             std::make_shared<Bikeloft::AppStateVO>("BikeSelect", "default"));
    EXPECT_TRUE(camera->OnSelect.IsEmpty());
    EXPECT_FALSE(
        camera->IsInExcludedArea(UI::UiDriver::CenterOf(*Find("UI/EditWheelView/SafeAreaContainer/DoneButton"))));
    Enter();
    // Entering and the reload both set the screen up, so this is where a second subscription would
    // appear. With two handlers one tap would be handled twice.
    mediator->HandleProductDataLoaded();
    EXPECT_EQ(camera->OnSelect.GetCount(), 1u);
}

// The notice holds back the usual entry: until it is answered the camera is off and the group
// stays closed. Both are released by the box's callback, not by time.
TEST_F(MainScreenCameraTest, APremiereBikeShowsItsNoticeBeforeTheGroupOpens)
{
    AddLocalization({{"APP_WP_BIKE_MESSAGE_BOX_TITLE", "World premiere"}});
    LoadModel(3, 0);
    proxy->GetCurrentModelData()->PremiereBike = true;
    Enter();
    const auto boxes = Bodies<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Header, "World premiere");
    EXPECT_EQ(boxes[0]->Mode, MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(mediator->IsButtonGroupOpen());
    ASSERT_TRUE(boxes[0]->Callback);
    // Plays the message box's part, since the test shows none; the result passed is that of the OK
    // button.
    boxes[0]->Callback("", MessageBoxBehavior::RESULT_OK);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_TRUE(mediator->IsButtonGroupOpen());
}

// Calls the picking function directly on four cubes, without entering the screen. A part is hit
// when the point lies in its projected box widened by the margin, and among those hit the nearest
// to the camera wins.
TEST_F(MainScreenCameraTest, ATapPicksTheNearestPartWhoseWidenedBoxHoldsIt)
{
    // From z = -10 the near cube is 10 away and the far one 14, one behind the other on the
    // screen.
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* view = camera->GetGameObject()->GetComponent<Render::Camera>();
    std::vector<ModelLoaderProxy::PART_RENDERER> renderers;
    // Adds a cube with edges of length 1 and lists its renderer under the given part type. The
    // order of the calls is the order of the list.
    const auto cube = [&renderers](const char* aType, glm::vec3 aAt) {
        Engine::GameObject* object = Engine::GameObject::Create(aType);
        object->GetTransform()->SetPosition(aAt);
        object->AddComponent<Render::MeshFilter>()->SetSharedMesh(Render::Mesh::CreateCube(1.0f));
        renderers.emplace_back(object->AddComponent<Render::MeshRenderer>(), aType);
    };
    // Listed before the near one, so picking simply the first hit would give the wrong part.
    cube("far", {0.0f, 0.0f, 4.0f});
    cube("near", {0.0f, 0.0f, 0.0f});
    cube("same-depth-first", {3.0f, 0.0f, 0.0f});
    // Same place as the one before, so depth cannot decide between them and the order in the list
    // does.
    cube("same-depth-second", {3.0f, 0.0f, 0.0f});
    const glm::vec3 centre = view->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const float margin = 12.0f;
    const auto pick = [&](glm::vec2 aPoint) {
        // The function returns a pointer into the list or null when nothing is hit; null is turned
        // into "none" for the comparison.
        const std::string* type = EditWheelMediator::PickPartType(renderers, *view, aPoint, margin);
        return type ? *type : std::string("none");
    };
    // The nearer of two overlapping parts; of two at the same depth the first.
    EXPECT_EQ(pick({centre.x, centre.y}), "near");
    const glm::vec3 right = view->WorldToScreenPoint({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(pick({right.x, right.y}), "same-depth-first");
    // The box spans the projections of the bounds' two corners: exactly on its widened edge counts.
    const float edge = view->WorldToScreenPoint({0.5f, 0.5f, 0.5f}).x + margin;
    EXPECT_EQ(pick({edge, centre.y}), "near");
    EXPECT_EQ(pick({edge + 1.0f, centre.y}), "none");
}

// With one colour there is nothing to choose, so adding the part opens no wheel; a second colour
// makes the same notification open it.
TEST_F(EditWheelMediatorTest, AnAddedPartWithSeveralColoursOpensTheColourWheel)
{
    LoadModel(3, 0);
    Enter();
    const auto colour = [](const char* aKey) {
        auto details = std::make_shared<PartColorDetailsVO>();
        details->Key = aKey;
        return details;
    };
    auto seat = proxy->GetCurrentModelData()->Parts[2];
    seat->Colors = {colour("BLK")};
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::CONFIG_CHANGED_PART_ADDED, seat);
    EXPECT_FALSE(recorder->Has(BikeloftNotes::CONFIG_SHOW_COLOR_WHEEL.GetName()));
    seat->Colors.push_back(colour("BRN"));
    seat->SelectedColorKey = "BLK";
    // The recorder is not cleared after the first addition, so the single wheel request counted
    // below covers both.
    facade->SendNotification(BikeloftNotes::CONFIG_CHANGED_PART_ADDED, seat);
    const auto wheels = Bodies<ColorChangeParams>(BikeloftNotes::CONFIG_SHOW_COLOR_WHEEL.GetName());
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_EQ(wheels[0]->colorKey, "BLK");
    EXPECT_EQ(wheels[0]->part, seat);
    // Without a rectangle the request leaves the wheel where it stands, which sets the main screen
    // apart from the part configurator's panel.
    EXPECT_FALSE(wheels[0]->wheelTransform);
}

} // namespace
} // namespace SharedTest
