/*
 * Checks how ApplicationStateProxy changes the application and menu state and what it tells others
 * about it. The fixture registers a proxy with the facade and collects three traces of each
 * change: gesture resets, log lines and sent notifications. The tests call the proxy, or send the
 * menu command's notification, and compare these traces with the state the proxy then reports.
 * Notifications are handled before the sending call returns, so no frame has to be stepped in
 * between.
 */
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/SetMenuStateCommand.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/ServicesRuntime.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"

#include "platform/input/GestureRecognizer.h"
#include "platform/input/GestureSystem.h"
#include "platform/mvc/Mediator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Bikeloft::ApplicationStateProxy;
using Bikeloft::AppStateVO;

namespace {

// Counts the resets the gesture system hands it.
class CountingGesture : public Input::GestureRecognizer {
public:
    // Stays 0 through the set-up, so the tests compare it with absolute counts.
    int Resets = 0;

protected:
    void OnProcess(const std::vector<Input::Touch>&) override {}
    void OnReset() override { ++Resets; }
};

// Runs a callback for each state announcement, as a view mediator would.
class StateListener : public Mvc::Mediator {
public:
    StateListener(std::string aName, std::function<void(const std::shared_ptr<AppStateVO>&)> aOnState)
        : Mvc::Mediator(std::move(aName)), _onState(std::move(aOnState))
    {}

protected:
    void RegisterHandlers(Handlers& aHandlers) override
    {
        aHandlers.On(BikeloftNotes::APPLICATION_STATE_UPDATED,
                     [this](const std::shared_ptr<AppStateVO>& aState) { _onState(aState); });
    }

private:
    std::function<void(const std::shared_ptr<AppStateVO>&)> _onState;
};

class ApplicationStateProxyTest : public Engine::Testing::RuntimeTest {
protected:
    ApplicationStateProxyTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        // The proxy has to be registered before it can be retrieved, and the recorder starts last,
        // so it holds just what the test itself causes.
        facade = ApplicationFacade::GetInstance();
        facade->RegisterProxy(std::make_shared<ApplicationStateProxy>());
        proxy = facade->Retrieve<ApplicationStateProxy>();
        Input::GestureSystem::Instance().AddGesture(&gesture);
        AppLogger::SetLogCallback([this](const std::string& aText) { logs.push_back(aText); });
        recorder.emplace(*facade);
    }

    void TearDown() override
    {
        // The recorder refers to the facade and goes before the base fixture is torn down. The
        // gesture system was given the address of a fixture member, so that is taken out before
        // the fixture dies.
        recorder.reset();
        Input::GestureSystem::Instance().RemoveGesture(&gesture);
        RuntimeTest::TearDown();
    }

    // Leaving out the sub state gives "default": State("Home") reads Home:default.
    static std::shared_ptr<AppStateVO> State(const std::string& aState, const std::string& aSub = "default")
    {
        return std::make_shared<AppStateVO>(aState, aSub);
    }

    ApplicationFacade* facade = nullptr;
    // Borrowed: the facade holds the owning pointer, so this one must not be used once the proxy
    // is removed, as the last test does.
    ApplicationStateProxy* proxy = nullptr;
    CountingGesture gesture;
    std::vector<std::string> logs;
    std::optional<NotificationRecorder> recorder;
};

TEST_F(ApplicationStateProxyTest, StartsInInitWithTheMenuClosed)
{
    EXPECT_EQ(proxy->GetState()->ToString(), "Init:default");
    EXPECT_EQ(proxy->GetMenuState(), MenuState::Close);
    EXPECT_FALSE(proxy->GetApplicationStarted());
    EXPECT_FALSE(proxy->GetOneModelMode());
}

TEST_F(ApplicationStateProxyTest, RepeatedRequestIsAnnouncedOnceButResetsTheGesturesEachTime)
{
    proxy->SetState(State("Home", "CityOverview"));
    proxy->SetState(State("Home", "CityOverview"));

    EXPECT_EQ(recorder->GetLines(BikeloftNotes::APPLICATION_STATE_UPDATED),
              (std::vector<std::string>{"Bikeloft.ApplicationStateUpdated|Home:CityOverview"}));
    // The second request changes nothing, so it is neither logged nor announced, yet it resets the
    // gestures: two calls, two resets, one line.
    EXPECT_EQ(gesture.Resets, 2);
    EXPECT_EQ(logs, (std::vector<std::string>{"ApplicationStateProxy::SetState -> Home:CityOverview"}));
    // A reset leaves the gesture registered.
    EXPECT_EQ(Input::GestureSystem::Instance().GetGestures().size(), 1u);
}

TEST_F(ApplicationStateProxyTest, HistoryIsOneStepDeep)
{
    proxy->SetState(State("BikeSelect"));
    proxy->SetState(State("Configurator"));
    proxy->SetState(State("Configurator", "PartConfigurator"));

    // After three changes the current record points to Configurator:default, and the link from
    // there to BikeSelect has been cut. Without the cut each change would lengthen the chain and
    // keep old records alive.
    const auto& previous = proxy->GetState()->PreviousState;
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->ToString(), "Configurator:default");
    EXPECT_FALSE(previous->PreviousState);
}

TEST_F(ApplicationStateProxyTest, TheSentRecordBecomesCurrentSoEditingItEditsTheState)
{
    auto kept = State("BikeSelect");
    proxy->SetState(kept);
    // Compares the pointers, not the texts: the proxy keeps the very record it was given.
    EXPECT_EQ(proxy->GetState(), kept);

    // Sent again unchanged: ignored.
    proxy->SetState(kept);
    EXPECT_EQ(recorder->Count(BikeloftNotes::APPLICATION_STATE_UPDATED), 1);

    // Written through the test's own pointer, without a call to SetState; the proxy shows the new
    // text because both share the record.
    kept->SubState = "BikeFilter";
    EXPECT_EQ(proxy->GetState()->ToString(), "BikeSelect:BikeFilter");
}

TEST_F(ApplicationStateProxyTest, StateComparisonIsExactOnBothStrings)
{
    struct Case {
        const char* state;
        const char* sub;
        bool changed;
    };
    // Case, a trailing blank and an empty sub state each count as a change; an empty sub state is
    // not taken for "default".
    for (const Case& c : {Case{"Init", "default", false}, Case{"init", "default", true}, Case{"Init", "Default", true},
                          Case{"Init", "", true}, Case{"Init ", "default", true}}) {
        EXPECT_EQ(proxy->IsStateChanged(AppStateVO(c.state, c.sub)), c.changed) << c.state << ":" << c.sub;
    }
}

TEST_F(ApplicationStateProxyTest, HandlersOfStartReadNotStartedAndSoDoesWhatTheyTrigger)
{
    std::vector<std::string> seen;
    facade->RegisterMediator(
        std::make_shared<StateListener>("Listener", [this, &seen](const std::shared_ptr<AppStateVO>& aState) {
            // The flag is read while the announcement is still being delivered. SetState raises it
            // after the handlers of Start have returned, so the Home request nested in the handler
            // runs to its end with the flag still false.
            seen.push_back(aState->State + (proxy->GetApplicationStarted() ? " started" : " not started"));
            if (aState->State == "Start") {
                proxy->SetState(State("Home"));
            }
        }));

    proxy->SetState(State("Start"));

    EXPECT_EQ(seen, (std::vector<std::string>{"Start not started", "Home not started"}));
    // Raised by the time the outer SetState returns, so the next announcement, BikeSelect, is the
    // first to read started.
    EXPECT_TRUE(proxy->GetApplicationStarted());
    proxy->SetState(State("BikeSelect"));
    EXPECT_EQ(seen.back(), "BikeSelect started");
}

TEST_F(ApplicationStateProxyTest, MenuStateChangesAreLoggedByNameAndAnnouncedBoxed)
{
    // Asking for the menu state that already holds leaves no trace, not even the gesture reset
    // that a repeated SetState causes.
    proxy->SetMenuState(MenuState::Close);
    EXPECT_TRUE(logs.empty());
    EXPECT_EQ(gesture.Resets, 0);
    EXPECT_FALSE(recorder->Has(BikeloftNotes::MENU_STATE_UPDATED));

    proxy->SetMenuState(MenuState::Open);
    // The log names the old state, then the new one.
    EXPECT_EQ(logs, (std::vector<std::string>{"ApplicationStateProxy::SetMenuState -> Close:Open"}));
    EXPECT_EQ(gesture.Resets, 1);
    ASSERT_EQ(recorder->Count(BikeloftNotes::MENU_STATE_UPDATED), 1);
    const auto* body = recorder->GetNotifications().back().GetBody().As<MenuState>();
    ASSERT_TRUE(body);
    // Open has the value 0, so a handler must test whether the body is there, not whether its
    // value is nonzero.
    EXPECT_EQ(static_cast<int>(*body), 0);
}

TEST_F(ApplicationStateProxyTest, MenuCommandActsOnItsOwnNameOnlyAndWithoutAProxyDoesNothing)
{
    // The same command is registered under two names to show that it looks at the notification's
    // name itself: under the second name it runs but leaves the menu closed.
    facade->RegisterCommand<SetMenuStateCommand>(BikeloftNotes::REQUEST_MENU_STATE_CHANGE);
    facade->RegisterCommand<SetMenuStateCommand>("Bikeloft.SomeOtherName");

    facade->SendNotification("Bikeloft.SomeOtherName", Mvc::Body(MenuState::OpenSettings));
    EXPECT_EQ(proxy->GetMenuState(), MenuState::Close);
    facade->SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::OpenSettings);
    EXPECT_EQ(proxy->GetMenuState(), MenuState::OpenSettings);

    facade->RemoveProxy(ApplicationStateProxy::NAME);
    facade->SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Open);
    // Still the one announcement from OpenSettings; the request sent after the proxy was removed
    // adds none.
    EXPECT_EQ(recorder->Count(BikeloftNotes::MENU_STATE_UPDATED), 1);
}

} // namespace
