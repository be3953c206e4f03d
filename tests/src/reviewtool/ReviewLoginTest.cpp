/*
 * Checks logging in and out at two levels: the form validator as a plain function over a table of
 * inputs, and the running tool driven by notifications against a stub service. The integration
 * tests send a login or logout through the facade, then compare the recorded login states, the
 * requests the stub saw and the settings file in the data folder. Recorder and stub are emptied
 * between steps, so that what start-up or an earlier attempt left behind does not count.
 */
#include "tests/src/reviewtool/ReviewToolFixture.h"

#include "src/reviewtool/api/StoredLogin.h"
#include "src/reviewtool/commands/LogInCommand.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/records/UserVO.h"

#include <sys/stat.h>

namespace {

using namespace ReviewTesting;
using ReviewTool::LoginState;
using Notes = BikeloftReviewToolNotes;

TEST(ReviewLoginValidation, FormFaultsInOrder)
{
    struct Row {
        const char* email;
        const char* password;
        std::optional<LoginState> fault;
    };
    // Rows with two faults fix the precedence: "lead" without a password gives the combined fault,
    // and an empty email with "pw" is reported as empty, not as malformed.
    const Row rows[] = {
        {"", "", LoginState::LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD},
        {"", "pw", LoginState::LOGIN_VALIDATION_EMPTY_EMAIL},
        {"lead@bikeloft.com", "", LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD},
        {"lead", "", LoginState::LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD},
        {"lead", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"lead@bikeloft", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        // The last labels have two or three characters.
        {"lead@bikeloft.t", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"lead@bikeloft.coms", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"le ad@bikeloft.com", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"lead@bike.loft.test", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"lead@bikeloft.co.uk", "pw", std::nullopt},
        {"first.last-x@bike-loft.de", "pw", std::nullopt},
        // Any password that is there goes to the service, however short.
        {"lead@bikeloft.com", " ", std::nullopt},
        // Word characters are Unicode's: letters of any script, not symbols.
        {"jürgen@example.com", "pw", std::nullopt},
        {"jürgen@bücher.de", "pw", std::nullopt},
        {"ολγα@παράδειγμα.ελ", "pw", std::nullopt},
        {"rider🏍@bikeloft.com", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"j\xfcrgen@example.com", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"jürgen@bücher.de", "", LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD},
        {"@bikeloft.com", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"a@b@bikeloft.com", "pw", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
    };
    for (const Row& row : rows) {
        // Every row fails at the same expectation below, so the trace has to tell which one it
        // was.
        SCOPED_TRACE(std::string(row.email) + " / " + row.password);
        EXPECT_EQ(ReviewTool::LogInCommand::Validate(row.email, row.password), row.fault);
    }
}

class ReviewLoginTest : public ReviewToolTest {
protected:
    void LogIn(const std::string& aEmail, const std::string& aPassword)
    {
        _facade->SendNotification(Notes::LOGIN_USER, std::make_shared<UserVO>(aEmail, aPassword));
    }
};

TEST_F(ReviewLoginTest, AFormFaultSendsNothingAndAWrongPasswordIsRefused)
{
    CreateTool();
    ASSERT_TRUE(RunUntil("login")) << StateNow();
    _recorder->Clear();
    // "lead" has no domain, so the attempt ends inside the notification and its state can be read
    // without settling.
    LogIn("lead", "lead-pass");
    EXPECT_EQ(LoginStates(), std::vector<LoginState>{LoginState::LOGIN_VALIDATION_INVALID_EMAIL});
    EXPECT_TRUE(_stub.GetRequests().empty());

    _recorder->Clear();
    LogIn("lead@bikeloft.com", "wrong");
    // A well-formed email goes on to the service, so the answer must be in before the states are
    // compared.
    ASSERT_TRUE(Settle(*_facade->Retrieve<ReviewManagementProxy>()));
    EXPECT_EQ(LoginStates(),
              (std::vector<LoginState>{LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS, LoginState::LOGIN_UNSUCCESSFUL}));
    ASSERT_EQ(_stub.GetRequests().size(), 1u);
    EXPECT_EQ(_stub.GetRequests()[0].Path, "/api/login");
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "configs" / "settings.json"));
    // The typed password must not reach the log, not even when the login is refused.
    EXPECT_EQ(AllLog().find("wrong"), std::string::npos);
}

TEST_F(ReviewLoginTest, LogOutDropsTheStoredTokenSoTheCheckEndsInLogin)
{
    CreateTool();
    ASSERT_TRUE(RunUntil("login")) << StateNow();
    LogIn("lead@bikeloft.com", "lead-pass");
    ASSERT_TRUE(RunUntil("loadManifest")) << StateNow() << "\n" << _recorder->Dump();
    // Reads the same folder the tool writes to, so each Read() below shows the record as it is on
    // disk at that moment.
    const StoredLogin stored(_dataFolder / "configs");
    ASSERT_TRUE(stored.Read());
    ASSERT_TRUE(stored.Read()->contains("AccessToken"));

    _recorder->Clear();
    _stub.ResetRequests();
    _facade->SendNotification(Notes::LOGOUT_USER);
    // The user is gone as soon as the notification returns, before any further step of the tool.
    EXPECT_FALSE(_facade->Retrieve<ReviewManagementProxy>()->GetUser());
    EXPECT_EQ(LoginStates().front(), LoginState::LOGOUT);
    ASSERT_TRUE(_recorder->Has(Notes::USER_CHANGED));
    ASSERT_TRUE(RunUntil("login")) << StateNow() << "\n" << _recorder->Dump();

    const std::optional<nlohmann::json> record = stored.Read();
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->contains("AccessToken"));
    EXPECT_EQ((*record)["Email"], "lead@bikeloft.com") << "the rest of the record stays";
    struct stat info {};
    ASSERT_EQ(::stat(stored.GetFilePath().c_str(), &info), 0);
    // The mask drops the file type bits: a regular file with mode 0100600 gives 0600, readable and
    // writable by its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Nothing asked the service to take the old token again.
    EXPECT_TRUE(_stub.GetRequests().empty());
    // Asked a second time because the run back to "login" must not bring the user back.
    EXPECT_FALSE(_facade->Retrieve<ReviewManagementProxy>()->GetUser());
}

} // namespace
