/*
 * Feeds hand-built JSON to one AssetMappingProxy through its three load callbacks and checks what
 * its lookups return afterwards. The helpers turn a document into text and pass it on with the
 * matching feed type, so the proxy's own parsing runs on every reading. The bike, audio and
 * superseded feeds fill separate lists that the proxy holds side by side. Superseded codes touch
 * the bike mapping only when DoSupersededMapping is called, so that call has to follow both
 * readings.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/PartVO.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using json = nlohmann::json;

class AssetMappingTest : public Engine::Testing::RuntimeTest {
protected:
    AssetMappingTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    // Dumping to text keeps the JSON types as written: 2026.0 stays a floating-point number and
    // "2025" a string, so the conversion of years is tested as well.
    void ReadBikes(const json& aFeed) { _proxy.OnDataLoaded("", FeedTypes::BIKEMAPPING, aFeed.dump()); }
    void ReadAudio(const json& aFeed) { _proxy.OnAudioDataLoaded("", FeedTypes::AUDIOMAPPING, aFeed.dump()); }
    void ReadSuperseded(const json& aFeed)
    {
        _proxy.OnSupersededMappingLoaded("", FeedTypes::SUPERSEDED, aFeed.dump());
    }

    // Builds a short entry without a reference or default colour; its single bundle comes from the
    // code, so "A1" gives "b/A1". The parts default to json::array() because empty braces would
    // not make a JSON list.
    static json Bike(const std::string& aCode, json aYears, json aParts = json::array())
    {
        return {{"modelCode", aCode},
                {"modelYears", aYears},
                {"assetBundles", {"b/" + aCode}},
                {"configurableParts", aParts}};
    }

    // Declared before the proxy, so it is constructed first and destroyed last and covers the
    // proxy's whole life.
    CatalogueTest::LogCapture _log;
    AssetMappingProxy _proxy;
};

// The first entry fills in many fields in awkward forms, the second gives a code and a year and
// nothing else. Together they show which values are converted, which are kept blank and which are
// filled in.
TEST_F(AssetMappingTest, BikeMappingEntriesAreReadWithTheirDefaults)
{
    ReadBikes(
        json::array({{{"modelCode", "A1"},
                      {"modelReference", ""},
                      {"prefab", "a1"},
                      {"defaultColor", "RED"},
                      {"modelYears", {2024, "2025", 2026.0}},
                      {"assetBundles", {"x/a1", "x/shared"}},
                      {"configurableParts",
                       {{{"id", "p"},
                         {"prefab", "a1_p"},
                         {"default", false},
                         {"replaces", {"a1_seat"}},
                         {"parent", "a1_frame"},
                         {"modelColor", ""},
                         {"showIf", "a1_x"},
                         {"bundleIndex", 2},
                         {"colors", json::array()}},
                        {{"prefab", "a1_frame"},
                         {"default", true},
                         {"colors", {{{"id", "RED"}, {"child", "Body/Tank"}, {"materials", {"paint_red", ""}}}}}}}}},
                     {{"modelCode", "B1"}, {"modelYears", {2024}}}}));

    ASSERT_EQ(_proxy.GetAssetMaps().size(), 2u);
    // The year 2025 stands in the feed as a string, so this lookup succeeds only if it was stored
    // as a number.
    const auto a1 = _proxy.GetAssetMapOfBike("A1", 2025);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->ModelReference, "A1") << "a blank reference is the model code";
    EXPECT_EQ(a1->ModelYears, (std::vector<int>{2024, 2025, 2026}));
    EXPECT_EQ(a1->AssetBundles, (std::vector<std::string>{"x/a1", "x/shared"}));
    ASSERT_EQ(a1->ConfigParts.size(), 2u);
    const auto& part = *a1->ConfigParts[0];
    EXPECT_EQ(part.ID, "p");
    EXPECT_EQ(part.Replaces, std::vector<std::string>{"a1_seat"});
    EXPECT_EQ(part.ModelColor, std::optional<std::string>("")) << "empty differs from unset";
    EXPECT_EQ(part.HideIf, std::nullopt);
    EXPECT_EQ(part.BundleIndex, 2);
    ASSERT_TRUE(part.Colors.has_value()) << "an empty colour list is a list";
    EXPECT_TRUE(part.Colors->empty());
    const auto& frame = *a1->ConfigParts[1];
    EXPECT_EQ(frame.ID, std::nullopt);
    EXPECT_TRUE(frame.Replaces.empty());
    ASSERT_TRUE(frame.Colors.has_value());
    EXPECT_EQ((*frame.Colors)[0]->Child, "Body/Tank");
    // The blank second name is kept, so the list is as long as in the feed.
    EXPECT_EQ((*frame.Colors)[0]->Materials, (std::vector<std::string>{"paint_red", ""}));

    const auto b1 = _proxy.GetAssetMapOfBike("B1", 2024);
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->ModelReference, "B1") << "a missing reference is the model code";
    EXPECT_EQ(b1->DefaultColor, std::nullopt);
    EXPECT_EQ(_proxy.GetAssetMapOfBike("B1", 2023), nullptr) << "a year it does not list";
    EXPECT_EQ(_proxy.GetAssetMapOfBike("b1", 2024), nullptr) << "codes compare exactly";
}

TEST_F(AssetMappingTest, TheFirstEntryOfACodeServes)
{
    // Both entries list 2024, so that year is ambiguous and goes to index 0. The year 2025 is in
    // the second entry alone and must still reach index 1.
    ReadBikes(json::array({Bike("A1", {2023, 2024}), Bike("A1", {2024, 2025})}));
    EXPECT_EQ(_proxy.GetAssetMapOfBike("A1", 2024), _proxy.GetAssetMaps()[0]);
    EXPECT_EQ(_proxy.GetAssetMapOfBike("A1", 2025), _proxy.GetAssetMaps()[1]);
}

// Reads all three feeds twice with overlapping keys. Were the second reading appended, the older
// rows would still come first and the lookups would return "old" and "n1".
TEST_F(AssetMappingTest, AFeedReadAgainReplacesTheOldEntries)
{
    ReadBikes(json::array({Bike("A1", {2024}), Bike("B1", {2024})}));
    ReadAudio(json::array({{{"modelCode", "A1"}, {"modelYear", 2024}, {"partNumber", "p"}, {"file", "old"}}}));
    ReadSuperseded(json::array({{{"old", "o"}, {"new", "n1"}}}));

    // B1 is left out and the bundle of A1 changed, which tells a full replacement from a merge by
    // model code.
    json again = json::array({Bike("A1", {2024})});
    again[0]["assetBundles"] = {"b/A1-new"};
    ReadBikes(again);
    ReadAudio(json::array({{{"modelCode", "A1"}, {"modelYear", 2024}, {"partNumber", "p"}, {"file", "new"}}}));
    ReadSuperseded(json::array({{{"old", "o"}, {"new", "n2"}}}));

    ASSERT_EQ(_proxy.GetAssetMaps().size(), 1u);
    EXPECT_EQ(_proxy.GetAssetMapOfBike("A1", 2024)->AssetBundles, std::vector<std::string>{"b/A1-new"});
    EXPECT_EQ(_proxy.GetAssetMapOfBike("B1", 2024), nullptr) << "gone from the new feed";
    EXPECT_EQ(_proxy.GetAudioAssetMapOfBike("A1", 2024, "p")->File, "new");
    EXPECT_EQ(_proxy.GetSupersededMapOfPart("o"), "n2");

    // A text that is no JSON list changes nothing.
    _proxy.OnDataLoaded("", FeedTypes::BIKEMAPPING, "{ not json");
    // The text before this one cannot be parsed at all, while "{}" parses but is an object. Both
    // leave one bike entry and one audio row in place and log no warning.
    _proxy.OnAudioDataLoaded("", FeedTypes::AUDIOMAPPING, "{}");
    EXPECT_EQ(_proxy.GetAssetMaps().size(), 1u);
    EXPECT_EQ(_proxy.GetAssetAudioMaps().size(), 1u);
    EXPECT_TRUE(_log.Warnings.empty());
}

// The broken entry stands at index 1 between two good ones. A1 at index 0 is kept, C1 at index 2
// is not reached, and the warning counts entries from zero.
TEST_F(AssetMappingTest, AMalformedEntryEndsTheReadingAndKeepsWhatCameBefore)
{
    // The name is printed with a failed check, since the cases share one loop.
    struct Case {
        const char* Name;
        json Broken;
    };
    const std::vector<Case> cases = {
        {"part without default", Bike("X", {2024}, {{{"id", "p"}, {"prefab", "x_p"}}})},
        {"default that is no boolean", Bike("X", {2024}, {{{"prefab", "x_p"}, {"default", "yes"}}})},
        {"string field of another type", {{"modelCode", 7}, {"modelYears", {2024}}}},
        {"year that is no number", Bike("X", {"soon"})},
        {"entry that is no object", "X"},
    };
    for (const auto& c : cases) {
        // The log outlives a single case. Without clearing it, the warning of an earlier case
        // would satisfy the check at the end of this one.
        _log.Warnings.clear();
        ReadBikes(json::array({Bike("A1", {2024}), c.Broken, Bike("C1", {2024})}));
        EXPECT_NE(_proxy.GetAssetMapOfBike("A1", 2024), nullptr) << c.Name;
        EXPECT_EQ(_proxy.GetAssetMapOfBike("C1", 2024), nullptr) << c.Name;
        EXPECT_EQ(_proxy.GetAssetMaps().size(), 1u) << c.Name;
        EXPECT_TRUE(_log.WarnedAbout("bikemapping feed: entry 1 is malformed")) << c.Name;
    }
}

// A row with defaultPart set is found by its category, the others by their part number. Part
// number and category ignore case, the model code does not.
TEST_F(AssetMappingTest, AudioRowsMatchByCategoryOrPartNumber)
{
    // The second and third rows differ only in the case of the part number and in their file, so
    // the file returned shows which one was chosen.
    ReadAudio(json::array({
        {{"defaultPart", true}, {"modelCode", "A1"}, {"modelYear", 2024}, {"partCategory", "Exhaust"}, {"file", "std"}},
        {{"modelCode", "A1"}, {"modelYear", 2024}, {"partNumber", "EXH-1"}, {"partCategory", "seat"}, {"file", "exh1"}},
        {{"modelCode", "A1"}, {"modelYear", 2024}, {"partNumber", "exh-1"}, {"file", "second"}},
        {{"modelCode", "A1"}, {"partNumber", "NOYEAR"}},
    }));
    // Returns "none" when there is no row, which keeps that result apart from a row found without
    // a file, whose file is "".
    auto file = [this](const std::string& aCode, int aYear, const std::string& aKey) {
        const auto row = _proxy.GetAudioAssetMapOfBike(aCode, aYear, aKey);
        return row ? row->File : std::string("none");
    };
    EXPECT_EQ(file("A1", 2024, "exhaust"), "std") << "a standard row by its category, any case";
    EXPECT_EQ(file("A1", 2024, "Exh-1"), "exh1") << "the first row of a part number, any case";
    EXPECT_EQ(file("A1", 2024, "seat"), "none") << "a part row never matches by category";
    EXPECT_EQ(file("a1", 2024, "exh-1"), "none") << "the model code compares exactly";
    EXPECT_EQ(file("A1", 2025, "exh-1"), "none");
    // The row gives no year and is stored with year 0, so it is found by asking for 0.
    EXPECT_EQ(file("A1", 0, "noyear"), "") << "missing year and file";
}

TEST_F(AssetMappingTest, SupersededCodesRenameMappingEntriesWhoseSuccessorExists)
{
    // Of five pairs two remain, OLD-1 and OLD-3: the repeated OLD-1 adds nothing, and the pairs
    // with a blank old or new code are dropped.
    ReadSuperseded(json::array({{{"old", "OLD-1"}, {"new", "NEW-1"}},
                                {{"old", "OLD-1"}, {"new", "OTHER"}},
                                {{"old", " "}, {"new", "NEW-2"}},
                                {{"old", "OLD-2"}, {"new", ""}},
                                {{"old", "OLD-3"}, {"new", "NOT-IN-CATALOGUE"}}}));
    EXPECT_EQ(_proxy.GetSupersededMapOfPart("OLD-1"), "NEW-1") << "the first pair of an old code wins";
    EXPECT_EQ(_proxy.GetAssetSupersededMaps().size(), 2u) << "blank codes are ignored";
    // A code without a pair gives an empty string, so callers can test for that.
    EXPECT_EQ(_proxy.GetSupersededMapOfPart("OLD-2"), "");

    ReadBikes(json::array({Bike("A1", {2024},
                                {{{"id", "OLD-1"}, {"prefab", "a"}, {"default", false}},
                                 {{"id", "OLD-3"}, {"prefab", "b"}, {"default", false}},
                                 {{"id", "OLD-1"}, {"prefab", "c"}, {"default", false}}})}));
    // The catalogue passed in holds NEW-1 alone. Both entries with OLD-1, at indexes 0 and 2, are
    // renamed, while OLD-3 keeps its code although it has a pair.
    _proxy.DoSupersededMapping({CatalogueTest::Part("NEW-1", 1.0f)});
    const auto& parts = _proxy.GetAssetMapOfBike("A1", 2024)->ConfigParts;
    EXPECT_EQ(parts[0]->ID, "NEW-1");
    EXPECT_EQ(parts[1]->ID, "OLD-3") << "its successor is not in the catalogue";
    EXPECT_EQ(parts[2]->ID, "NEW-1");
}

} // namespace
