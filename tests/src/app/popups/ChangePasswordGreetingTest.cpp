/*
 * Checks what closing the change-password popup does for an account on its first login: it fetches
 * the account's saved configurations and may send a welcome note for one of them. The fixture
 * signs in against one local stub and saves configurations on a second one, whose clock the test
 * sets so that each save gets a chosen date. A test stores its configurations, starts a recorder,
 * then opens and closes the popup through the UI and compares the recorded notes.
 */
#include "platform/content/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"
#include "src/shell/model/ViewNotes.h"
#include "src/app/popups/ChangePasswordMediator.h"
#include "src/startup/ComponentTypes.h"
#include "tests/src/services/auth/AuthTestSupport.h"
#include "tools/servicestub/ServiceStub.h"
#include "tests/support/SourceContent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using Bikeloft::ChangePasswordMediator;

// Gives midnight UTC of a calendar day in seconds since 1970; Seconds(2020, 5, 1) is 1588291200.
std::int64_t Seconds(int aYear, int aMonth, int aDay)
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::sys_days(std::chrono::year(aYear) / aMonth / aDay).time_since_epoch())
        .count();
}

// A signed-in temporary account, the service stand-in holding its
// configurations with the dates they were saved on, and the popup on the UI.
class ChangePasswordGreetingTest : public AuthTest::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        Engine::Screen::SetSize(800, 600);
        Testing::UseSourceContent();
        UI::UISystem::Install();
        ComponentTypes::RegisterAll();
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        ui->AddComponent<UI::RectTransform>();
        ui->AddComponent<UI::Canvas>();
        _driver = std::make_unique<UI::UiDriver>();

        ServiceStub::Options options;
        // The issuer is the address of the stub that signs the user in, because Store presents a
        // token from that sign-in to this service.
        options.Issuer = _stub.BaseUrl();
        // The clock reads the member on every call, so Store can move the service's date while it
        // runs. It captures the fixture, so the service must be stopped before the fixture is
        // gone.
        options.Clock = [this] { return _serviceNow; };
        ASSERT_TRUE(_service.Start(0, options));
        auto model = AddVintaroModel();
        model->ModelDetails->ProductName = "Vintaro 900";

        SignIn();
        ASSERT_TRUE(Account().IsUerLoggedIn());
        // The address is set on the proxy before the popup is ever opened, since closing the popup
        // starts the fetch from it.
        _proxy->bikeConfigurationUrl = _service.ConfigurationsUrl();
        ASSERT_TRUE(Profile()->UserSettings);
        // The tests check whether this flag is cleared or kept, which would mean nothing if it did
        // not start as true.
        ASSERT_TRUE(Profile()->UserSettings->FirstLogin);
        _mediator = std::make_shared<ChangePasswordMediator>();
        _facade->RegisterMediator(_mediator);
    }

    void TearDown() override
    {
        _driver.reset();
        _service.Stop();
        SessionTest::TearDown();
    }

    // Saved on the service as if on that day; its server id.
    std::int64_t Store(Json aDocument, std::int64_t aOn)
    {
        // The date is set before the request, and the request blocks until it is answered, so the
        // document is saved under this date.
        _serviceNow = aOn;
        auto request = Net::WebRequest::Post(_service.ConfigurationsUrl(), aDocument.dump(), "application/json");
        request->SetRequestHeader("Authorization", "Bearer " + Account().GetIdToken());
        request->SetTimeout(std::chrono::seconds(10));
        request->SendBlocking();
        // The service returns to the present, so that later requests do not run under the date of
        // the last save.
        _serviceNow =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // A reply that is not JSON becomes a discarded value, not an exception, and ends as -1
        // like an object without an id.
        const Json reply = Json::parse(request->GetText(), nullptr, false);
        return reply.is_object() ? reply.value("id", std::int64_t{-1}) : -1;
    }

    // Opens the popup, taps close and waits for the fetch to end.
    void OpenAndClose(NotificationRecorder& recorder)
    {
        _facade->SendNotification(Bikeloft::ViewNotes::SHOW_CHANGE_PASSWORD_POPUP);
        UI::UiDriver::StepSeconds(0.5);
        EXPECT_TRUE(_driver->Click("UI/ChangePasswordView/Panel/close")) << _driver->GetLastError();
        // The result of the wait is not checked here. After a timeout the caller's comparison of
        // the LoadingFinish lines fails instead.
        StepUntil([&recorder] { return recorder.Count("CoreNotes.LoadingFinish") > 0; }, std::chrono::seconds(20));
    }

    ServiceStub _service;
    std::int64_t _serviceNow = 0;
    std::unique_ptr<UI::UiDriver> _driver;
    std::shared_ptr<ChangePasswordMediator> _mediator;
};

TEST_F(ChangePasswordGreetingTest, ClosingGreetsWithTheEarliestDealerConfigurationAndClearsFirstLogin)
{
    // The dealer entry from 2020 must win. It is neither the first one saved nor the oldest of
    // all: the 2019 entry is older but has no dealer.
    Store({{"model", "VN1"}, {"dealer", {{"name", "Moto Centre"}}}}, Seconds(2021, 3, 1));
    const std::int64_t earliest = Store({{"model", "VN1"}, {"dealer", {{"name", "Moto Centre"}}}}, Seconds(2020, 5, 1));
    Store({{"model", "VN1"}}, Seconds(2019, 1, 1));
    ASSERT_GT(earliest, 0);

    NotificationRecorder recorder(*_facade);
    OpenAndClose(recorder);
    EXPECT_EQ(recorder.GetLines("CoreNotes.LoadingFinish"),
              std::vector<std::string>{"CoreNotes.LoadingFinish|GetBikeConfigurations"})
        << recorder.Dump();
    EXPECT_EQ(recorder.GetLines("ViewNotes.ShowNewTemporaryUserWelcomeMessage"),
              std::vector<std::string>{"ViewNotes.ShowNewTemporaryUserWelcomeMessage|" + std::to_string(earliest) +
                                       ";Vintaro 900"});
    EXPECT_FALSE(Profile()->UserSettings->FirstLogin);
    // The default is true, so a missing key fails the check just as an unchanged value does.
    EXPECT_EQ(ReadJson(_data / "settings.json").value("firstLogin", true), false);
    EXPECT_EQ(_service.GetRequestCount("GET", "/api/bikeconfigurations"), 1);
}

TEST_F(ChangePasswordGreetingTest, AListWithoutDealerEntriesOrAFailedFetchOnlyClosesTheIndicator)
{
    Store({{"model", "VN1"}}, Seconds(2020, 5, 1));
    // The second round reuses the stored document and only makes the path fail. It can start from
    // the same state because the first round must leave FirstLogin set.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "500" : "no dealer entry");
        if (failing) {
            _service.FailPath("/api/bikeconfigurations", ServiceStub::FailMode::ServerError);
        }
        NotificationRecorder recorder(*_facade);
        OpenAndClose(recorder);
        EXPECT_EQ(recorder.GetLines("CoreNotes.LoadingFinish"),
                  std::vector<std::string>{"CoreNotes.LoadingFinish|GetBikeConfigurations"})
            << recorder.Dump();
        EXPECT_EQ(recorder.Count("ViewNotes.ShowNewTemporaryUserWelcomeMessage"), 0);
        EXPECT_TRUE(Profile()->UserSettings->FirstLogin);
    }
}

} // namespace
