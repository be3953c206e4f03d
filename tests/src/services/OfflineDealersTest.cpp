/*
 * Hands WebApiProxy a mixed list of dealer accounts and checks that the one entry with a hash and
 * no clear password is kept. Both log callbacks append to the same local vector, so one run covers
 * the stored accounts and the log text. Inputs that are no list come after the good one and must
 * leave the stored account in place.
 */
#include "ServicesTestSupport.h"

#include "src/catalogue/OfflineDealerCredentials.h"
#include "src/services/WebApiProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>

namespace ServicesTest {
namespace {

class OfflineDealersTest : public DataFolderTest {};

TEST_F(OfflineDealersTest, OnlyHashedAccountsReachTheWebClientAndNoSecretIsLogged)
{
    AppLogger::SetThrowWarnings(false);
    std::vector<std::string> lines;
    auto keep = [&lines](const std::string& aText) { lines.push_back(aText); };
    AppLogger::SetLogCallback(keep);
    AppLogger::SetLogWarningCallback(keep);
    const std::string hash = OfflineDealerCredentials::HashPassword("shop@dealer.example", "s3cret-word");
    const nlohmann::json accounts = nlohmann::json::array({
        {{"emailAddress", "shop@dealer.example"},
         {"passwordHash", hash},
         {"firstName", "Ana"},
         {"lastName", "Kos"},
         {"culture", "de-DE"},
         {"country", "DE"}},
        {{"emailAddress", "clear@dealer.example"}, {"password", "s3cret-word"}},
        {{"emailAddress", "both@dealer.example"}, {"passwordHash", hash}, {"password", "s3cret-word"}},
        {{"emailAddress", "nohash@dealer.example"}},
        "not an account",
    });
    WebApiProxy web;
    web.SetOfflineDealers(accounts);
    web.SetOfflineDealers(nlohmann::json::object()); // no list: nothing
    web.SetOfflineDealers(nullptr);

    ASSERT_EQ(web.GetOfflineDealers().size(), 1u);
    const auto& dealer = web.GetOfflineDealers()[0];
    EXPECT_EQ(dealer.emailAddress, "shop@dealer.example");
    EXPECT_EQ(dealer.passwordHash, hash);
    EXPECT_EQ(dealer.firstName, "Ana");
    EXPECT_EQ(dealer.country, "DE");
    EXPECT_EQ(dealer.culture, "de-DE");
    for (const std::string& line : lines) {
        // Searching for the first six characters also catches a password that was logged in part.
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find(hash), std::string::npos) << line;
    }
    // Four of the five entries are dropped but three lines say "refused", so the number of
    // refusals is not the number of dropped entries.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& aLine) { return aLine.find("refused") != std::string::npos; }),
              3);

    // A second list is appended.
    web.SetOfflineDealers(nlohmann::json::array({accounts[0]}));
    // The appended entry repeats an address that is already stored and still counts, 1 + 1 = 2:
    // the list is not made unique by address.
    EXPECT_EQ(web.GetOfflineDealers().size(), 2u);
}

} // namespace
} // namespace ServicesTest
