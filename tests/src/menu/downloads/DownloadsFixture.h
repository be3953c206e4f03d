/*
 * Sets up the download and delete popups over a small catalogue, so that tests can store bundles,
 * ask for an offer, open a popup and read the bundle list it confirms. SetUp adds the models,
 * feeds the matching bundle mapping to its proxy, registers the command and the popup mediators,
 * and then loads the manifests. The helpers catch what is sent with a recorder that lives for one
 * call, so results of separate calls do not mix. Expected sizes are read from the bundle entries
 * and so follow the test content.
 */
#pragma once

#include "tests/src/assets/AssetStoreFixture.h"

#include "platform/content/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/startup/ComponentTypes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/menu/commands/RequestShowDownloadModelsCommand.h"
#include "src/menu/components/DownloadDeleteModelsBehavior.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/menu/components/DownloadBikesViewBehavior.h"
#include "src/menu/views/DownloadBikesViewMediator.h"
#include "src/menu/views/DownloadDeleteModelsMediator.h"
#include "src/menu/views/OneModelViewMediator.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/shared/DownloadBikesParams.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/SourceContent.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace MenuTest {

using Strings = std::vector<std::string>;

// Circuita: "Alpha" (bikes/alpha) and "Beta" (bikes/beta) in stock, "Beta
// Classic" (bikes/beta) out of stock; its scene and image bundles are served
// and not stored. Longhaul: "Tourer" (bikes/alpha), no scene of its own.
class DownloadsFlowTest : public AssetTest::AssetStoreFixture {
protected:
    void SetUp() override
    {
        AssetStoreFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is checked
        // here before anything builds on it.
        if (HasFatalFailure()) {
            return;
        }
        Testing::UseSourceContent();
        UI::UISystem::Install();
        ComponentTypes::RegisterAll();
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        ui->AddComponent<UI::RectTransform>();
        ui->AddComponent<UI::Canvas>();
        AppLogger::SetLogWarningCallback([this](const std::string& aText) {
            // rfind with position 0 tests only the start of the text. The prefix is 17 characters
            // long, so "Analytics event: opened" is kept as "opened"; other warnings are dropped.
            if (aText.rfind("Analytics event: ", 0) == 0) {
                events.push_back(aText.substr(17));
            }
        });

        auto* catalogue = _facade->Retrieve<ProductDataProxy>();
        ASSERT_TRUE(catalogue);
        // Each call fills both the catalogue and the mapping. M2 and M3 share bikes/beta, and M1
        // shares bikes/alpha with a model of another segment, which lets tests cover bundles with
        // more than one user.
        AddModel(catalogue, Segments::CIRCUITA, "M1", "Alpha", false, {"bikes/alpha"});
        AddModel(catalogue, Segments::CIRCUITA, "M2", "Beta", false, {"bikes/beta"});
        AddModel(catalogue, Segments::CIRCUITA, "M3", "Beta Classic", true, {"bikes/beta"});
        AddModel(catalogue, Segments::LONGHAUL, "L1", "Tourer", false, {"bikes/alpha"});
        catalogue->GetSegmentByEnum(Segments::CIRCUITA)->Title = "Circuit";
        auto* mapping = _facade->Retrieve<AssetMappingProxy>();
        ASSERT_TRUE(mapping);
        // Passed on as text, like a feed. It has to follow the AddModel calls, because the mapping
        // is written out as it stands at this moment.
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
        // Waits for the tracker and then empties the list, so a test sees just the events it
        // causes itself.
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
        // The year must be the one in the mapping row below, which ties code and year to the
        // bundles.
        model->ModelDetails->ProductModelYear = 2025;
        // The flag decides which of the segment's two lists takes the model. The mapping row is
        // added in both cases, so models out of stock have bundles too.
        auto segment = aCatalogue->GetSegmentByEnum(aSegment);
        (aOutOfStock ? segment->OutOfStockModels : segment->Models).push_back(model);
        _mapping.push_back({{"modelCode", aCode}, {"modelYears", {2025}}, {"assetBundles", aBundles}});
    }

    std::int64_t Size(const std::string& aBundle) const { return Entry(aBundle)["size"].get<std::int64_t>(); }
    // Circuita's shared content as the offers count it: the scene and image
    // bundles with their dependency, and one bike's dependency.
    std::int64_t SharedSize() const
    {
        // The common bundle counts twice, once for the scene and image bundles together and once
        // for a bike. With sizes of 100, 50 and 10 the sum is 100 + 50 + 2 * 10 = 170.
        return Size("circuita/scene") + Size("circuita/assets") + 2 * Size("shared/common");
    }

    // Stores the bundles and lets the status lists be built anew, as the
    // asset layer does after a download.
    void Store(const Strings& aBundles)
    {
        // The download comes first: lists built again before it would still show the bundles as
        // not stored.
        Download(aBundles);
        _segments->ResetAssetCache();
    }

    // The offer the request builds for aBody, or null when none is sent.
    std::shared_ptr<DownloadBikesParams> Offer(const Mvc::Body& aBody)
    {
        // Listens before the request goes out and is read right after it, so the command must send
        // its offer within the same call.
        NotificationRecorder recorder(*_facade);
        _facade->SendNotification(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW.GetName(), aBody);
        std::shared_ptr<DownloadBikesParams> offer;
        for (const Mvc::Notification& note : recorder.GetNotifications()) {
            if (note.GetName() == Bikeloft::ViewNotes::SHOW_DOWNLOAD_BIKES_POPUP) {
                // A body of another type gives null as well. If several offers were sent, the last
                // one counts.
                const auto* body = note.GetBody().As<std::shared_ptr<DownloadBikesParams>>();
                offer = body ? *body : nullptr;
            }
        }
        return offer;
    }

    // Opens the popup as a hub card's button does.
    DownloadDeleteModelsBehavior* Open(DownloadDeleteModelsMode aMode)
    {
        // Status and sizes are taken at the time of the call, so a test stores its bundles before
        // it opens the popup.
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

    // Takes ready parameters, for tests that need other values than the current status of
    // Circuita. Two frames pass before the popup is fetched.
    DownloadDeleteModelsBehavior* Open(const std::shared_ptr<DownloadDeleteModelsParams>& aParams)
    {
        _facade->SendNotification(Bikeloft::ViewNotes::SHOW_DOWNLOAD_DELETE_MODELS_POPUP, aParams);
        StepFrames(2);
        return popup->GetPopup();
    }

    static Strings RowNames(const DownloadDeleteModelsBehavior& aView)
    {
        // Keeps the order of the view's items, so a test can check the sorting as well as the
        // names.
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
            // Download and delete requests are read alike, so both must carry their bundles as
            // Strings. The caller tells them apart by the mode in which it opened the popup.
            if (note.GetName() == ModelNotes::REQUEST_DOWLOAD_MODELS ||
                note.GetName() == ModelNotes::REQUEST_DELETE_MODELS) {
                bundles = *note.GetBody().As<Strings>();
            }
        }
        return bundles;
    }

    // Borrowed from the facade and null until late in SetUp; Store and Open rely on it.
    SegmentAssetsProxy* _segments = nullptr;
    // Grows with each AddModel but reaches the proxy only in SetUp. A model added later by a test
    // needs the mapping to be loaded again.
    nlohmann::json _mapping = nlohmann::json::array();
    std::shared_ptr<Bikeloft::DownloadDeleteModelsMediator> popup;
    std::shared_ptr<Bikeloft::DownloadBikesViewMediator> bikesPopup;
    Strings events;
};

} // namespace MenuTest
