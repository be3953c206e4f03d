// Bike select in the consumer app against the content stand-in: which bike
// is selected and asked for on entering, a bike whose bundles fail to load,
// the garage rules before the configurator, what freezes the carousel, the
// deferred request of a stored bike, the category bar, the logo and the
// call-to-action button's idle animation.

#include "tests/src/app/ServedAppFixture.h"

#include "src/app/manifest/LoadManifestDataCommand.h"
#include "src/shell/model/ViewNotes.h"
#include "src/browsing/BikeSelectViewMediator.h"
#include "src/browsing/components/BikeSelectViewBehavior.h"
#include "src/browsing/components/BikesCarousel.h"
#include "platform/engine/Transform.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/startup/ComponentTypes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/shell/model/MenuState.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/utilities/system/Memory.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/content/AssetBundle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using Bikeloft::BikeSelectViewMediator;

namespace {

// Tests act through facade notifications or direct calls on the mediator, and read what the app
// answered from the recorder. Mediator() and View() look their object up on each call, because a
// view goes away when the app returns to Home and a kept pointer would outlive it.
class BikeSelectFlowTest : public ServedAppFixture {
protected:
    BikeSelectViewMediator& Mediator()
    {
        // Dereferenced unchecked, so the mediator has to be registered before a test calls this.
        // The view is different: it may be null, and several waits test for that.
        return *facade->RetrieveMediator<BikeSelectViewMediator>(BikeSelectViewMediator::NAME);
    }
    BikeSelectViewBehavior* View() { return Mediator().GetBehavior(); }

    // As the world map enters an area: its segment, then bike select.
    void Enter(Segments aSegment = Segments::VINTARO)
    {
        // Sent before the recorder is cleared, so the lines a test reads after Enter() start with
        // the request for bike select and hold nothing of the segment change.
        facade->SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, aSegment);
        recorder->Clear();
        Request("BikeSelect");
        // Entering takes frames: first the view appears, then its carousel, and both are needed by
        // the tests. A fatal assertion can only stand in a function returning void, and it leaves
        // just this helper, not the calling test.
        ASSERT_TRUE(StepUntil([this] { return View() && View()->GetCarousel(); })) << Current();
        Step(2);
    }

    std::vector<std::string> Bodies(const std::string& aName) { return recorder->GetLines(aName); }

    // Gives null when no message box was recorded since the last clear, so a caller asserts on the
    // result before reading it.
    std::shared_ptr<MessageBoxParams> LastBox()
    {
        return recorder->GetLastBody<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    }

    // Fills slots 0 to aCount - 1 with configurations of one and the same model; Store(0) saves
    // nothing, which lets a table of cases call it without a condition.
    void Store(int aCount)
    {
        auto* profile = facade->Retrieve<UserProfileProxy>();
        const auto model = facade->Retrieve<ProductDataProxy>()->GetModelByCode("VN700", 0);
        for (int slot = 0; slot < aCount; ++slot) {
            // A new object for each slot, so that two slots can't end up sharing one
            // configuration.
            auto config = std::make_shared<ModelConfigVO>();
            config->ModelData = model;
            config->ModelId = "VN700";
            profile->SaveConfiguration(config, slot, Segments::VINTARO, true);
        }
    }

    // As if the bike's bundles were stored: bike select then asks for the
    // assembled bike instead of showing its picture.
    void MarkStored(const std::string& aCode)
    {
        auto* assets = facade->Retrieve<SegmentAssetsProxy>();
        // The flag is written through the pointers this list hands out, which has an effect only
        // if they are the proxy's own records. The assertion after the loop proves that by asking
        // the proxy itself.
        for (const auto& bike : assets->GetBikeStatusOfSegment(Segments::VINTARO, false)) {
            if (std::find(bike->ModelCodes.begin(), bike->ModelCodes.end(), aCode) != bike->ModelCodes.end()) {
                bike->Downloaded = true;
            }
        }
        ASSERT_TRUE(assets->IsBikeAvailable(Segments::VINTARO, aCode)) << aCode;
    }

    Engine::GameObject* ViewChild(const std::string& aPath)
    {
        // Paths are relative to the view's safe area container. An unknown path gives null here,
        // while a child that is present but inactive is still found by the tests that check its
        // active flag.
        Engine::Transform* found = View()->GetGameObject()->GetTransform()->Find("SafeAreaContainer/" + aPath);
        return found ? found->GetGameObject() : nullptr;
    }
};

// The cases build on each other and their order matters. The first enters bike select, the others
// stay in that view and send a new bike to go to; the last repeats VN1250, which the case before
// it has just left as the requested model.
TEST_F(BikeSelectFlowTest, TheRememberedBikeIsSelectedAndAskedForOnceElseTheFirstOfTheList)
{
    struct Case {
        const char* what;
        const char* remembered; // nullptr: entering with nothing remembered
        int index;
        const char* selected;
    };
    const Case cases[] = {
        {"nothing remembered: the last model of the catalogue", nullptr, 0, "VN1250"},
        {"a remembered bike", "VN900", 1, "VN900"},
        {"a bike of no list: the first, remembered and asked for", "XX999", 0, "VN1250"},
        {"the bike asked for last: asked for again", "VN1250", 0, "VN1250"},
    };
    for (const Case& c : cases) {
        if (c.remembered) {
            // Enter() clears the recorder itself; this branch has to do it, or the lines of the
            // previous case would be counted again below.
            recorder->Clear();
            facade->SendNotification(BikeloftNotes::BIKE_FILTER_GOTO, std::string(c.remembered));
            Step(2);
        } else {
            Enter();
        }
        // Index, model to select and requested model have to agree. For XX999 the index falls back
        // to 0, and both names become VN1250 rather than keeping the unknown code.
        EXPECT_EQ(View()->GetSelected(), c.index) << c.what;
        EXPECT_EQ(Mediator().GetModelToSelect(), c.selected) << c.what;
        EXPECT_EQ(Mediator().GetRequestedModel(), c.selected) << c.what;
        // Comparing the whole list also proves the count: one announcement per case, even in the
        // last one, where the selected bike stays the same.
        EXPECT_EQ(Bodies(Bikeloft::ViewNotes::BIKE_CAROUSEL_SELECTION_CHANGED.GetName()),
                  std::vector<std::string>{std::string("ViewNotes.BikeCarouselSelectionChanged|") + c.selected})
            << c.what;
        // Not stored: the configurator's model is named at once, and the picture stands in.
        EXPECT_EQ(Bodies(ModelNotes::REQUEST_UPDATE_CONFIGURATION.GetName()).size(), 1u) << c.what;
        EXPECT_FALSE(View()->IsCurrentSelectionDownloaded()) << c.what;
    }
}

TEST_F(BikeSelectFlowTest, ABikeThatFailsToLoadEndsTheWaitAsABikeNotStored)
{
    Enter();
    BikesCarousel* carousel = View()->GetCarousel();
    // As for a stored bike: the request is out and the row waits for the bike.
    carousel->OnRequestModel = [](const std::string&) {};
    // The callback emptied above does nothing with the request, so no bike arrives through it and
    // the row is left waiting. The move to index 1 needs frames before that wait begins, hence the
    // stepping.
    carousel->ChangeSelection(1);
    ASSERT_TRUE(StepUntil([carousel] { return carousel->IsWaitingForLoadedBike(); }, 200));
    // The asset side answers a bundle it cannot load with a failure, never with the bike.
    facade->SendNotification(ModelNotes::MODEL_LOAD_FAILED);
    // No frame is stepped after the failure note: the wait has to end while the notification is
    // being handled.
    EXPECT_FALSE(carousel->IsWaitingForLoadedBike());
    EXPECT_FALSE(View()->IsCurrentSelectionDownloaded());
    EXPECT_EQ(View()->GetSelectedBikeModel(), Mediator().GetRequestedModel());
}

// The garage's content decides whether the click starts the configurator or opens a box. The first
// case ends in the configurator and goes back to Home, so that the second can enter bike select
// afresh with one configuration stored.
TEST_F(BikeSelectFlowTest, ConfigureStartsTheConfiguratorOnlyWithinTheGarageRules)
{
    using Box = MessageBoxBehavior;
    struct Case {
        const char* what;
        int stored;
        const char* box; // "" when the configurator starts
    };
    const Case cases[] = {
        {"a guest with nothing stored", 0, ""},
        {"a guest with one stored: the second-bike box", 1, "second_bike_not_logged_in"},
    };
    for (const Case& c : cases) {
        // Stored before entering, so that the rules meet the filled garage from the first moment
        // of the view.
        Store(c.stored);
        Enter();
        recorder->Clear();
        Mediator().OnButtonClick("configure");
        const bool started = !Bodies(BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR.GetName()).empty();
        // The two outcomes exclude each other: an empty box name in the table demands a start, a
        // filled one demands that none was requested.
        EXPECT_EQ(started, std::string(c.box).empty()) << c.what;
        if (started) {
            std::vector<std::string> order;
            // Picks three notes out of everything recorded and keeps their order. Other notes may
            // come between them, but a repeated or swapped one of the three makes the comparison
            // fail.
            for (const std::string& name : recorder->GetNames()) {
                if (name == BikeloftNotes::CONFIGURATOR_RESET_EDIT_WHEEL.GetName() ||
                    name == BikeloftNotes::CONFIGURATOR_BACK_STATE_SET.GetName() ||
                    name == BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR.GetName()) {
                    order.push_back(name);
                }
            }
            EXPECT_EQ(order, (std::vector<std::string>{BikeloftNotes::CONFIGURATOR_RESET_EDIT_WHEEL.GetName(),
                                                       BikeloftNotes::CONFIGURATOR_BACK_STATE_SET.GetName(),
                                                       BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR.GetName()}))
                << c.what;
            // The start is only a request at this point; the configurator state is reached some
            // frames later, and going Home before that would cut the change short.
            ASSERT_TRUE(StepUntil([this] { return Current() == "Configurator:default"; })) << c.what;
            Request("Home");
            Step(5);
            continue;
        }
        const auto box = LastBox();
        ASSERT_TRUE(box) << c.what;
        EXPECT_EQ(box->ID, c.box) << c.what;
        BikesCarousel* carousel = View()->GetCarousel();
        EXPECT_FALSE(carousel->IsEnabled()) << "frozen while the box is open";
        // "no" frees the carousel a frame later; "yes" signs in and keeps it frozen.
        Mediator().OnMessageBoxResult(box->ID, Box::RESULT_NO);
        EXPECT_FALSE(carousel->IsEnabled());
        // One frame is all the release may take: still frozen right after the answer, free after
        // this step.
        Step();
        EXPECT_TRUE(carousel->IsEnabled());
        recorder->Clear();
        // The handler is called directly with the same box ID, so the second answer can be tried
        // without opening the box again. The recorder was cleared just before, so the login
        // counted below comes from this answer.
        Mediator().OnMessageBoxResult(box->ID, Box::RESULT_YES);
        EXPECT_EQ(Bodies(BikeloftNotes::LOGIN_START.GetName()).size(), 1u);
    }
}

// Each case opens something over the carousel and closes it again, and leaves the carousel enabled
// for the next one. Entering once is therefore enough for the whole table.
TEST_F(BikeSelectFlowTest, TheMenuAndTheDownloadPopupFreezeTheCarouselUntilTheyClose)
{
    Enter();
    BikesCarousel* carousel = View()->GetCarousel();
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> close;
        bool freedAtOnce; // else a frame later
    };
    const Case cases[] = {
        {"the main menu", [this] { facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Open); },
         [this] { facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Close); }, false},
        {"the main menu's settings",
         [this] { facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::OpenSettings); },
         [this] { facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Close); }, false},
        {"the download popup, closed without a download",
         [this] { facade->SendNotification(Bikeloft::ViewNotes::SHOW_DOWNLOAD_BIKES_POPUP); },
         [this] {
             // The body is an optional string, and an empty one stands for closing without a
             // download. The type is spelled out because a bare std::nullopt would be sent as a
             // different type.
             facade->SendNotification(Bikeloft::ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP, std::optional<std::string>());
         },
         true},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_FALSE(carousel->IsEnabled()) << c.what;
        Step(3);
        // Checked again after three frames, since a release that is due a frame later would not
        // show in the check right after opening.
        EXPECT_FALSE(carousel->IsEnabled()) << c.what << ": still frozen while open";
        c.close();
        // For the two menu cases the carousel must still be frozen here and free after the next
        // step; for the popup it must be free here already and stay so.
        EXPECT_EQ(carousel->IsEnabled(), c.freedAtOnce) << c.what;
        Step();
        EXPECT_TRUE(carousel->IsEnabled()) << c.what;
    }
}

// The request is put off rather than sent from the call. With enough memory it goes out on the
// first step; on a small device the shown bike is removed first, which costs one more frame.
TEST_F(BikeSelectFlowTest, AStoredBikeIsAskedForAtTheEndOfTheFrameAndOnASmallDeviceOnlyOnceTheShownOneIsGone)
{
    struct Case {
        const char* what;
        bool lowMemory;
        int framesToRequest;
    };
    const Case cases[] = {
        {"enough memory: the shown bike stays until the next arrives", false, 1},
        {"1000 MB or less: the shown bike goes first", true, 2},
    };
    for (const Case& c : cases) {
        // Set by each case before entering, so no case runs with the value the previous one left
        // behind.
        Memory::SetLowMemoryDevice(c.lowMemory);
        Enter();
        MarkStored("VN1250");
        MarkStored("VN900");
        // A bike stands in the carousel, named after its model as the model loading names it.
        Engine::GameObject* shown = Engine::GameObject::Create("VN1250");
        // This reference does not keep the object alive: Get() gives null once the object is
        // destroyed. It is how the test sees, further down, whether the shown bike was removed,
        // without touching a dangling pointer.
        Engine::Ref<Engine::GameObject> shownRef(shown);
        Mediator().HandleModelLoaded(shown);
        ASSERT_EQ(Mediator().GetShownModel(), shown) << c.what;
        recorder->Clear();
        Mediator().OnRequestModel("VN900");
        EXPECT_TRUE(Bodies(ModelNotes::REQUEST_LOAD_MODEL.GetName()).empty()) << c.what << ": not in the swipe's frame";
        // With framesToRequest 1 the loop does not run and the single step after it must bring the
        // request. With 2 it runs once, for frame 1, and must still find nothing; the step after
        // it is the second frame.
        for (int frame = 1; frame < c.framesToRequest; ++frame) {
            Step();
            EXPECT_TRUE(Bodies(ModelNotes::REQUEST_LOAD_MODEL.GetName()).empty()) << c.what;
        }
        Step();
        EXPECT_EQ(Bodies(ModelNotes::REQUEST_LOAD_MODEL.GetName()),
                  std::vector<std::string>{"ModelNotes.RequestLoadModel|VN900"})
            << c.what;
        // Gone in the low-memory case, alive in the other. A surviving bike was created by this
        // test, which therefore destroys it here before the next case makes its own.
        EXPECT_EQ(shownRef.Get() == nullptr, c.lowMemory) << c.what;
        if (Engine::GameObject* alive = shownRef.Get()) {
            Engine::Destroy(alive);
        }
        // The bike asked for last is asked for again at once.
        recorder->Clear();
        Mediator().OnRequestModel("VN900");
        EXPECT_EQ(Bodies(ModelNotes::REQUEST_LOAD_MODEL.GetName()).size(), 1u) << c.what;
        Request("Home");
        // The next Enter() waits for a view with a carousel, a condition the old view would meet
        // at once, so it has to be gone first.
        ASSERT_TRUE(StepUntil([this] { return !View(); })) << c.what;
    }
}

// Both requests fall into the same frame, before the deferred one is sent, and the second replaces
// the first.
TEST_F(BikeSelectFlowTest, OfTwoQuickRequestsTheLatterIsLoaded)
{
    Enter();
    MarkStored("VN900");
    MarkStored("VN700");
    recorder->Clear();
    Mediator().OnRequestModel("VN900");
    Mediator().OnRequestModel("VN700");
    Step(3);
    const std::vector<std::string> requests = Bodies(ModelNotes::REQUEST_LOAD_MODEL.GetName());
    // Without this check an empty list would pass the loop below unnoticed. The loop accepts more
    // than one request, as long as none names VN900.
    ASSERT_FALSE(requests.empty());
    for (const std::string& request : requests) {
        EXPECT_EQ(request, "ModelNotes.RequestLoadModel|VN700");
    }
}

TEST_F(BikeSelectFlowTest, ASideBySideSegmentWithTwoCategoriesOffersAllAndEachAndRebuildsOnTheFirstBikeOfOne)
{
    Enter(Segments::RALLYRIG);
    MultiToggleButtonBehavior* bar = View()->GetCategoryBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->GetGameObject()->IsActiveSelf());
    std::vector<std::string> labels;
    // The labels are read from the text components, so they are what the user sees. They are
    // shorter than the category name passed to the filter below: RALLY against Rally side-by-side.
    for (const auto& item : bar->Items) {
        labels.push_back(item->GetComponent<UI::Text>()->GetText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"ALL", "RALLY", "DESERT RACER"}));
    // Reads the carousel anew at each call, because a filter toggle rebuilds its list of bikes.
    auto codes = [this] {
        std::vector<std::string> list;
        for (const auto& bike : View()->GetCarousel()->GetBikes()) {
            list.push_back(bike.model);
        }
        return list;
    };
    EXPECT_EQ(codes(), (std::vector<std::string>{"RL1300", "RL1000"}));

    recorder->Clear();
    // Index 0 is ALL, so 1 is the first category. Its list holds just RL1000, which becomes
    // selected and requested within the call, with a single announcement.
    Mediator().OnFilterToggle(1, "Rally side-by-side");
    EXPECT_EQ(codes(), std::vector<std::string>{"RL1000"});
    EXPECT_EQ(Mediator().GetModelToSelect(), "RL1000");
    EXPECT_EQ(Mediator().GetRequestedModel(), "RL1000");
    EXPECT_EQ(Bodies(Bikeloft::ViewNotes::BIKE_CAROUSEL_SELECTION_CHANGED.GetName()),
              std::vector<std::string>{"ViewNotes.BikeCarouselSelectionChanged|RL1000"});

    Mediator().OnFilterToggle(0, "ALL");
    EXPECT_EQ(codes(), (std::vector<std::string>{"RL1300", "RL1000"}));
    // RL1000 was at index 0 in the filtered list and is at index 1 in the full one, so the
    // selection has to follow the model and not the index.
    EXPECT_EQ(View()->GetSelectedBikeModel(), "RL1000") << "ALL keeps the bike chosen last";
}

TEST_F(BikeSelectFlowTest, AStreetSegmentOrASingleCategoryShowsNoCategoryBar)
{
    // The bar exists in both segments and is merely inactive, which is why it is asserted before
    // its active flag is read. Each round leaves for Home and waits for the view to go, so that
    // the next one gets a view built for its own segment.
    for (const Segments segment : {Segments::VINTARO, Segments::WORKRIG}) {
        Enter(segment);
        MultiToggleButtonBehavior* bar = View()->GetCategoryBar();
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->GetGameObject()->IsActiveSelf()) << static_cast<int>(segment);
        Request("Home");
        ASSERT_TRUE(StepUntil([this] { return !View(); }));
    }
}

TEST_F(BikeSelectFlowTest, ABikeWithALogoInTheSegmentsImagesShowsItInPlaceOfItsName)
{
    Enter();
    auto shows = [this](const char* aPath) { return ViewChild(aPath)->IsActiveSelf(); };
    auto* assets = facade->Retrieve<SegmentAssetsProxy>();
    // None of the segment's images: the name.
    assets->ImageAssetBundles({});
    // Selecting the current index again changes no bike; it makes the view redo its title with the
    // images set just before.
    View()->SetSelected(View()->GetSelected());
    EXPECT_FALSE(shows("DescriptionLabel/TitleLabel/BikeLogo"));
    EXPECT_TRUE(shows("DescriptionLabel/TitleLabel/BikeName"));
    EXPECT_TRUE(shows("DescriptionLabel/TitleLabel/BikeName/BikeNameSeparator"));

    // The segment's image bundle holds "logo_left_VN1250"; the start-up may
    // have fetched it already.
    Engine::AssetBundle* images = nullptr;
    for (Engine::AssetBundle* loaded : Engine::AssetBundle::GetAllLoadedAssetBundles()) {
        // The lower-case form is the name the sprite carries in the last check of this test.
        if (loaded->Contains("logo_left_vn1250")) {
            images = loaded;
        }
    }
    if (!images) {
        images = Engine::AssetBundle::LoadFromFile(std::filesystem::path(APP_TEST_BINARY_DIR) /
                                                   "content/assetbundles/v1.2/Linux/vintaro/assets");
    }
    ASSERT_TRUE(images);
    // Replaces the empty set from above. The key is the segment's folder and bundle name, the same
    // ending as the file path used to load it.
    assets->ImageAssetBundles({{"vintaro/assets", Engine::Ref(images)}});
    View()->SetSelected(View()->GetSelected());
    EXPECT_TRUE(shows("DescriptionLabel/TitleLabel/BikeLogo"));
    EXPECT_FALSE(shows("DescriptionLabel/TitleLabel/BikeName"));
    auto* logo = ViewChild("DescriptionLabel/TitleLabel/BikeLogo")->GetComponent<UI::Image>();
    ASSERT_TRUE(logo && logo->GetSprite());
    EXPECT_EQ(logo->GetSprite()->GetName(), "logo_left_vn1250");
}

TEST_F(BikeSelectFlowTest, TheCallToActionIdlesOnlyAfterTheFirstStopThenTogglesEveryPeriod)
{
    // A fixed step of half a second per frame makes the timer depend on the number of steps and
    // not on the speed of the machine.
    Engine::Time::SetCaptureDeltaTime(0.5f);
    Enter();
    UI::Animator* animator = ViewChild("ConfigureButton")->GetComponentInChildren<UI::Animator>();
    ASSERT_TRUE(animator);
    BikesCarousel* carousel = View()->GetCarousel();
    // Arrived on entering: that first stop started the idle animation.
    ASSERT_TRUE(StepUntil([this] { return View()->GetIdleTimer() > 0.0f; }, 200));
    EXPECT_TRUE(animator->GetBool("Play"));
    // Every stop toggles and restarts the period.
    carousel->OnModelMovementStopped();
    // The stop flips the flag rather than setting it: Play was true from the first stop, so this
    // second one turns it off. The timer is back at its full period in the same call.
    EXPECT_FALSE(animator->GetBool("Play"));
    EXPECT_FLOAT_EQ(View()->GetIdleTimer(), View()->ConfigButtonIdleAnimationTimer);
    // 3 s at 0.5 s a frame: the sixth frame toggles.
    Step(5);
    // Five frames take 2.5 of the 3 seconds, so nothing may have changed yet.
    EXPECT_FALSE(animator->GetBool("Play"));
    Step();
    EXPECT_TRUE(animator->GetBool("Play"));
    // The time step is global, so it is put back for the tests that run after this one.
    Engine::Time::SetCaptureDeltaTime(0.0f);
}

// The tip is dismissed for good: the settings file knows it at once, so the
// next start of the app does not show it again, even when nothing else saves.
TEST_F(BikeSelectFlowTest, ADismissedTipIsWrittenToTheSettingsFileAtOnce)
{
    Enter();
    Engine::GameObject* tip = ViewChild("Tutorial_0");
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->IsActiveInHierarchy()) << "a new user sees the tip";
    // No frame is stepped between this click and reading the file, so the settings must be written
    // within the call itself.
    Mediator().OnButtonClick("close_tutorial");
    EXPECT_FALSE(tip->IsActiveInHierarchy());

    // A missing file is read as an empty object. The flag then stays false and the last check
    // fails with the file's content in its message, instead of the parser throwing.
    const auto stored = nlohmann::json::parse(Os::ReadFile(_dataFolder / "settings.json").value_or("{}"));
    bool shown = false;
    // The defaults cover a missing list, name or flag, so an incomplete file ends in a failed
    // check as well.
    for (const auto& entry : stored.value("tutorialsShown", nlohmann::json::array())) {
        if (entry.value("name", "") == "TUTORIAL_BIKE_SELECT") {
            shown = entry.value("shown", false);
        }
    }
    EXPECT_TRUE(shown) << stored.dump();
}

} // namespace
