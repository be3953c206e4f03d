/*
 * Runs the started consumer app through its first-start check, migration notice and rating prompt
 * by sending the notifications that trigger them. Each test puts the settings or catalogue into a
 * known state, sends a notification and reads the outcome from the recorder, the live settings,
 * the stored settings.json or the list of opened addresses. The steps inside a test build on each
 * other, because settings stay as the previous step left them.
 */
#include "tests/src/app/ConsumerAppFixture.h"

#include "src/startup/ComponentTypes.h"

#include "src/shell/components/MigrationBehavior.h"
#include "src/shell/model/ViewNotes.h"
#include "src/app/onboarding/InAppRatingCommand.h"
#include "src/app/onboarding/MigrationMediator.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/utilities/system/UrlOpener.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/os/Files.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

using Bikeloft::ViewNotes;

namespace {

// The app held before "Home": the first-start check, the rating prompt and
// the migration notice are driven by their notifications.
class FirstStartTest : public ConsumerAppFixture {
protected:
    void SetUp() override
    {
        ConsumerAppFixture::SetUp();
        ComponentTypes::RegisterAll();
        StartApp();
        HoldLoadingSteps(true);
        // Stands in for the system's launcher: an address is noted in opened and reported as
        // launched, so a test can compare exactly what would have been opened.
        UrlOpener::SetLauncher([this](const std::string& aUrl) {
            opened.push_back(aUrl);
            return true;
        });
    }
    void TearDown() override
    {
        // The launcher holds a pointer to this fixture, so it has to go before the fixture does;
        // left in place, a later Open would write into a destroyed object.
        UrlOpener::SetLauncher(nullptr);
        ConsumerAppFixture::TearDown();
    }

    UserProfileProxy& Profile() { return *facade->Retrieve<UserProfileProxy>(); }
    UserSettingsVO& Settings() { return *Profile().UserSettings; }
    WebApiProxy& Web() { return *facade->Retrieve<WebApiProxy>(); }
    // Reads the file again on each call, so it proves what was saved and not just what is in
    // memory. Without a file it yields an empty object, and value() then returns the caller's
    // default.
    nlohmann::json Stored()
    {
        return nlohmann::json::parse(Os::ReadFile(_dataFolder / "settings.json").value_or("{}"));
    }

    // Which overlay the check asks for: "migration", "onboarding" or "".
    std::string Check()
    {
        // Overlays requested by an earlier check would otherwise still be in the recorder. No
        // frame is stepped after the send, so the check has to answer while the notification is
        // being delivered.
        recorder->Clear();
        facade->SendNotification(BikeloftNotes::REQUEST_CHECK_FIRST_START);
        const bool migration = recorder->Has(ViewNotes::SHOW_MIGRATION_POPUP);
        const bool onboarding = recorder->Has(ViewNotes::SHOW_ONBOARDING_OVERLAY);
        EXPECT_FALSE(migration && onboarding);
        return migration ? "migration" : onboarding ? "onboarding" : "";
    }

    std::vector<std::string> opened;
};

// The rows form one history and depend on their order. Rule 7 is closed in the second row, so the
// same id gives the onboarding in the third; rule 9 is new, so the notice comes back although the
// rule before it had been closed.
TEST_F(FirstStartTest, TheMigrationRuleOfEachStartDecidesBetweenTheNoticeAndTheOnboarding)
{
    ASSERT_TRUE(Profile().UserSettings);
    using Rule = WebApiProxy::MigrationDataVO;
    struct Start {
        const char* what;
        std::optional<Rule> rule; // none: this start's document held no migration list (offline)
        bool closeNotice;         // the user closes the notice this start
        bool firstStartupAfter;
        std::string expected;
    };
    // The fields are filled by position, so the order here must follow the struct's members.
    const Rule first{7, true, true, false, "Moved", "Get it", "https://store.example/new", ""};
    Rule blocking = first;
    blocking.id = 8;
    blocking.blocking = true;
    Rule next = first;
    next.id = 9;
    next.googleplayurl = "";
    const Rule disabled{0, true, false, false, "", "", "", ""};
    const Start starts[] = {
        {"no rule yet: the onboarding", std::nullopt, false, true, "onboarding"},
        {"a rule is due: the notice, no onboarding", first, true, true, "migration"},
        {"the same id, closed: the onboarding", first, false, true, "onboarding"},
        {"offline with the stored closed rule", std::nullopt, false, true, "onboarding"},
        {"blocking: the notice although closed", blocking, true, true, "migration"},
        {"offline, blocking stored: the notice", std::nullopt, false, true, "migration"},
        {"a new id reopens", next, false, true, "migration"},
        {"offline, the new notice still open", std::nullopt, false, false, "migration"},
        {"no rule for this version: nothing due", disabled, false, false, ""},
    };
    for (const Start& start : starts) {
        // An offline row puts an empty rule in place of the previous row's, so the answer can come
        // only from what the settings kept.
        Web().MigrationData = start.rule.value_or(Rule{});
        EXPECT_EQ(Check(), start.expected) << start.what;
        // Closing happens after the check and so counts from the next row on. After the blocking
        // rule it must have no effect: the offline row that follows still expects the notice.
        if (start.closeNotice) {
            Settings().MigrationClosed = true;
        }
        // Decides whether the next row is still a first start. The row before the last sets false,
        // which is why the last one, with no rule due, expects neither overlay.
        Settings().FirstStartup = start.firstStartupAfter;
    }
    EXPECT_FALSE(Settings().MigrationEnabled);
    EXPECT_FALSE(Settings().MigrationClosed);
    // A rule without an address keeps the one stored before.
    EXPECT_EQ(Settings().MigrationAppUrl, "https://store.example/new");
    // The closing rule with id 0 must not replace the stored id 9. The default of 0 makes a
    // missing key fail here too.
    EXPECT_EQ(Stored().value("migrationID", 0), 9);
}

// Two separate rules are crossed: the store button depends on the address starting with https, the
// close button on the rule not being blocking.
TEST_F(FirstStartTest, TheNoticeShowsTheRulesTextsAndItsStoreButtonOnlyForAnHttpsAddress)
{
    struct Case {
        const char* url;
        bool blocking;
        bool store;
        bool close;
    };
    const Case cases[] = {
        {"https://store.example/new", false, true, true},
        {"https://store.example/new", true, true, false},
        {"http://store.example/new", false, false, true},
        {"", false, false, true},
    };
    auto* mediator = facade->RetrieveMediator<Bikeloft::MigrationMediator>(Bikeloft::MigrationMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    for (const Case& c : cases) {
        Settings().MigrationEnabled = true;
        Settings().MigrationBlocking = c.blocking;
        // The previous case ended by closing the notice. Without this reset the later check of the
        // flag would pass even if closing did nothing.
        Settings().MigrationClosed = false;
        Settings().MigratioTitle = "Moved";
        Settings().MigrationAppUrl = c.url;
        facade->SendNotification(ViewNotes::SHOW_MIGRATION_POPUP);
        Step(2);
        Bikeloft::MigrationBehavior* view = mediator->GetView();
        ASSERT_NE(view, nullptr) << c.url;
        EXPECT_EQ(view->PlayStoreButton->GetGameObject()->IsActiveInHierarchy(), c.store) << c.url;
        EXPECT_EQ(view->CloseButton->GetGameObject()->IsActiveInHierarchy(), c.close) << c.url;
        EXPECT_FALSE(view->AppStoreButton->GetGameObject()->IsActiveInHierarchy());
        EXPECT_EQ(view->Title->GetText(), "Moved");
        opened.clear();
        // Calls the handler directly, whether or not the button is visible. For the http and the
        // empty address it must therefore refuse by itself, and opened stays empty.
        mediator->OnStoreClick();
        EXPECT_EQ(opened, c.store ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        EXPECT_TRUE(mediator->GetView()) << "the store button leaves the notice open";
        mediator->OnCloseClick();
        EXPECT_TRUE(Settings().MigrationClosed);
        EXPECT_TRUE(Stored().value("migrationClosed", false));
        // The notice may take some frames to go. Waiting for it keeps the next case from examining
        // the old view; the mediator is asked each time because the view pointer may no longer be
        // valid.
        ASSERT_TRUE(StepUntil([mediator] { return mediator->GetView() == nullptr; }, 200)) << c.url;
    }
}

TEST_F(FirstStartTest, TheRatingPromptShowsOncePerInstallationAndItsYesOpensTheStorePage)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // The platform is a global setting. A destructor puts it back even when a failed ASSERT leaves
    // the test early.
    struct RestorePlatform {
        ~RestorePlatform() { Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer); }
    } restore;
    for (int request = 1; request <= 3; ++request) {
        recorder->Clear();
        facade->SendNotification(BikeloftNotes::RATE_APP);
        EXPECT_EQ(Settings().InAppRatingRequests, request);
        EXPECT_EQ(Stored().value("InAppRatingRequests", 0), request);
        const auto boxes = recorder->GetNotifications();
        const auto box = std::find_if(boxes.begin(), boxes.end(), [](const Mvc::Notification& aNote) {
            return aNote.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX;
        });
        // The count rises to 1, 2 and 3 and is saved each time, but only the first request may
        // bring a box. Later rounds stop below, since the end iterator must not be dereferenced.
        ASSERT_EQ(box != boxes.end(), request == 1) << request;
        if (box == boxes.end()) {
            continue;
        }
        const auto params = box->GetBody().Record<MessageBoxParams>();
        EXPECT_EQ(params->Mode, MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO);
        ASSERT_TRUE(params->ResultNotification);
        EXPECT_EQ(params->ResultNotification->at(MessageBoxBehavior::RESULT_YES).Name, "Bikeloft.RateOpenGooglePlay");
        // No entry for "no" means that this answer sends nothing.
        EXPECT_EQ(params->ResultNotification->count(MessageBoxBehavior::RESULT_NO), 0u);
    }
    facade->SendNotification(BikeloftNotes::RATE_OPEN_GOOGLE_PLAY);
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.korvani.bikeloft"});

    // Settings that are no plain host and id open nothing.
    ProductDataProxy& catalogue = *facade->Retrieve<ProductDataProxy>();
    for (auto [host, id] : {std::pair{"evil.example/x?", "a"}, std::pair{"", "a"}, std::pair{"play.example", ""}}) {
        catalogue.Store = {host, id};
        EXPECT_EQ(Bikeloft::InAppRatingCommand::StorePageUrl(&catalogue), "") << host;
    }
    // Space and ampersand must be escaped: a bare "&" would end the id after "a b" and start
    // another parameter.
    catalogue.Store = {"play.example", "a b&c"};
    EXPECT_EQ(Bikeloft::InAppRatingCommand::StorePageUrl(&catalogue),
              "https://play.example/store/apps/details?id=a%20b%26c");
}

// A desktop has no Google Play app: the first milestone is counted as
// anywhere, but no prompt offers a store that is not there.
TEST_F(FirstStartTest, OnTheDesktopTheRatingRequestIsCountedWithoutAPrompt)
{
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::RATE_APP);
    EXPECT_EQ(Settings().InAppRatingRequests, 1);
    for (const Mvc::Notification& note : recorder->GetNotifications()) {
        EXPECT_NE(note.GetName(), MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    }
}

} // namespace
