/*
 * Checks the dealer form's logic without a service or a UI: reading a reply into a sorted list,
 * formatting distances, and choosing the preselected dealer and the rows shown. The functions
 * under test are called statically with literal input, so the cases are independent of each other.
 */
#include "src/dealer/ContactADealerMediator.h"
#include "src/dealer/components/ContactADealerBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"

#include <gtest/gtest.h>

namespace {

using Bikeloft::ContactADealerMediator;
using Dealer = ContactADealerBehavior::DEALER_DATA;
using DealerList = ContactADealerBehavior::DealerDataList;

// Keeps the list's order, so comparing ids also compares the sorting.
std::vector<std::string> Ids(const DealerList& aDealers)
{
    std::vector<std::string> ids;
    for (const Dealer& dealer : aDealers)
        ids.push_back(dealer.VicinityId);
    return ids;
}

// B at 1.0 comes first; A and C tie at 2.5 and stay in reply order. DealerIndex is the zero-based
// place in the reply, not in the sorted list: B was second there and keeps 1, A keeps 0.
TEST(ContactADealerRepliesTest, DealersComeNearestFirstAndKeepTheirReplyIndex)
{
    const DealerList sorted = ContactADealerMediator::ReadDealers(R"({"Results": [
        {"VicinityId": "A", "Name": "Alpha", "Address": "Street 1", "City": "Town", "Distance": 2.5},
        {"VicinityId": "B", "Name": "Beta", "Distance": 1.0},
        {"VicinityId": "C", "Distance": 2.5}]})");
    ASSERT_EQ(Ids(sorted), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(sorted[0].DealerIndex, 1);
    EXPECT_EQ(sorted[1].DealerIndex, 0);
    EXPECT_EQ(sorted[2].DealerIndex, 2);
    EXPECT_EQ(sorted[1].Name, "Alpha");
    EXPECT_EQ(sorted[1].Address, "Street 1");
    EXPECT_EQ(sorted[1].City, "Town");
    // Text fields absent from the reply are read as empty strings, and the dealer is still listed.
    EXPECT_EQ(sorted[2].Name, "");
    EXPECT_EQ(sorted[0].PhoneNumber, "");

    // Replies without dealers: a missing distance counts 0.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"", 0},
        {"not json", 0},
        {R"({"Total": 3})", 0},
        {R"({"Results": {"VicinityId": "A"}})", 0},
        {R"([{"Results": []}])", 0},
        {R"({"Results": [{"VicinityId": "X", "Distance": "far"}]})", 1},
    };
    // Broken JSON, a missing Results, an object in its place and an array at the top level all
    // give an empty list rather than an exception. An entry whose distance is text is kept, with
    // distance 0.
    for (const auto& [reply, count] : cases) {
        const DealerList dealers = ContactADealerMediator::ReadDealers(reply);
        ASSERT_EQ(dealers.size(), count) << reply;
        if (count == 1) {
            EXPECT_EQ(dealers[0].Distance, 0.0f);
        }
    }
}

// The value is rounded, not cut: 12.96 carries over to 13.0, and 0.04 becomes zero but still shows
// its decimal. The culture decides the separator, as 3.1 against 3,1.
TEST(ContactADealerFormTest, DistancesHaveOneDecimalInTheNumberFormat)
{
    const CultureInfo* english = CultureInfo::GetCultureInfo("en-US");
    const CultureInfo* german = CultureInfo::GetCultureInfo("de-DE");
    ASSERT_TRUE(english && german);
    EXPECT_EQ(ContactADealerBehavior::DistanceText(3.14159f, english->NumberFormat), "3.1 KM");
    EXPECT_EQ(ContactADealerBehavior::DistanceText(3.14159f, german->NumberFormat), "3,1 KM");
    EXPECT_EQ(ContactADealerBehavior::DistanceText(0.04f, german->NumberFormat), "0,0 KM");
    EXPECT_EQ(ContactADealerBehavior::DistanceText(12.96f, english->NumberFormat), "13.0 KM");
}

TEST(ContactADealerFormTest, ThePreselectedDealerAndTheRowsInFront)
{
    DealerList seven;
    // Makes D0 to D6 at distances 1 to 7, already nearest first, with each index equal to its
    // position. Five of them fit the rows, so D5 and D6 lie below.
    for (int i = 0; i < 7; ++i)
        seven.emplace_back(i, "D" + std::to_string(i), "Dealer " + std::to_string(i), "Street", "Town", 1.0f + i);
    // Index -1 marks a dealer that did not come from this search's reply.
    const Dealer remembered(-1, "D6", "Dealer 6", "Street", "Town", 7.0f);
    const Dealer elsewhere(-1, "Z9", "Far", "Road", "City", 40.0f);
    const DealerInfoVO mapDealer("M1", "Map dealer", "Map street", "Map town", 3.0);
    const DealerInfoVO mapSecond("D1", "Dealer 1", "Street", "Town", 2.0);
    const DealerInfoVO mapSixth("D5", "Dealer 5", "Street", "Town", 6.0);
    struct Case {
        std::string Name;
        DealerList Dealers;
        std::optional<Dealer> LastUsed;
        std::string MapId;
        std::optional<DealerInfoVO> Map;
        int Rows;
        // Position in the returned list, or -1 if nothing is preselected.
        int Selected;
        std::vector<std::string> Front; // the first ids of the list rows index into
        bool MapUsed;
    };
    // Without a pick, five of the seven are shown. A pick already among those rows is selected in
    // place: D2 gives 5 rows and selection 2. One outside them is put in front as an extra row: D6
    // gives 6 rows and selection 0. A map id takes precedence over the remembered dealer, and if
    // its dealer cannot be found, nothing is selected, even though D6 is remembered.
    const std::vector<Case> cases = {
        {"seven found, none remembered", seven, {}, "", {}, 5, -1, {"D0", "D1"}, false},
        {"remembered is the seventh", seven, remembered, "", {}, 6, 0, {"D6", "D0", "D1"}, false},
        {"remembered among the rows", seven, Dealer(-1, "D2", "", "", "", 0.0f), "", {}, 5, 2, {"D0"}, false},
        {"remembered not found", seven, elsewhere, "", {}, 6, 0, {"Z9", "D0"}, false},
        {"map pick is the second", seven, remembered, "D1", mapSecond, 5, 1, {"D0", "D1"}, false},
        {"map pick below the rows", seven, {}, "D5", mapSixth, 6, 0, {"D5", "D0"}, false},
        {"map pick not in the list", seven, remembered, "M1", mapDealer, 6, 0, {"M1", "D0"}, true},
        {"map id without its dealer", seven, remembered, "M1", {}, 5, -1, {"D0"}, false},
        {"no location, remembered", {}, remembered, "", {}, 1, 0, {"D6"}, false},
        {"no location, nothing", {}, {}, "", {}, 0, -1, {}, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Name);
        const auto chosen = ContactADealerBehavior::Preselect(entry.Dealers, entry.LastUsed, entry.MapId, entry.Map);
        EXPECT_EQ(chosen.RowCount, entry.Rows);
        EXPECT_EQ(chosen.Selected, entry.Selected);
        EXPECT_EQ(chosen.MapDealerUsed, entry.MapUsed);
        const std::vector<std::string> ids = Ids(chosen.Dealers);
        // Must be fatal: the range built next would run past the end of a shorter list.
        ASSERT_GE(ids.size(), entry.Front.size());
        EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + static_cast<long>(entry.Front.size())),
                  entry.Front);
        // True just for the map dealer missing from the list, whose row is built from the map's
        // own data and gets index 0. D5, also picked on the map, is in the list, so its case
        // expects false.
        if (entry.MapUsed) {
            EXPECT_EQ(chosen.Dealers[0].DealerIndex, 0);
            EXPECT_EQ(chosen.Dealers[0].Name, "Map dealer");
        }
    }
}

} // namespace
