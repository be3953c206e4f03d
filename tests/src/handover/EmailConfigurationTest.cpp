#include "tests/src/handover/HandoverTestSupport.h"

#include "src/shell/model/ViewNotes.h"
#include "src/handover/EmailConfigurationMediator.h"
#include "src/handover/EmailConfigurationSuccessParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/StoreFailedApiParams.h"
#include "src/services/StoreFailedApiRequestCommand.h"

namespace GarageTest {
namespace {

using Bikeloft::EmailConfigurationMediator;
using Error = APIService::DOWNLOAD_ERROR_TYPE;
using Form = EmailConfigurationBehavior::FormData;

TEST(EmailConfigurationChecksTest, EachFieldHasItsOwnResult)
{
    using Results = EmailConfigurationMediator::Results;
    struct Case {
        const char* First;
        const char* Last;
        const char* Address;
        bool Terms;
        // One number per argument, in the same order: 0 is fine, 1 is empty, 2 is an address of
        // the wrong form and 3 is terms not accepted.
        Results Expected;
    };
    for (const Case& c : {
             // The rows also fix the less obvious limits: an address needs an ending after the
             // domain, ".motor" is refused where ".org" passes, an IP address is accepted as the
             // domain, and a first name of one blank counts as filled in.
             Case{"", "", "", false, {1, 1, 1, 3}},
             Case{"Ada", "Rider", "ada@example.org", true, {0, 0, 0, 0}},
             Case{"Ada", "", "ada@example", true, {0, 1, 2, 0}},
             Case{"Ada", "Rider", "ada@192.168.1.20", true, {0, 0, 0, 0}},
             Case{"Ada", "Rider", "ada@example.motor", true, {0, 0, 2, 0}},
             Case{" ", "Rider", "ada@example.org", false, {0, 0, 0, 3}},
         }) {
        EXPECT_EQ(EmailConfigurationMediator::ValidateData(c.First, c.Last, c.Address, c.Terms), c.Expected)
            << c.Address;
    }
}

TEST(EmailConfigurationChecksTest, OnlyRequest200IsSuccess)
{
    struct Case {
        const char* Reply;
        Error Type;
        // Optional, so that a reply without the flag can be told from one that says false.
        std::optional<bool> Temporary;
        const char* Message;
    };
    // The code counts as success both as the number 200 and as the text "200". Anything else is a
    // server error: another code, a missing one, "2OO" with two letters O, or a page that is not
    // JSON. The message is kept if the reply has one, even when the code is missing.
    for (const Case& c : {
             Case{R"({"request": 200, "isTemporary": true})", Error::SUCCESS, true, ""},
             Case{R"({"request": "200"})", Error::SUCCESS, std::nullopt, ""},
             Case{R"({"request": 404, "message": "Configuration not found"})", Error::SERVER_ERROR, std::nullopt,
                  "Configuration not found"},
             Case{R"({"message": "no request"})", Error::SERVER_ERROR, std::nullopt, "no request"},
             Case{R"({"request": "2OO"})", Error::SERVER_ERROR, std::nullopt, ""},
             Case{"<html>", Error::SERVER_ERROR, std::nullopt, ""},
         }) {
        const EmailConfigurationMediator::Reply reply = EmailConfigurationMediator::ReadReply(c.Reply);
        EXPECT_EQ(reply.ErrorType, c.Type) << c.Reply;
        EXPECT_EQ(reply.IsTemporaryAccount, c.Temporary) << c.Reply;
        EXPECT_EQ(reply.Message, c.Message) << c.Reply;
    }
}

// The mediator on the services' proxies, signed in as the demo dealer,
// against the configuration service's stand-in that knows the identity
// provider's accounts; the offline queue's command is the app's.
class EmailConfigurationTest : public HandoverTest {
protected:
    void SetUp() override
    {
        HandoverTest::SetUp();
        _email = std::make_shared<EmailConfigurationMediator>();
        _facade->RegisterMediator(_email);
        _facade->RegisterCommand<StoreFailedApiRequestCommand>(ServiceNotes::STORE_FAILED_API_REQUEST);
        // The lock is there because log lines may arrive from another thread while a test reads
        // them. The callback is set before the sign-in, so that step's lines are collected as
        // well.
        AppLogger::SetLogCallback([this](const std::string& aText) {
            std::lock_guard lock(_logMutex);
            _log += aText + "\n";
        });
        SignIn(DEALER);
    }

    void TearDown() override
    {
        // The callback captures this fixture, so it is removed before the members it writes to are
        // destroyed.
        AppLogger::SetLogCallback(nullptr);
        _facade->RemoveMediator(EmailConfigurationMediator::NAME);
        _email.reset();
        HandoverTest::TearDown();
    }

    // The dealer's configuration on screen, held by the service when aSaved.
    std::shared_ptr<ModelConfigVO> OnScreen(bool aSaved, bool aFromCustomer = false)
    {
        auto config = NewConfig();
        config->IsSaved = aSaved;
        if (aSaved) {
            // The service gets the configuration as the app itself would write it and assigns the
            // id, which is then read back. The id on screen is thus one the service knows.
            Json document = Json::parse(UserProfileProxy::ModelConfigToJSON(config, false));
            std::string error;
            EXPECT_TRUE(Service().Seed(Json{{"0055000000DEAL01", Json::array({document})}}, error)) << error;
            config->Id = Service().GetConfigurations("0055000000DEAL01").back()["id"];
        } else {
            // An id of 0 goes with a configuration that was not saved; it turns up again in the
            // queued error message.
            config->Id = 0;
        }
        if (aFromCustomer) {
            // The flag and the user record together make this a customer's configuration, which is
            // what a send-back needs to find its recipient.
            config->IsUserConfig = true;
            config->UserInfo = {7, "", "Ria", "O'Neill", "rider@bikeloft.test"};
        }
        _facade->Retrieve<ConfiguratorProxy>()->SetCurrentConfig(config);
        return config;
    }

    // Steps until the result popup was asked for; its record.
    std::shared_ptr<EmailConfigurationSuccessParams> Result()
    {
        // Gives up after 70 seconds. The search below then finds nothing and returns null, which
        // the callers assert on.
        StepUntil([&] { return _notes->Has("ViewNotes.ShowEmailConfigurationSuccessPopup"); },
                  std::chrono::seconds(70));
        // Two more frames give notes sent right after the popup request a chance to be recorded
        // before the test looks for them.
        Frames(2);
        for (const auto& note : _notes->GetNotifications()) {
            if (note.GetName() == "ViewNotes.ShowEmailConfigurationSuccessPopup") {
                return note.GetBody().Record<EmailConfigurationSuccessParams>();
            }
        }
        return nullptr;
    }

    // Returns the first queued request or null. It can't show a duplicate, so the test that cares
    // counts the notes as well.
    std::shared_ptr<StoreFailedApiParams> Queued() const
    {
        for (const auto& note : _notes->GetNotifications()) {
            if (note.GetName() == "Bikeloft.StoreFailedApiRequest") {
                return note.GetBody().Record<StoreFailedApiParams>();
            }
        }
        return nullptr;
    }

    // Counts transfer requests that reached the service, including those it answered with an
    // error.
    int Mails() { return Service().GetRequestCount("PUT", "/api/transfer"); }

    // Returns a copy made under the lock, so the caller can search it while logging goes on.
    std::string Log()
    {
        std::lock_guard lock(_logMutex);
        return _log;
    }

    std::shared_ptr<EmailConfigurationMediator> _email;
    std::mutex _logMutex;
    std::string _log;
};

TEST_F(EmailConfigurationTest, ANewAddressGetsATemporaryAccountAndTheCustomerStaysOutOfTheLog)
{
    const auto config = OnScreen(true);
    _email->SendEmailConfiguration(Form{"Ada", "Rider", "ada@example.org", true});
    const auto result = Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ErrorType, Error::SUCCESS);
    EXPECT_TRUE(result->IsTemporaryAccount);
    EXPECT_EQ(result->FirstName, "Ada");
    EXPECT_EQ(result->LastName, "Rider");
    EXPECT_FALSE(Queued());
    const Json mails = Service().GetMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["to"], "ada@example.org");
    EXPECT_EQ(mails[0]["bikeConfigurationId"], config->Id);
    // Comparing the whole list proves that the loading state was ended exactly once, and under
    // this request's name.
    EXPECT_EQ(_notes->GetLines("CoreNotes.LoadingFinish"),
              std::vector<std::string>{"CoreNotes.LoadingFinish|EmailConfiguration"});
    const std::string log = Log();
    // The log must name the configuration by its id, so the loop below does not pass merely
    // because nothing was logged.
    EXPECT_NE(log.find("E-mail configuration " + std::to_string(config->Id)), std::string::npos) << log;
    for (const char* secret : {"Ada", "Rider", "ada@example.org"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    }
}

TEST_F(EmailConfigurationTest, ASendBackGoesToTheCustomerAndWithoutOneTheFormOpens)
{
    OnScreen(true, true);
    _facade->SendNotification(Bikeloft::ViewNotes::SEND_EMAIL_CONFIGURATION_BACK);
    auto result = Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ErrorType, Error::SUCCESS);
    EXPECT_FALSE(result->IsTemporaryAccount) << "the customer has an account";
    const auto requests = Service().GetRequests();
    ASSERT_EQ(Mails(), 1);
    // Compares the whole object, so an extra field about the customer would fail as well. The
    // e-mail address travels as the username.
    EXPECT_EQ(Json::parse(requests.back().Body)["user"],
              (Json{{"username", "rider@bikeloft.test"}, {"firstName", "Ria"}, {"lastName", "O'Neill"}}));

    // A configuration of the dealer's own has no customer to send it back to.
    _notes->Clear();
    // The first half left one request behind, which would spoil the count of 0 expected below.
    Service().ResetRequests();
    OnScreen(true);
    _facade->SendNotification(Bikeloft::ViewNotes::SEND_EMAIL_CONFIGURATION_BACK);
    // No result popup comes in this case, so waiting for one would run into the time limit; a
    // fixed number of frames is stepped instead.
    Frames(10);
    EXPECT_EQ(Mails(), 0);
    EXPECT_FALSE(Queued());
    EXPECT_TRUE(_email->IsActive) << "the form is open";
}

TEST_F(EmailConfigurationTest, FailedAndUnsavedRequestsAreQueuedOnceWithTheirReason)
{
    struct Case {
        const char* Name;
        bool Saved;
        // Runs after the service and the address have been put back to normal and the
        // configuration is on screen, so each case starts from a working state and breaks one
        // thing.
        std::function<void()> Break;
        Error Expected;
        int Mails;
    };
    // The last column tells how far each request got: the server error is counted because it
    // reached the service, the closed port never gets there, and the unsaved configuration is
    // turned down before anything is sent.
    const Case cases[] = {
        {"server error", true, [this] { Service().FailPath("/api/transfer", ServiceStub::FailMode::ServerError); },
         Error::SERVER_ERROR, 1},
        {"closed port", true, [this] { _proxy->transferURL = "http://127.0.0.1:1/api/transfer"; }, Error::NO_CONNECTION,
         0},
        {"not saved", false, [] {}, Error::UNKNOWN_ERROR, 0},
    };
    for (const Case& c : cases) {
        // Without this, Result and Queued would find the notes of the case before, since both
        // return the first match.
        _notes->Clear();
        Service().ResetRequests();
        Service().ClearFailures();
        _proxy->transferURL = Service().BaseUrl() + "/api/transfer";
        const auto config = OnScreen(c.Saved, true);
        c.Break();
        _facade->SendNotification(Bikeloft::ViewNotes::SEND_EMAIL_CONFIGURATION_BACK);
        const auto result = Result();
        ASSERT_TRUE(result) << c.Name;
        EXPECT_EQ(result->ErrorType, c.Expected) << c.Name;
        EXPECT_EQ(Mails(), c.Mails) << c.Name;
        const auto queued = Queued();
        ASSERT_TRUE(queued) << c.Name;
        EXPECT_EQ(_notes->Count("Bikeloft.StoreFailedApiRequest"), 1) << c.Name;
        EXPECT_EQ(queued->Type, OfflineStorageProxy::OfflineStorageType::EMAIL_CONFIGURATION_BACK) << c.Name;
        EXPECT_EQ(queued->UserInfo.EmailAddress, "rider@bikeloft.test") << c.Name;
        // Compares pointers: the queue must hold the very configuration that is on screen, not an
        // equal copy.
        EXPECT_EQ(queued->Config, config) << c.Name;
        if (!c.Saved) {
            // The number at the end is the configuration's id, 0 as set by OnScreen.
            EXPECT_EQ(queued->ErrorMessage, "Configuration not saved: 0");
            EXPECT_FALSE(_notes->Has("CoreNotes.LoadingStart")) << "nothing is sent";
        }
    }
}

} // namespace
} // namespace GarageTest
