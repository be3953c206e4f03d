/*
 * Checks that NotificationRecorder writes down the sends of one facade, either all of them or only
 * the names it is given. Recorders work from construction to destruction, so the tests use scopes
 * and reset to control when they stop.
 */
#include "tests/support/NotificationRecorder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kKey = "NotificationRecorderTest";

class Echo : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNote) override { SendNotification("Echoed", aNote.GetBody()); }
};

TEST(NotificationRecorderTest, RecordsEverySendOrOnlyTheNamesItListens)
{
    Mvc::Facade& facade = *Mvc::Facade::GetInstance(kKey);
    facade.RegisterCommand<Echo>("Ping");
    {
        NotificationRecorder all(facade);
        NotificationRecorder some(facade, {"Echoed"});
        // The Echo command answers "Ping" with "Echoed" and passes the body on, so one send gives
        // two lines.
        facade.SendNotification("Ping", 4);
        facade.SendNotification("Other");
        EXPECT_EQ(all.GetLines(), (std::vector<std::string>{"Ping|4", "Echoed|4", "Other|"}));
        EXPECT_EQ(some.GetLines(), std::vector<std::string>{"Echoed|4"});
        EXPECT_EQ(all.Count("Echoed"), 1);
        EXPECT_EQ(all.GetLines("Ping"), std::vector<std::string>{"Ping|4"});
    }
    // The scope's end must have unregistered both recorders.
    EXPECT_EQ(facade.RetrieveMediator("NotificationRecorder#1"), nullptr);
    NotificationRecorder later(facade);
    facade.SendNotification("Other");
    EXPECT_EQ(later.GetLines(), std::vector<std::string>{"Other|"});
    Mvc::Facade::RemoveCore(kKey);
}

TEST(NotificationRecorderTest, OutlivingItsFacadeIsHarmless)
{
    auto recorder =
        std::make_unique<NotificationRecorder>(*Mvc::Facade::GetInstance(kKey), std::vector<std::string>{"A"});
    Mvc::Facade::RemoveCore(kKey);
    Mvc::Facade::GetInstance(kKey)->SendNotification("A");
    EXPECT_TRUE(recorder->GetLines().empty());
    // The recorder is destroyed while a different facade holds the same key, which it must cope
    // with.
    recorder.reset();
    Mvc::Facade::RemoveCore(kKey);
}

} // namespace
