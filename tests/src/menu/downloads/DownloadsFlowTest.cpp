#include "tests/src/assets/AssetStoreFixture.h"

#include "platform/content/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"
#include "src/app/model/ViewNotes.h"
#include "src/assets/AssetMappingProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/FeedTypes.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ComponentTypes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/menu/commands/RequestShowDownloadModelsCommand.h"
#include "src/menu/components/DownloadDeleteModelsBehavior.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/menu/components/DownloadBikesViewBehavior.h"
#include "src/menu/views/DownloadBikesViewMediator.h"
#include "src/menu/views/DownloadDeleteModelsMediator.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/shared/DownloadBikesParams.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/NotificationRecorder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using testing::ElementsAre;
using testing::ElementsAreArray;
using Strings = std::vector<std::string>;

namespace {

// Circuita: "Alpha" (bikes/alpha) and "Beta" (bikes/beta) in stock, "Beta
// Classic" (bikes/beta) out of stock; its scene and image bundles are served
// and not stored. Longhaul: "Tourer" (bikes/alpha), no scene of its own.
class DownloadsFlowTest : public AssetTest::AssetStoreFixture {
protected:
    void SetUp() override
    {
        AssetStoreFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        if (const char* source = std::getenv("BIKELOFT_SOURCE_DIR")) {
            Engine::Resources::SetRoot(std::filesystem::path(source) / "content");
        }
        UI::UISystem::Install();
        ComponentTypes::RegisterAll();
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        ui->AddComponent<UI::RectTransform>();
        ui->AddComponent<UI::Canvas>();
        AppLogger::SetLogWarningCallback([this](const std::string& aText) {
            if (aText.rfind("Analytics event: ", 0) == 0) {
                events.push_back(aText.substr(17));
            }
        });

        auto* catalogue = _facade->Retrieve<ProductDataProxy>();
        ASSERT_TRUE(catalogue);
        AddModel(catalogue, Segments::CIRCUITA, "M1", "Alpha", false, {"bikes/alpha"});
        AddModel(catalogue, Segments::CIRCUITA, "M2", "Beta", false, {"bikes/beta"});
        AddModel(catalogue, Segments::CIRCUITA, "M3", "Beta Classic", true, {"bikes/beta"});
        AddModel(catalogue, Segments::LONGHAUL, "L1", "Tourer", false, {"bikes/alpha"});
        catalogue->GetSegmentByEnum(Segments::CIRCUITA)->Title = "Circuit";
        auto* mapping = _facade->Retrieve<AssetMappingProxy>();
        ASSERT_TRUE(mapping);
        mapping->OnDataLoaded("", FeedTypes::BIKEMAPPING, _mapping.dump());
        _facade->RegisterProxy(std::make_shared<ThemesProxy>());
        AnalyticsSink::Settings analytics;
        analytics.Folder = _base / "analytics";
        auto tracker = std::make_shared<AnalyticsTrackerProxy>(analytics);
        _facade->RegisterProxy(tracker);
        _facade->RegisterCommand<Bikeloft::RequestShowDownloadModelsCommand>(
            ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW);
        popup = std::make_shared<Bikeloft::DownloadDeleteModelsMediator>();
        _facade->RegisterMediator(popup);
        bikesPopup = std::make_shared<Bikeloft::DownloadBikesViewMediator>();
        _facade->RegisterMediator(bikesPopup);
        _segments = _facade->Retrieve<SegmentAssetsProxy>();
        ASSERT_TRUE(LoadManifests());
        ASSERT_TRUE(StepUntil([&] { return tracker->IsReady(); }));
        events.clear();
    }

    void AddModel(ProductDataProxy* aCatalogue, Segments aSegment, const std::string& aCode, const std::string& aName,
                  bool aOutOfStock, const Strings& aBundles)
    {
        auto model = std::make_shared<ModelVO>();
        model->Code = aCode;
        model->SegmentID = aSegment;
        model->ModelDetails = std::make_shared<ModelDetailsVO>();
        model->ModelDetails->ProductName = aName;
        model->ModelDetails->ProductModelYear = 2025;
        auto segment = aCatalogue->GetSegmentByEnum(aSegment);
        (aOutOfStock ? segment->OutOfStockModels : segment->Models).push_back(model);
        _mapping.push_back({{"modelCode", aCode}, {"modelYears", {2025}}, {"assetBundles", aBundles}});
    }

    std::int64_t Size(const std::string& aBundle) const { return Entry(aBundle)["size"].get<std::int64_t>(); }
    // Circuita's shared content as the offers count it: the scene and image
    // bundles with their dependency, and one bike's dependency.
    std::int64_t SharedSize() const
    {
        return Size("circuita/scene") + Size("circuita/assets") + 2 * Size("shared/common");
    }

    // Stores the bundles and lets the status lists be built anew, as the
    // asset layer does after a download.
    void Store(const Strings& aBundles)
    {
        Download(aBundles);
        _segments->ResetAssetCache();
    }

    // The offer the request builds for aBody, or null when none is sent.
    std::shared_ptr<DownloadBikesParams> Offer(const Mvc::Body& aBody)
    {
        NotificationRecorder recorder(*_facade);
        _facade->SendNotification(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW.GetName(), aBody);
        std::shared_ptr<DownloadBikesParams> offer;
        for (const Mvc::Notification& note : recorder.GetNotifications()) {
            if (note.GetName() == Bikeloft::ViewNotes::SHOW_DOWNLOAD_BIKES_POPUP) {
                const auto* body = note.GetBody().As<std::shared_ptr<DownloadBikesParams>>();
                offer = body ? *body : nullptr;
            }
        }
        return offer;
    }

    // Opens the popup as a hub card's button does.
    DownloadDeleteModelsBehavior* Open(DownloadDeleteModelsMode aMode)
    {
        const auto status = _segments->GetSingleSegmentStatus(Segments::CIRCUITA);
        auto params = std::make_shared<DownloadDeleteModelsParams>();
        params->Segment = Segments::CIRCUITA;
        params->Mode = aMode;
        params->SegmentName = status->LongName;
        params->BikeAssetsStatus = status->SegmentBikes;
        params->AdditionalDownloadSize = status->DependencySize;
        params->TotalAdditionalDownloadSize = status->TotalDependencySize;
        return Open(params);
    }

    DownloadDeleteModelsBehavior* Open(const std::shared_ptr<DownloadDeleteModelsParams>& aParams)
    {
        _facade->SendNotification(Bikeloft::ViewNotes::SHOW_DOWNLOAD_DELETE_MODELS_POPUP, aParams);
        StepFrames(2);
        return popup->GetPopup();
    }

    static Strings RowNames(const DownloadDeleteModelsBehavior& aView)
    {
        Strings names;
        for (const auto& item : aView.GetItems()) {
            names.push_back(item.BikeName->GetText());
        }
        return names;
    }

    // The bundle list of the confirmation, empty when no request is sent.
    Strings Confirm(DownloadDeleteModelsBehavior* aView, const std::string& aId)
    {
        NotificationRecorder recorder(*_facade);
        aView->OnButtonClick(aId);
        Strings bundles;
        for (const Mvc::Notification& note : recorder.GetNotifications()) {
            if (note.GetName() == ModelNotes::REQUEST_DOWLOAD_MODELS ||
                note.GetName() == ModelNotes::REQUEST_DELETE_MODELS) {
                bundles = *note.GetBody().As<Strings>();
            }
        }
        return bundles;
    }

    SegmentAssetsProxy* _segments = nullptr;
    nlohmann::json _mapping = nlohmann::json::array();
    std::shared_ptr<Bikeloft::DownloadDeleteModelsMediator> popup;
    std::shared_ptr<Bikeloft::DownloadBikesViewMediator> bikesPopup;
    Strings events;
};

TEST_F(DownloadsFlowTest, OfferOfOneBikeAndOfTheRestOfItsSegment)
{
    const std::int64_t alpha = Size("bikes/alpha");
    const std::int64_t beta = Size("bikes/beta");
    // Scene and image bundles missing: they lead both lists; Beta Classic is out of stock.
    auto offer = Offer(Mvc::Body(std::string("M1")));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Segment, Segments::CIRCUITA);
    EXPECT_EQ(offer->SegmentName, "Circuit");
    EXPECT_EQ(offer->BikeName, "Alpha");
    EXPECT_EQ(offer->BikeCode, "M1");
    EXPECT_THAT(offer->BikeAssetBundles, ElementsAre("circuita/scene", "circuita/assets", "bikes/alpha"));
    EXPECT_THAT(offer->RemainingAssetBundles,
                ElementsAre("circuita/scene", "circuita/assets", "bikes/alpha", "bikes/beta"));
    EXPECT_EQ(offer->BikeBytes, SharedSize() + alpha) << "the shared part counted in full";
    EXPECT_EQ(offer->RemainingBytes, SharedSize() + alpha + beta);
    EXPECT_TRUE(offer->RemainingEnabled);

    struct Case {
        const char* Name;
        Strings Stored;
        const char* Code;
        const char* BikeName;
        Strings Bike;
        Strings Remaining;
        std::int64_t BikeBytes;
        std::int64_t RemainingBytes;
        bool RemainingEnabled;
    };
    const std::vector<Case> cases = {
        {"shared content stored: bikes only",
         {"circuita/scene", "circuita/assets"},
         "M2",
         "Beta",
         {"bikes/beta"},
         {"bikes/alpha", "bikes/beta"},
         beta,
         alpha + beta,
         true},
        {"the last bike left: the same offer twice",
         {"bikes/alpha"},
         "M2",
         "Beta",
         {"bikes/beta"},
         {"bikes/beta"},
         beta,
         beta,
         false},
        {"a stored bike: no name, nothing of its own", {}, "M1", "", {}, {"bikes/beta"}, 0, beta, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Stored.empty()) {
            Store(c.Stored);
        }
        offer = Offer(Mvc::Body(std::string(c.Code)));
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->BikeName, c.BikeName);
        EXPECT_THAT(offer->BikeAssetBundles, ElementsAreArray(c.Bike));
        EXPECT_THAT(offer->RemainingAssetBundles, ElementsAreArray(c.Remaining));
        EXPECT_EQ(offer->BikeBytes, c.BikeBytes);
        EXPECT_EQ(offer->RemainingBytes, c.RemainingBytes);
        EXPECT_EQ(offer->RemainingEnabled, c.RemainingEnabled);
    }
    EXPECT_EQ(offer->BikeSize, "N/A") << "nothing to fetch reads N/A";

    EXPECT_FALSE(Offer(Mvc::Body(std::string("NOPE")))) << "a code the catalogue does not hold";
    EXPECT_FALSE(Offer(Mvc::Body(7))) << "a body that is not a code";
}

TEST_F(DownloadsFlowTest, DownloadSendsTheMissingSharedBundlesFirstThenTheTickedBikes)
{
    DownloadDeleteModelsBehavior* view = Open(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS);
    ASSERT_TRUE(view);
    EXPECT_THAT(RowNames(*view), ElementsAre("Alpha", "Beta")) << "out-of-stock bikes are not offered";
    view->OnItemButtonClicked("0");
    EXPECT_THAT(Confirm(view, "download"), ElementsAre("circuita/scene", "circuita/assets", "bikes/alpha"));
    EXPECT_THAT(events, ElementsAre("DownloadHub - segment: CIRCUITA; download: circuita/scene; "
                                    "download: circuita/assets; download: bikes/alpha; "));
    StepFrames(40);

    // Alpha and the shared content stored: Alpha is listed ticked and locked, and not sent again.
    Store({"circuita/scene", "circuita/assets", "bikes/alpha"});
    view = Open(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GetItems().size(), 2u);
    const auto& stored = view->GetItems()[0];
    EXPECT_TRUE(stored.Checkbox->IsOn());
    EXPECT_FALSE(stored.Checkbox->IsInteractable());
    EXPECT_TRUE(stored.AvailableLabel->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(view->CountSelected(), 0) << "a stored bike is no choice in download mode";
    view->OnItemButtonClicked("1");
    EXPECT_THAT(Confirm(view, "download"), ElementsAre("bikes/beta"));
}

TEST_F(DownloadsFlowTest, DeleteOfEveryBikeAlsoDeletesTheSegmentsSharedBundles)
{
    struct Case {
        const char* Name;
        Strings Tick; // row ids, or "all" for the all-box
        Strings Sent;
    };
    const std::vector<Case> cases = {
        {"one bike of three", {"1"}, {"bikes/beta"}},
        {"all but one", {"0", "1"}, {"bikes/alpha", "bikes/beta"}},
        // Beta and Beta Classic share their bundle: it stands twice.
        {"every bike",
         {"0", "1", "2"},
         {"bikes/alpha", "bikes/beta", "bikes/beta", "circuita/scene", "circuita/assets"}},
        {"every bike by the all-box",
         {"all"},
         {"bikes/alpha", "bikes/beta", "bikes/beta", "circuita/scene", "circuita/assets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case deletes for real; the queue serves the store after the last delete.
        Store({"circuita/scene", "circuita/assets", "bikes/alpha", "bikes/beta"});
        DownloadDeleteModelsBehavior* view = Open(DownloadDeleteModelsMode::MODE_DELETE_MODELS);
        ASSERT_TRUE(view);
        EXPECT_THAT(RowNames(*view), ElementsAre("Alpha", "Beta", "Beta Classic"))
            << "the stored bikes, out of stock or not";
        for (const std::string& id : c.Tick) {
            if (id == "all") {
                view->AllCheckbox->SetIsOn(true);
            } else {
                view->OnItemButtonClicked(id);
            }
        }
        EXPECT_THAT(Confirm(view, "delete"), ElementsAreArray(c.Sent));
        StepFrames(40);
    }
}

TEST_F(DownloadsFlowTest, TicksLeftByAPopupClosedWithBackDoNotRideAlong)
{
    DownloadDeleteModelsBehavior* view = Open(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS);
    ASSERT_TRUE(view);
    view->OnItemButtonClicked("1");
    const auto beta = _segments->GetSingleSegmentStatus(Segments::CIRCUITA)->SegmentBikes[1];
    EXPECT_TRUE(beta->Selected) << "the tick is kept on the status record";
    EXPECT_TRUE(Confirm(view, "back").empty());
    StepFrames(40);

    view = Open(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS);
    ASSERT_TRUE(view);
    EXPECT_FALSE(beta->Selected);
    EXPECT_EQ(view->CountSelected(), 0);
    view->OnItemButtonClicked("0");
    EXPECT_THAT(Confirm(view, "download"), ElementsAre("circuita/scene", "circuita/assets", "bikes/alpha"))
        << "Beta, ticked before the back, is not fetched";
}

TEST_F(DownloadsFlowTest, TickedGroupWithoutBundleNames)
{
    auto group = [](Strings aNames, const char* aName) {
        return std::make_shared<BikeAssetsStatusVO>(std::move(aNames), Strings{}, aName, 100, true, false);
    };
    auto params = std::make_shared<DownloadDeleteModelsParams>();
    params->Segment = Segments::CIRCUITA;
    params->Mode = DownloadDeleteModelsMode::MODE_DELETE_MODELS;

    params->BikeAssetsStatus = {group({"bikes/alpha"}, "A"), group({}, "Nameless")};
    DownloadDeleteModelsBehavior* view = Open(params);
    ASSERT_TRUE(view);
    view->AllCheckbox->SetIsOn(true);
    EXPECT_THAT(Confirm(view, "delete"), ElementsAre("bikes/alpha"))
        << "a ticked group without names keeps the shared bundles";
    StepFrames(40);

    events.clear();
    view = Open(params);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Confirm(view, "delete").empty());
    EXPECT_THAT(events, ElementsAre("DownloadHub - segment: CIRCUITA; ")) << "tracked with nothing to send";
}

TEST_F(DownloadsFlowTest, BikesPopupDownloadsAndAnswersWithTheCode)
{
    struct Case {
        const char* Code;
        const char* Button;
        const char* Action;
        Strings Stored; // after the download
    };
    const std::vector<Case> cases = {
        {"M1", "download_bike", "download", {"circuita/scene", "circuita/assets", "bikes/alpha"}},
        {"M2", "download_remaining_bikes", "download_remaining", {"bikes/beta"}},
    };
    auto* catalogue = _facade->Retrieve<ProductDataProxy>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        NotificationRecorder recorder(*_facade);
        ASSERT_TRUE(Offer(Mvc::Body(std::string(c.Code))));
        StepFrames(2);
        DownloadBikesViewBehavior* view = bikesPopup->GetPopup();
        ASSERT_TRUE(view);
        events.clear();
        view->OnButtonClick(c.Button);
        const std::string sku = catalogue->GetModelByCode(c.Code, 0)->GetModelSKU();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "Download - " + std::string(c.Action) + ": " + sku + "; segment: CIRCUITA; ");
        ASSERT_TRUE(StepUntil([&] { return recorder.Has(Bikeloft::ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP); }));
        const Mvc::Notification* close = nullptr;
        for (const Mvc::Notification& note : recorder.GetNotifications()) {
            if (note.GetName() == Bikeloft::ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP) {
                close = &note;
            }
        }
        ASSERT_TRUE(close);
        const auto* code = close->GetBody().As<std::string>();
        ASSERT_TRUE(code) << "the completion carries the bike's code";
        EXPECT_EQ(*code, c.Code);
        for (const std::string& bundle : c.Stored) {
            EXPECT_TRUE(IsStored(bundle)) << bundle;
        }
        EXPECT_FALSE(bikesPopup->IsActive);
        StepFrames(40);
        _segments->ResetAssetCache();
    }
}

} // namespace
