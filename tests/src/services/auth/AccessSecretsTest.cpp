/*
 * Checks how typed codes are compared with stored password digests and how repeated misses lock
 * further attempts. The AccessSecrets tests fill the secrets in code, from JSON text or from a
 * file named by an environment variable, then ask for a match. The limiter test is independent of
 * them: it supplies its own clock and its own check functions, so it can step through minutes of
 * lock time without waiting.
 */
#include "tests/src/services/ServicesTestSupport.h"

#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccessSecrets.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/AttemptLimiter.h"
#include "src/services/auth/AuthCrypto.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Secret = AccessSecrets::Secret;

// Cheap digests: the check reads the iteration count from the digest.
std::string Digest(const std::string& aCode)
{
    // The 1000 iterations become part of the digest, so a check of it costs just as little.
    return AuthCrypto::HashPassword(aCode, 1000);
}

class AccessSecretsTest : public ServicesTest::DataFolderTest {};

TEST_F(AccessSecretsTest, DealerConfirmationByAccountPasswordAndSettings)
{
    auto proxy = WebApiProxy::Instance();
    // Signs the account in with a digest too, so its password is compared in the same way as the
    // settings.
    proxy->deserialize(nlohmann::json{{"userId", "dealer-1"}, {"password", Digest("Dealer-Pass1")}}.dump());
    const AccountSession* session = &proxy->GetAccount();

    AccessSecrets secrets;
    secrets.Set(Secret::IN_STORE_PASSWORD, Digest("store-2026"));
    secrets.Set(Secret::ONE_UNIT_PASSWORD, Digest("unit42"));
    AccessSecrets unset;

    struct Case {
        const char* Typed;
        std::int32_t Action;
        bool WithSettings;
        bool Accepted;
    };
    // The action decides which setting counts: the unit code passes for 6 and 7 but not for 3, the
    // store code for 1. The account's own password passes for 3 and 6, even with no settings.
    // Upper and lower case matter, and an empty entry is refused.
    for (const Case& c : {
             Case{"Dealer-Pass1", 3, true, true},
             Case{"dealer-Pass1", 3, true, false},
             Case{"store-2026", 1, true, true},
             Case{"Store-2026", 1, true, false},
             Case{"unit42", 6, true, true},
             Case{"unit42", 7, true, true},
             Case{"unit42", 3, true, false},
             Case{"UNIT42", 6, true, false},
             Case{"", 6, true, false},
             Case{"store-2026", 6, false, false},
             Case{"unit42", 6, false, false},
             Case{"", 0, false, false},
             Case{"Dealer-Pass1", 6, false, true},
         }) {
        SCOPED_TRACE(std::string(c.Typed) + " / " + std::to_string(c.Action) + (c.WithSettings ? "" : " unset"));
        EXPECT_EQ((c.WithSettings ? secrets : unset).AcceptsDealerPassword(session, c.Action, c.Typed), c.Accepted);
    }
    // Without a signed-in account only the settings count.
    EXPECT_FALSE(secrets.AcceptsDealerPassword(nullptr, 3, "Dealer-Pass1"));
    EXPECT_TRUE(secrets.AcceptsDealerPassword(nullptr, 3, "store-2026"));
}

TEST_F(AccessSecretsTest, TheFileHoldsSaltedDigestsOnly)
{
    const std::string code = Digest("4711");
    AccessSecrets secrets;
    // Read succeeds although two entries are refused and one key is unknown: a bad entry leaves
    // its own secret unset and does not spoil the others.
    ASSERT_TRUE(secrets.Read(nlohmann::json{{"accessCode", code},
                                            {"inStorePassword", "store-2026"},
                                            {"oneUnitPassword", 42},
                                            {"somethingElse", Digest("x")}}
                                 .dump()));
    EXPECT_TRUE(secrets.Check(Secret::ACCESS_CODE, "4711"));
    EXPECT_FALSE(secrets.Check(Secret::ACCESS_CODE, "4712"));
    EXPECT_FALSE(secrets.Check(Secret::ACCESS_CODE, ""));
    // A clear text is refused, and the warning names the key, never the value.
    EXPECT_FALSE(secrets.IsSet(Secret::IN_STORE_PASSWORD));
    EXPECT_FALSE(secrets.Check(Secret::IN_STORE_PASSWORD, "store-2026"));
    // A number is refused like clear text; the value has to be a digest string.
    EXPECT_FALSE(secrets.IsSet(Secret::ONE_UNIT_PASSWORD));
    for (const std::string& line : _log.Warnings) {
        EXPECT_EQ(line.find("store-2026"), std::string::npos) << line;
    }
    // Valid JSON is not enough: the top level must be an object.
    EXPECT_FALSE(AccessSecrets().Read("[1,2]"));

    // The setting names the file; without it nothing is set.
    ::unsetenv(AccessSecrets::SETTING);
    EXPECT_FALSE(AccessSecrets().Load());
    const auto file = _data / "secrets.json";
    // WithEntry adds the access code and keeps the store password already there; the last two
    // checks need both.
    Write(file,
          AccessSecrets::WithEntry(nlohmann::json{{"inStorePassword", Digest("a")}}, Secret::ACCESS_CODE, code).dump());
    ::setenv(AccessSecrets::SETTING, file.c_str(), 1);
    // The variable belongs to the whole process, so it is removed right after loading and later
    // tests do not see it.
    AccessSecrets loaded;
    EXPECT_TRUE(loaded.Load());
    ::unsetenv(AccessSecrets::SETTING);
    EXPECT_TRUE(loaded.Check(Secret::ACCESS_CODE, "4711"));
    EXPECT_TRUE(loaded.Check(Secret::IN_STORE_PASSWORD, "a"));
}

TEST(AttemptLimiterTest, FiveMissesLockForThirtySecondsDoublingAfterEachFurtherMiss)
{
    // The limiter reads this variable through the lambda, so moving it forward is all it takes to
    // let time pass.
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    AttemptLimiter limiter([&now] { return now; });
    // Counts how often the limiter really calls a check, which its return value cannot show: a
    // refusal looks the same either way.
    int checks = 0;
    const auto wrong = [&checks] {
        ++checks;
        return false;
    };
    const auto right = [&checks] {
        ++checks;
        return true;
    };
    // Runs the misses before the last free one, four in number; the fifth, after the loop, locks.
    for (int miss = 1; miss < AttemptLimiter::MAX_FREE_MISSES; ++miss) {
        EXPECT_FALSE(limiter.Try(wrong));
        EXPECT_FALSE(limiter.IsLocked()) << miss;
    }
    EXPECT_FALSE(limiter.Try(wrong));
    EXPECT_TRUE(limiter.IsLocked());
    EXPECT_EQ(limiter.RemainingLock(), std::chrono::seconds(30));

    // During the lock even the right code is refused, without being checked or counted.
    now += std::chrono::seconds(29);
    EXPECT_FALSE(limiter.Try(right));
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(limiter.GetMisses(), 5);

    // 29 + 1 seconds: the lock has ended at exactly 30, not a moment later.
    now += std::chrono::seconds(1);
    EXPECT_FALSE(limiter.IsLocked());
    // The count survives the lock, so this sixth miss locks at once, for 60 seconds, and the
    // seventh for 120.
    EXPECT_FALSE(limiter.Try(wrong));
    EXPECT_EQ(limiter.RemainingLock(), std::chrono::seconds(60));
    now += std::chrono::seconds(60);
    EXPECT_FALSE(limiter.Try(wrong));
    EXPECT_EQ(limiter.RemainingLock(), std::chrono::seconds(120));

    // A success ends the count.
    now += std::chrono::seconds(120);
    EXPECT_TRUE(limiter.Try(right));
    EXPECT_EQ(limiter.GetMisses(), 0);
    // Had the count not been reset, this miss would lock again at once.
    EXPECT_FALSE(limiter.Try(wrong));
    EXPECT_FALSE(limiter.IsLocked());
}

} // namespace
