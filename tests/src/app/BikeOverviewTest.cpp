// The overview of a stored configuration in the consumer app: what it shows
// for a user's and a dealer's configuration, the row of buttons, renaming,
// deleting and the compare request it hands to the picker.

#include "tests/src/app/ServedAppFixture.h"

#include "src/app/manifest/LoadManifestDataCommand.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/browsing/BikeOverviewMediator.h"
#include "src/shell/model/CompareParams.h"
#include "src/browsing/CompareProxy.h"
#include "src/browsing/components/BikeOverviewBehavior.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/startup/ComponentTypes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "tests/support/StepUntil.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/engine/GameObject.h"
#include "platform/os/Files.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <filesystem>

using Bikeloft::BikeOverviewMediator;
using View = BikeOverviewBehavior;

namespace {

// The first anchor lies a tenth left of 0.55 for each started pair of buttons. Five buttons make
// three started pairs, so the row begins at 0.55 - 0.3 = 0.25 and ends at 0.65; six begin there
// too and end at 0.75.
TEST(BikeOverviewRowTest, ButtonsStandATenthApartEvenCountsOnTheMiddleOddOnesLeftOfIt)
{
    struct Case {
        int count;
        std::vector<float> anchors;
    };
    const Case cases[] = {
        {2, {0.45f, 0.55f}},
        {3, {0.35f, 0.45f, 0.55f}},
        {4, {0.35f, 0.45f, 0.55f, 0.65f}},
        {5, {0.25f, 0.35f, 0.45f, 0.55f, 0.65f}},
        {6, {0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> anchors = View::RowAnchors(c.count);
        // Must hold before the loop, which reads the expected list by the index of the actual one.
        ASSERT_EQ(anchors.size(), c.anchors.size()) << c.count;
        for (std::size_t k = 0; k < anchors.size(); ++k) {
            // Tenths have no exact float form, so the anchors are compared within a small
            // tolerance.
            EXPECT_NEAR(anchors[k], c.anchors[k], 1e-5f) << c.count << " buttons, #" << k;
        }
    }
}

class BikeOverviewTest : public ServedAppFixture {
protected:
    void SetUp() override
    {
        ServedAppFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is asked for
        // here; otherwise the next line would use a facade that may not be ready.
        if (HasFatalFailure()) {
            return;
        }
        // Store and the tests below work in this segment, so it has to be the current one before a
        // view opens.
        facade->SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, Segments::VINTARO);
    }

    UserProfileProxy& Profile() { return *facade->Retrieve<UserProfileProxy>(); }
    BikeOverviewMediator& Mediator()
    {
        return *facade->RetrieveMediator<BikeOverviewMediator>(BikeOverviewMediator::NAME);
    }

    // Fills a garage slot directly, without a run through the configurator. An empty aName leaves
    // the slot unnamed, and a non-null aDealer turns the entry into a dealer's configuration with
    // a fixed id and vicinity. The returned object is the one given to the profile, so a test can
    // ask it for the expected price.
    std::shared_ptr<ModelConfigVO> Store(int aSlot, const char* aCode, const char* aName, const char* aDealer = nullptr)
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = facade->Retrieve<ProductDataProxy>()->GetModelByCode(aCode, 0);
        config->ModelId = aCode;
        config->ModelName = aName;
        if (aDealer) {
            config->IsDealerConfig = true;
            config->DealerInfo.Id = 7;
            config->DealerInfo.Name = aDealer;
            config->DealerInfo.VicinityId = "AB-5071";
        }
        Profile().SaveConfiguration(config, aSlot, Segments::VINTARO, true);
        return config;
    }

    // Selects the slot, requests the overview and steps until its view exists and is active.
    // Returns null when the view never came: an ASSERT cannot stand in a function that returns a
    // value, so the callers check the pointer before they use it.
    View* Open(int aSlot)
    {
        facade->SendNotification(BikeloftNotes::BIKE_GARAGE_SELECT, aSlot);
        // Drops what storing and selecting recorded, so that a test counts from the request for
        // the overview on.
        recorder->Clear();
        Request("BikeOverview");
        EXPECT_TRUE(StepUntil([this] { return Mediator().GetBehavior() && Mediator().IsActive; }))
            << Current() << " view " << (Mediator().GetBehavior() != nullptr) << " active " << Mediator().IsActive;
        // Two more frames after the view turns active, before a test reads labels and buttons.
        Step(2);
        return Mediator().GetBehavior();
    }

    // The shown buttons' ids with their horizontal anchor.
    std::vector<std::pair<std::string, float>> Row()
    {
        // Walks the buttons in the order of View::Button, not by position, and skips missing and
        // hidden ones. A test that compares the result in order therefore also checks that the
        // anchors grow along that order.
        std::vector<std::pair<std::string, float>> row;
        for (int i = 0; i < View::BUTTON_COUNT; ++i) {
            BigIconButtonBehavior* button = Mediator().GetBehavior()->GetButton(static_cast<View::Button>(i));
            if (button && button->GetGameObject()->IsActiveSelf()) {
                auto* rect = dynamic_cast<UI::RectTransform*>(button->GetTransform());
                row.emplace_back(View::BUTTON_PATHS[i], rect->GetAnchorMin().x);
            }
        }
        return row;
    }

    // The requests for a bike's bundles to be shown in the scene.
    int BikeLoads()
    {
        int loads = 0;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            // The body is read as an AssetManagerRequest just for the notification that adds
            // requests; for other names the pointer stays null and the entry counts 0.
            const auto request = note.GetName() == AssetManagerNotes::ADD_REQUEST.GetName()
                                     ? note.GetBody().Record<AssetManagerRequest>()
                                     : nullptr;
            // A request counts when its completion is to be reported as MODEL_BUNDLE_RESULT.
            // Requests for other assets use the same notification but report back differently or
            // not at all, and add 0.
            loads += request && request->CompleteNotification &&
                             request->CompleteNotification->GetName() == ModelNotes::MODEL_BUNDLE_RESULT.GetName()
                         ? 1
                         : 0;
        }
        return loads;
    }

    // The latest box since the recorder was last cleared, or null when none was shown. Tests that
    // expect a second box clear the recorder first, so they cannot pick up the earlier one.
    std::shared_ptr<MessageBoxParams> LastBox()
    {
        return recorder->GetLastBody<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    }
};

TEST_F(BikeOverviewTest, AUsersConfigurationShowsItsNamePriceAndSixButtonsAndIsAssembled)
{
    const auto stored = Store(0, "VN1250", "My tourer");
    View* view = Open(0);
    ASSERT_TRUE(view);
    // The field shows the name in upper case; the stored name keeps its own case, as the compare
    // test shows.
    EXPECT_EQ(view->GetNameField()->GetText(), "MY TOURER");
    EXPECT_EQ(view->GetPriceLabel()->GetText(), stored->GetPrice(true));
    EXPECT_FALSE(view->GetPriceLabel()->GetText().empty());
    EXPECT_FALSE(view->GetConfiguredByLabel()->GetGameObject()->IsActiveSelf());
    // Six buttons fill the widest row, from 0.25 to 0.75.
    const std::vector<std::pair<std::string, float>> expected = {
        {"FindDealerButton", 0.25f},           {"ShareButton", 0.35f}, {"EditButton", 0.45f}, {"CompareButton", 0.55f},
        {"GenerateTransferCodeButton", 0.65f}, {"DeleteButton", 0.75f}};
    const auto row = Row();
    ASSERT_EQ(row.size(), expected.size());
    for (std::size_t k = 0; k < row.size(); ++k) {
        EXPECT_EQ(row[k].first, expected[k].first);
        EXPECT_NEAR(row[k].second, expected[k].second, 1e-5f) << row[k].first;
    }
    // One load for one showing; a second would assemble the same bike twice.
    const auto loads = recorder->GetLines(BikeloftNotes::CONFIG_REQUEST_LOAD.GetName());
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(BikeOverviewTest, ADealersConfigurationNamesTheDealerAndOffersToContactHim)
{
    // The empty name leaves the dealer as the one text that tells whose configuration this is.
    Store(2, "VN900", "", "Motorrad Isartor");
    View* view = Open(2);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetConfiguredByLabel()->GetGameObject()->IsActiveSelf());
    auto* dealer = view->GetGameObject()->GetTransform()->Find("ConfiguredByLabel/DealerName");
    EXPECT_EQ(dealer->GetGameObject()->GetComponent<UI::Text>()->GetText(), "Motorrad Isartor");
    EXPECT_TRUE(view->GetGameObject()
                    ->GetTransform()
                    ->Find("Logo/Background/Name/FavouriteIcon")
                    ->GetGameObject()
                    ->IsActiveSelf());
    const auto row = Row();
    ASSERT_FALSE(row.empty());
    // The contact button takes the first place, where a user's own configuration has
    // FindDealerButton; the loop makes sure the two do not appear together.
    EXPECT_EQ(row.front().first, "ContactYourDealerButton");
    for (const auto& [id, anchor] : row) {
        EXPECT_NE(id, "FindDealerButton");
    }
}

TEST_F(BikeOverviewTest, ANameIsStoredTrimmedInUpperCaseButTheDefaultNameIsNotStored)
{
    struct Case {
        const char* what;
        const char* stored; // the slot's name before
        bool typeDefault;   // type the slot's default name
        const char* typed;
        const char* after; // the stored name after
    };
    // The last two rows differ in what is typed into an unnamed slot. Its default name must leave
    // the stored name empty, so that the slot still counts as unnamed; another text is stored as a
    // name.
    const Case cases[] = {
        {"blanks around", "My tourer", false, " touring one ", "TOURING ONE"},
        {"only blanks", "My tourer", false, "   ", "My tourer"},
        {"an unnamed slot given its default name", "", true, nullptr, ""},
        {"an unnamed slot given a name", "", false, "weekend", "WEEKEND"},
    };
    // Opened once for the whole table; the loop then replaces the configuration in slot 0 beneath
    // the open view.
    View* view = Open(0);
    for (const Case& c : cases) {
        Store(0, "VN1250", c.stored);
        // Shown again: each showing reads the slot anew.
        Mediator().HandleApplicationStateUpdated(std::make_shared<Bikeloft::AppStateVO>("BikeOverview", "default"));
        ASSERT_TRUE(view) << c.what;
        // The default-name row has no typed text, and a string must not be built from a null
        // pointer, so the profile's default name stands in first. The field's own text then
        // replaces it, as that is what an edit ended without typing would report.
        std::string typed = c.typed ? c.typed : Profile().GetDefaultBikeName(0);
        if (c.typeDefault) {
            typed = view->GetNameField()->GetText();
        }
        // The end of the edit, as the field reports it.
        view->OnBikeNameEditFinished(typed);
        // Read back from the slot's file, which shows that the name was really written and not
        // just changed in memory.
        const auto config = Profile().LoadConfigurationFromFile(0, Segments::VINTARO);
        ASSERT_TRUE(config) << c.what;
        // " touring one " loses its blanks and is raised to TOURING ONE. Blanks alone leave
        // nothing to store, so "My tourer" stays, in its own case.
        EXPECT_EQ(config->ModelName, c.after) << c.what;
    }
}

TEST_F(BikeOverviewTest, DeleteAsksFirstAndOnlyYesDeletesTheSlotAndShowsTheGarage)
{
    Store(0, "VN1250", "My tourer");
    const std::filesystem::path file = Profile().GetConfigurationFile(0, Segments::VINTARO);
    // Must hold at the start; the final check that the file is gone would otherwise prove nothing.
    ASSERT_TRUE(std::filesystem::exists(file));
    Open(0);
    // The click just shows a box. The deletion hangs on the box's callback, which the test calls
    // itself in place of a pressed button.
    Mediator().OnClickHandler("delete");
    auto box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_NE(box->Body.find("MY TOURER"), std::string::npos) << box->Body;
    box->Callback("", MessageBoxBehavior::RESULT_NO);
    // A few frames, so that a deletion started by mistake would have time to reach the file.
    Step(3);
    EXPECT_TRUE(std::filesystem::exists(file)) << "no keeps it";

    // Without this LastBox could return the first box even if the second click showed none.
    recorder->Clear();
    Mediator().OnClickHandler("delete");
    box = LastBox();
    ASSERT_TRUE(box);
    box->Callback("", MessageBoxBehavior::RESULT_YES);
    // Bikeloft:default is the garage. The file is checked after the state has changed, when the
    // deletion has to be done.
    ASSERT_TRUE(StepUntil([this] { return Current() == "Bikeloft:default"; })) << Current();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(BikeOverviewTest, CompareAsksThePickerForTheRightSideAgainstTheShownBike)
{
    Store(0, "VN1250", "My tourer");
    Open(0);
    recorder->Clear();
    Mediator().OnClickHandler("compare");
    std::shared_ptr<CompareParams> params;
    // Compared by name before the body is read; if the request was sent more than once, the last
    // one counts.
    for (const Mvc::Notification& note : recorder->GetNotifications()) {
        if (note.GetName() == BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE.GetName()) {
            params = note.GetBody().Record<CompareParams>();
        }
    }
    ASSERT_TRUE(params);
    EXPECT_EQ(params->Side, CompareSides::Right);
    ASSERT_TRUE(params->LeftBike);
    // The left bike is the shown one, known by its slot. The right side stays null, as it is what
    // the picker is asked to fill.
    EXPECT_EQ(params->LeftBike->index, 0);
    EXPECT_EQ(params->LeftBike->ModelName, "My tourer");
    EXPECT_FALSE(params->RightBike);
    // Names the state that going back should lead to, here the overview the request came from.
    EXPECT_EQ(params->GoBackToState, "BikeOverview");
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|CompareBikes:BikeSelectionCompare"});
}

TEST_F(BikeOverviewTest, BackLeadsToTheGarage)
{
    Store(0, "VN1250", "My tourer");
    Open(0);
    // Drops what opening the view recorded, so the list below holds just what going back asks for.
    recorder->Clear();
    Mediator().HandleGoBack(std::make_shared<Bikeloft::AppStateVO>("BikeOverview", "default"));
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Bikeloft:default"});
}

// A synced bike whose bundles are not on the device yet: a load from the
// device could only fail (and told the buyer the storage was full). Its
// download is offered; once it is stored the overview shows the bike.
TEST_F(BikeOverviewTest, ABikeNotOnTheDeviceIsOfferedForDownloadAndShownOnceStored)
{
    auto* assets = facade->Retrieve<SegmentAssetsProxy>();
    ASSERT_TRUE(assets);
    // The test rests on this: with the bundles already on the device there would be no download to
    // offer.
    ASSERT_FALSE(assets->IsBikeAvailable(Segments::VINTARO, "VN1250"));
    Store(0, "VN1250", "Synced");
    ASSERT_TRUE(Open(0));
    EXPECT_EQ(
        recorder->GetLines(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW.GetName()),
        std::vector<std::string>{std::string(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW.GetName()) + "|VN1250"});
    EXPECT_EQ(BikeLoads(), 0) << "nothing is read from the device";
    // The streamed text is evaluated only when the check fails, that is when there is a box, so
    // the null pointer of the good case is not followed.
    EXPECT_FALSE(LastBox()) << LastBox()->Header;

    // Both the result and the list in it are checked: an empty download request could never lead
    // to the awaited load.
    const auto bundles = assets->GetAssetBundleNamesOfModel(Segments::VINTARO, "VN1250", true);
    ASSERT_TRUE(bundles && !bundles->empty());
    recorder->Clear();
    facade->SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS, *bundles);
    // Waits for the loaded model, not for the end of the download, since the overview has to ask
    // for the load by itself. Download and load together get a limit of their own, 120.0.
    EXPECT_TRUE(Engine::Testing::StepUntil([&] { return recorder->Count(ModelNotes::MODEL_LOADED) > 0; }, 120.0))
        << "the bike is loaded once its download is stored";
    EXPECT_TRUE(assets->IsBikeAvailable(Segments::VINTARO, "VN1250"));
    EXPECT_FALSE(LastBox()) << LastBox()->Header;
}

// After the download the buyer may be elsewhere: nothing is loaded behind
// the screen shown then.
TEST_F(BikeOverviewTest, ABikeOfferedForDownloadIsNotLoadedOnceTheBuyerLeftTheOverview)
{
    auto* assets = facade->Retrieve<SegmentAssetsProxy>();
    ASSERT_TRUE(assets);
    Store(0, "VN1250", "Synced");
    ASSERT_TRUE(Open(0));
    // Leaves for the garage before the download starts, and waits until that state holds;
    // otherwise the overview could still be the current screen when the bundles arrive.
    Request("Bikeloft");
    ASSERT_TRUE(StepUntil([this] { return Current() == "Bikeloft:default"; })) << Current();
    const auto bundles = assets->GetAssetBundleNamesOfModel(Segments::VINTARO, "VN1250", true);
    ASSERT_TRUE(bundles && !bundles->empty());
    recorder->Clear();
    facade->SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS, *bundles);
    // Here the wait ends with the updated assets, because a loaded model is just what must not
    // come.
    ASSERT_TRUE(
        Engine::Testing::StepUntil([&] { return recorder->Count(ModelNotes::MODEL_ASSETS_UPDATED) > 0; }, 120.0));
    // The load would be requested in reaction to the update, so some frames pass before its
    // absence is checked.
    Step(5);
    EXPECT_EQ(BikeLoads(), 0);
}

TEST_F(BikeOverviewTest, TheBikesToCompareAreTheStoredOnesInSlotOrderThenEveryCatalogueModel)
{
    // Stored in the order 5, 0, 2, so the expected order 0, 2, 5 cannot come from the order of
    // storing.
    Store(5, "VN700", "");
    Store(0, "VN1250", "My tourer");
    Store(2, "VN900", "", "Motorrad Isartor");
    // A slot whose file cannot be read is left out.
    Profile().AddEmptyConfiguration(3, Segments::VINTARO);
    // The slot is added first and its file then emptied: the garage knows slot 3, but no
    // configuration can be read from it.
    Os::WriteFileAtomic(Profile().GetConfigurationFile(3, Segments::VINTARO), "");
    auto* compare = facade->Retrieve<Bikeloft::CompareProxy>();
    ASSERT_TRUE(compare);
    std::vector<std::pair<int, std::string>> entries;
    for (const auto& config : compare->GetAllBikesList(Segments::VINTARO)) {
        // Slot and model code identify an entry; catalogue models belong to no slot and carry -1.
        entries.emplace_back(config->index, config->ModelId);
    }
    // VN1250 appears twice, as the stored bike in slot 0 and as the plain catalogue model: a
    // stored configuration does not push its model out of the list.
    EXPECT_EQ(entries, (std::vector<std::pair<int, std::string>>{
                           {0, "VN1250"}, {2, "VN900"}, {5, "VN700"}, {-1, "VN700"}, {-1, "VN900"}, {-1, "VN1250"}}));
    // These two give back what the latest GetAllBikesList call found, so they are read after it:
    // three stored bikes, and six together with the three catalogue models.
    EXPECT_EQ(compare->GetLastConfiguredBikes().size(), 3u);
    EXPECT_EQ(compare->GetLastAllBikes().size(), 6u);
}

} // namespace
