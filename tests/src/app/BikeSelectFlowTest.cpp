// Bike select in the consumer app against the content stand-in: which bike
// is selected and asked for on entering, a bike whose bundles fail to load,
// and the garage rules before the configurator.

#include "tests/src/app/ConsumerAppFixture.h"

#include "src/app/manifest/LoadManifestDataCommand.h"
#include "src/app/model/ViewNotes.h"
#include "src/browsing/BikeSelectViewMediator.h"
#include "src/browsing/components/BikeSelectViewBehavior.h"
#include "src/browsing/components/BikesCarousel.h"
#include "platform/engine/Transform.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ComponentTypes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "tools/contentstub/ContentStub.h"

#include <algorithm>

using Bikeloft::BikeSelectViewMediator;

namespace {

class BikeSelectFlowTest : public ConsumerAppFixture {
protected:
    void SetUp() override
    {
        ConsumerAppFixture::SetUp();
        ComponentTypes::RegisterAll();
        Bikeloft::LoadManifestDataCommand::skipUpdate = false;
        _stub = std::make_unique<ContentStub>(std::filesystem::path(APP_TEST_BINARY_DIR) / "content/assetbundles");
        ASSERT_TRUE(_stub->Start());
        StartApp([this](BikeloftBehaviour& aBehaviour) { aBehaviour.FeedsUrl = _stub->BaseUrl(); });
        ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
        facade->Retrieve<UserProfileProxy>()->UserSettings->FirstStartup = false;
    }
    void TearDown() override
    {
        _stub->Stop();
        ConsumerAppFixture::TearDown();
    }

    BikeSelectViewMediator& Mediator()
    {
        return *facade->RetrieveMediator<BikeSelectViewMediator>(BikeSelectViewMediator::NAME);
    }
    BikeSelectViewBehavior* View() { return Mediator().GetBehavior(); }

    // As the world map enters an area: its segment, then bike select.
    void Enter()
    {
        facade->SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, Segments::VINTARO);
        recorder->Clear();
        Request("BikeSelect");
        ASSERT_TRUE(StepUntil([this] { return View() && View()->GetCarousel(); })) << Current();
        Step(2);
    }

    std::vector<std::string> Bodies(const std::string& aName) { return recorder->GetLines(aName); }

    std::shared_ptr<MessageBoxParams> LastBox()
    {
        std::shared_ptr<MessageBoxParams> box;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            if (note.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX.GetName()) {
                box = note.GetBody().Record<MessageBoxParams>();
            }
        }
        return box;
    }

    void Store(int aCount)
    {
        auto* profile = facade->Retrieve<UserProfileProxy>();
        const auto model = facade->Retrieve<ProductDataProxy>()->GetModelByCode("VN700", 0);
        for (int slot = 0; slot < aCount; ++slot) {
            auto config = std::make_shared<ModelConfigVO>();
            config->ModelData = model;
            config->ModelId = "VN700";
            profile->SaveConfiguration(config, slot, Segments::VINTARO, true);
        }
    }

    std::unique_ptr<ContentStub> _stub;
};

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
            recorder->Clear();
            facade->SendNotification(BikeloftNotes::BIKE_FILTER_GOTO, std::string(c.remembered));
            Step(2);
        } else {
            Enter();
        }
        EXPECT_EQ(View()->GetSelected(), c.index) << c.what;
        EXPECT_EQ(Mediator().GetModelToSelect(), c.selected) << c.what;
        EXPECT_EQ(Mediator().GetRequestedModel(), c.selected) << c.what;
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
    carousel->ChangeSelection(1);
    ASSERT_TRUE(StepUntil([carousel] { return carousel->IsWaitingForLoadedBike(); }, 200));
    // The asset side answers a bundle it cannot load with a failure, never with the bike.
    facade->SendNotification(ModelNotes::MODEL_LOAD_FAILED);
    EXPECT_FALSE(carousel->IsWaitingForLoadedBike());
    EXPECT_FALSE(View()->IsCurrentSelectionDownloaded());
    EXPECT_EQ(View()->GetSelectedBikeModel(), Mediator().GetRequestedModel());
}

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
        Store(c.stored);
        Enter();
        recorder->Clear();
        Mediator().OnButtonClick("configure");
        const bool started = !Bodies(BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR.GetName()).empty();
        EXPECT_EQ(started, std::string(c.box).empty()) << c.what;
        if (started) {
            std::vector<std::string> order;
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
        Step();
        EXPECT_TRUE(carousel->IsEnabled());
        recorder->Clear();
        Mediator().OnMessageBoxResult(box->ID, Box::RESULT_YES);
        EXPECT_EQ(Bodies(BikeloftNotes::LOGIN_START.GetName()).size(), 1u);
    }
}

} // namespace
