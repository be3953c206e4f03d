#pragma once

#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/SetMenuStateCommand.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/menu/views/MainMenuMediator.h"
#include "src/services/ServicesRuntime.h"
#include "src/services/WebApiProxy.h"
#include "tests/src/shared/SharedFixture.h"
#include "tests/support/NotificationRecorder.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace MenuTest {

// The shared fixture with the built-in "MainMenu" template at hand.
class MainMenuTemplateFixture : public SharedTest::SharedFixture {
protected:
    // A copy of the template under a fresh UI root; null when it cannot be loaded.
    Engine::GameObject* InstantiateMainMenu()
    {
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/MainMenu");
        return original ? Engine::Instantiate(original, ui->GetTransform()) : nullptr;
    }
};

// The menu's mediator over its built-in view, with the consumer app's state
// proxy, the web proxy and the countries of the test's publications; the
// services' layer forgets the signed-in account after each test.
class MainMenuMediatorFixture : public SharedTest::SharedFixture {
protected:
    MainMenuMediatorFixture() : SharedFixture(&ServicesRuntime::AddLayers) {}

    void TearDown() override
    {
        recorder.reset();
        SharedFixture::TearDown();
    }

    // After the test's texts and catalogue: the proxies, the settings with
    // aPublications ("GB|en-GB" the current country) and the mediator with
    // its view, then a recorder of what follows.
    void StartMediator(LocalizationProxy& aTexts, const nlohmann::json& aPublications)
    {
        states = std::make_shared<Bikeloft::ApplicationStateProxy>();
        facade->RegisterProxy(states);
        facade->RegisterCommand<SetMenuStateCommand>(BikeloftNotes::REQUEST_MENU_STATE_CHANGE);
        web = WebApiProxy::Instance();
        facade->RegisterProxy(web);
        settings = std::make_shared<Bikeloft::SettingsProxy>();
        facade->RegisterProxy(settings);
        settings->SetSettingsData(nlohmann::json{{"publications", aPublications}}.dump());
        aTexts.SetCurrentCountryID("GB|en-GB");
        mediator = std::make_shared<Bikeloft::MainMenuMediator>();
        facade->RegisterMediator(mediator);
        facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
        Step();
        ASSERT_TRUE(mediator->GetMenu());
        recorder.emplace(*facade);
    }

    std::shared_ptr<Bikeloft::ApplicationStateProxy> states;
    std::shared_ptr<WebApiProxy> web;
    std::shared_ptr<Bikeloft::SettingsProxy> settings;
    std::shared_ptr<Bikeloft::MainMenuMediator> mediator;
    std::optional<NotificationRecorder> recorder;
};

} // namespace MenuTest
