/*
 * Builds the world the garage tests run in, on top of the signed-in session fixture from the auth
 * tests. SetUp wires the real save commands, proxies and ConfigurationsMediator to one facade,
 * points the web API at a local service stub and starts a recorder on the facade's notifications.
 * Tests then act in three ways: they write slots directly through the user profile (Store), send a
 * save request as the app would (Save), or read results back from disk (Slot, Folder). What
 * happened in between is judged from the recorder (Sent, Boxes) and from the stub's request counts
 * (Requests).
 */
#pragma once

#include "tests/src/services/auth/AuthTestSupport.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/garage/ConfigurationsMediator.h"
#include "src/garage/RequestSyncGarageCommand.h"
#include "src/garage/SaveConfigurationCommand.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/shared/MessageBoxParams.h"
#include "tools/servicestub/ServiceStub.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace GarageTest {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Action = SaveConfigurationParams::SAVE_ACTION;

// The garage as the consumer app registers it (the save commands and
// ConfigurationsMediator) on the services' proxies, the texts of its boxes, a
// catalogue of three segments with one model each, the identity provider's
// stand-in and the configuration service's stand-in trusting it.
class GarageTest : public AuthTest::SessionTest {
protected:
    static constexpr const char* RIDER_SUB = "0055000000RIDER1";

    // The order matters. The base class comes first because _facade, _proxy and _stub are used by
    // the steps after it; the texts need the localization proxy; and the models must be in _models
    // before NewConfig can build on them. The recorder is attached last, so it is not there for
    // the registrations before it.
    void SetUp() override
    {
        SessionTest::SetUp();
        RestartService();
        ConfiguratorCommands::RegisterProxy(*_facade);
        _facade->RegisterCommand(BikeloftNotes::CONFIG_REQUEST_SAVE, &SaveConfigurationCommand::ExecuteSave);
        _facade->RegisterCommand(BikeloftNotes::CONFIG_REQUEST_SAVE_COMPLETE,
                                 &SaveConfigurationCommand::ExecuteSaveComplete);
        _facade->RegisterCommand<RequestSyncGarageCommand>(BikeloftNotes::REQUEST_SYNCH_GARAGE);
        // The proxy is registered only when the facade has none yet, so one registered by the base
        // fixture is kept and LoadTexts fills that one.
        if (!_facade->Retrieve<LocalizationProxy>()) {
            _facade->RegisterProxy(std::make_shared<LocalizationProxy>());
        }
        LoadTexts();
        _models[Segments::VINTARO] = AddVintaroModel();
        _models[Segments::STREETAX] = AddModel(Segments::STREETAX, "Streetax", "SX1");
        _models[Segments::WORKRIG] = AddModel(Segments::WORKRIG, "Workrig", "WR1");
        _mediator = std::make_shared<ConfigurationsMediator>();
        _facade->RegisterMediator(_mediator);
        _notes.emplace(*_facade);
    }

    // A new service stand-in, holding nothing, named by the web API.
    void RestartService()
    {
        // On the first call, from SetUp, there is no service yet. On later calls the old one is
        // stopped before its replacement is made.
        if (_service) {
            _service->Stop();
        }
        _service = std::make_unique<ServiceStub>();
        ServiceStub::Options options;
        options.Issuer = _stub.BaseUrl();
        ASSERT_TRUE(_service->Start(0, options));
        // Consumer and dealer addresses lead to the same stub, so Requests counts saves of both
        // user types together. They are set after the start because the address comes from the
        // running service.
        _proxy->bikeConfigurationUrl = _service->ConfigurationsUrl();
        _proxy->dealerBikeConfigurationUrl = _service->ConfigurationsUrl();
    }

    ServiceStub& Service() { return *_service; }

    // The recorder goes before the base class is torn down because it was built on that fixture's
    // facade.
    void TearDown() override
    {
        _notes.reset();
        _service->Stop();
        SessionTest::TearDown();
    }

    // Each text's value repeats its key, so a test can tell from a box which text was chosen:
    // APP_LOGIN_UNSUCCESSFUL reads "text:LOGIN_UNSUCCESSFUL".
    void LoadTexts()
    {
        Json texts = Json::array();
        for (const char* key : {"LOGIN_UNSUCCESSFUL", "CHANGE_PASSWORD_VIEW_TITLE", "CHANGE_PASSWORD_VIEW_SUBTITLE",
                                "MESSAGE_BOX_CANCEL"}) {
            texts.push_back({{"name", std::string("APP_") + key}, {"value", std::string("text:") + key}});
        }
        // This text has a placeholder, so a test can check the number put into it as well as the
        // choice of text: "full at {0}" becomes "full at 512".
        texts.push_back({{"name", "APP_GARAGE_FULL"}, {"value", "full at {0}"}});
        _facade->Retrieve<LocalizationProxy>()->OnLocaleDataLoaded("en", FeedTypes::LOCALE, texts.dump());
    }

    // Every call appends a new segment holding just this model, so it is meant to be called once
    // per segment. The caller puts the result into _models, which is where NewConfig looks.
    std::shared_ptr<ModelVO> AddModel(Segments aSegment, const std::string& aName, const std::string& aCode)
    {
        auto segment = std::make_shared<SegmentVO>();
        segment->Name = aName;
        segment->SegmentID = aSegment;
        auto model = CatalogueTest::Model(aCode, 2024, 1000.0f, "WHT");
        model->SegmentID = aSegment;
        model->SegmentFolder = aName;
        segment->Models = {model};
        _facade->Retrieve<ProductDataProxy>()->GetSegments().push_back(segment);
        return model;
    }

    // The configuration is only in memory: it has no slot and nothing is written. A segment
    // without an entry in _models makes at() throw.
    std::shared_ptr<ModelConfigVO> NewConfig(Segments aSegment = Segments::VINTARO)
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = _models.at(aSegment);
        config->ModelId = config->ModelData->Code;
        return config;
    }

    // A stored configuration; aDate empty writes none.
    std::shared_ptr<ModelConfigVO> Store(Segments aSegment, int aSlot, int aId = 0,
                                         const std::string& aDate = "2026-12-01T10:00:00", bool aSaved = true)
    {
        // This writes through the profile and bypasses the save command, so a test can lay out a
        // garage without a save request being sent. The object returned is the one that was saved,
        // not a copy read back.
        auto config = NewConfig(aSegment);
        config->Id = aId;
        config->LastModDate = aDate;
        config->IsSaved = aSaved;
        config->index = aSlot;
        Profile()->SaveConfiguration(config, aSlot, aSegment, true);
        // The segment's cache is dropped after the write so that later lookups do not work from
        // what was cached before this slot was filled.
        Profile()->InvalidateLocalCache(aSegment);
        return config;
    }

    // Reads the slot from its file, so tests see what was really stored and not the object they
    // saved. Tests check the result for null before using it.
    std::shared_ptr<ModelConfigVO> Slot(Segments aSegment, int aSlot)
    {
        return Profile()->LoadConfigurationFromFile(aSlot, aSegment);
    }

    fs::path Folder(Segments aSegment, int aSlot) const
    {
        return _facade->Retrieve<UserProfileProxy>()->GetConfigurationFolder(aSlot, aSegment);
    }

    // Sends the save request and steps until its completion was routed (or
    // for a few frames when none comes).
    std::shared_ptr<SaveConfigurationParams> Save(std::shared_ptr<ModelConfigVO> aConfig,
                                                  Segments aSegment = Segments::VINTARO,
                                                  Action aAction = Action::SAVE_CONFIG_FOR_GARAGE)
    {
        auto params =
            std::make_shared<SaveConfigurationParams>(std::move(aConfig), aSegment, nullptr, nullptr, aAction);
        // The count is taken before sending, so completions of earlier saves in the same test
        // cannot end the wait.
        const int before = _notes->Count("Bikeloft.SaveStatusComplete");
        _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE, params);
        // The result of the wait is not passed on: a save that never completes shows only in what
        // the caller checks afterwards, such as SaveSuccessful. Tests that expect no completion
        // send the request themselves.
        StepUntil([&] { return _notes->Count("Bikeloft.SaveStatusComplete") > before; }, std::chrono::seconds(20));
        // A few more frames let whatever trails the completion arrive before the caller looks at
        // notes and files.
        Frames(4);
        return params;
    }

    void Frames(int aCount)
    {
        for (int i = 0; i < aCount; ++i) {
            Engine::Player::Step();
        }
    }

    // The names of aWanted in the order they were sent.
    std::vector<std::string> Sent(const std::vector<std::string>& aWanted) const
    {
        // The result follows the order of the recording, not that of aWanted, and repeated notes
        // stay repeated. A comparison with it therefore checks order and count at once.
        std::vector<std::string> names;
        for (const std::string& name : _notes->GetNames()) {
            if (std::find(aWanted.begin(), aWanted.end(), name) != aWanted.end()) {
                names.push_back(name);
            }
        }
        return names;
    }

    // Collects the body texts of the message boxes requested since the recorder was last cleared,
    // in order. Each such note must carry a MessageBoxParams record, which is read without a
    // check.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> bodies;
        for (const auto& note : _notes->GetNotifications()) {
            if (note.GetName() == "MessageBoxNotes.ShowMessageBox") {
                bodies.push_back(note.GetBody().Record<MessageBoxParams>()->Body);
            }
        }
        return bodies;
    }

    int Requests(const std::string& aMethod) const
    {
        return _service->GetRequestCount(aMethod, "/api/bikeconfigurations");
    }

    std::unique_ptr<ServiceStub> _service;
    // One model per segment, filled by SetUp and by derived fixtures that add segments.
    std::map<Segments, std::shared_ptr<ModelVO>> _models;
    std::shared_ptr<ConfigurationsMediator> _mediator;
    // Optional because the recorder needs the facade, which is ready only once the base SetUp has
    // run.
    std::optional<NotificationRecorder> _notes;
};

} // namespace GarageTest
