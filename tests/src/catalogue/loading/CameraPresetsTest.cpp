/*
 * Reads camera presets into a CameraDataProxy and checks which camera target its lookups choose.
 * The choice narrows the presets that match the request by the current segment and then by the
 * model. The segment is held by the ProductDataProxy on the same facade, so InSegment changes the
 * result of later lookups without a new reading. Most tests give their presets different zooms and
 * recognise the chosen one by that number.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include "platform/mvc/Facade.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using json = nlohmann::json;

class CameraPresetsTest : public Engine::Testing::RuntimeTest {
protected:
    CameraPresetsTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    // The shared pointers are local, so after this method the registrations on the facade keep
    // both proxies alive. The raw members are valid only as long as those registrations last.
    void SetUp() override
    {
        _facade = Mvc::Facade::GetInstance("CameraPresetsTest");
        auto catalogue = std::make_shared<ProductDataProxy>();
        _facade->RegisterProxy(catalogue);
        _catalogue = catalogue.get();
        auto cameras = std::make_shared<CameraDataProxy>();
        _facade->RegisterProxy(cameras);
        _cameras = cameras.get();
        // Name and short name are the same, so the text passed to InSegment is also the one used
        // in a preset's segments list.
        for (const char* shortName : {"x", "y"}) {
            auto segment = std::make_shared<SegmentVO>();
            segment->ShortName = shortName;
            segment->Name = shortName;
            _catalogue->GetSegments().push_back(segment);
        }
    }

    void Read(const json& aFeed) { _cameras->OnDataLoaded(FeedTypes::CAMERADATA, aFeed.dump()); }
    void InSegment(const char* aName) { _catalogue->SetCurrentSegment(_catalogue->GetSegmentByName(aName)); }
    // Adds the two data fields that the reading requires and sets default to false unless the keys
    // already hold it. Any data passed in the keys is overwritten.
    static json Preset(json aKeys, float aZoom)
    {
        json preset = aKeys;
        preset["data"] = {{"zoom", aZoom}, {"locked", false}};
        if (!preset.contains("default")) {
            preset["default"] = false;
        }
        return preset;
    }
    // Returns -1 when no target is found. The presets here use positive zooms, so the two results
    // cannot be confused.
    float ViewZoom(const std::string& aView, const std::string& aModel = "")
    {
        const auto target = _cameras->GetTargetByView(aView, aModel);
        return target ? target->Zoom : -1.0f;
    }

    CatalogueTest::LogCapture _log;
    Mvc::Facade* _facade = nullptr;
    ProductDataProxy* _catalogue = nullptr;
    CameraDataProxy* _cameras = nullptr;
};

// The first preset has data but no carousel, the second a carousel but no data. Both get a
// complete camera target, with defaults for the half that is missing.
TEST_F(CameraPresetsTest, APresetIsReadWithItsDefaults)
{
    Read(json::array(
        {{{"views", {"BikeSelection", nullptr, ""}},
          {"data",
           {{"position", {1, 2}},
            {"attitude", {10, 20, 0.5}},
            {"zoomLimits", {2, 6}},
            {"rotYLimits", {1, 2, 3}},
            {"zoom", 4},
            {"locked", true}}},
          {"default", true}},
         {{"carousel", {{"spacing", 1.5}, {"orientation", 90}, {"centerOffset", {0, 1, 0}}}}, {"default", false}}}));

    ASSERT_TRUE(_cameras->IsCameraDataLoaded());
    const auto& first = *_cameras->GetCameraData()[0];
    EXPECT_EQ(first.Views, std::vector<std::string>{"bikeselection"}) << "lower case, no empty keys";
    EXPECT_TRUE(first.IsDefault);
    const CameraTargetVO& target = *first.CameraData;
    EXPECT_EQ(target.CameraPosition, glm::vec3(0.0f)) << "two numbers are no position";
    EXPECT_EQ(target.Attitude, glm::vec3(10.0f, 20.0f, 0.5f));
    EXPECT_EQ(target.ZoomLimits, glm::vec2(2.0f, 6.0f));
    // Three numbers do not make a pair, so the limits stay at zero; the length of a list has to
    // match its vector exactly.
    EXPECT_EQ(target.RotYLimits, glm::vec2(0.0f));
    EXPECT_TRUE(target.IsLocked);
    // The feed gives no field of view, so this is the default.
    EXPECT_FLOAT_EQ(target.Fov, 38.7f);
    EXPECT_FLOAT_EQ(target.spacing, 0.7f) << "no carousel keeps its defaults";
    EXPECT_EQ(target.swipeAreaMin, glm::vec2(0.0f));
    EXPECT_EQ(target.swipeAreaMax, glm::vec2(1.0f));

    const CameraTargetVO& second = *_cameras->GetCameraData()[1]->CameraData;
    EXPECT_FLOAT_EQ(second.spacing, 1.5f);
    EXPECT_FLOAT_EQ(second.orientation, 90.0f);
    EXPECT_EQ(second.centerOffset, glm::vec3(0.0f, 1.0f, 0.0f));
    // Without data the zoom is zero, yet the target exists and carries the carousel values.
    EXPECT_FLOAT_EQ(second.Zoom, 0.0f);

    // A clone is equal and independent.
    const auto clone = target.Clone();
    EXPECT_EQ(clone->Attitude, target.Attitude);
    EXPECT_EQ(clone->ZoomLimits, target.ZoomLimits);
    EXPECT_TRUE(clone->IsLocked);
    // Setting the copy to 9 must leave the source at the 4 it got from the feed.
    clone->Zoom = 9.0f;
    EXPECT_FLOAT_EQ(target.Zoom, 4.0f);
}

TEST_F(CameraPresetsTest, AFeedThatCannotBeReadLeavesThePresetsAsTheyWere)
{
    Read(json::array({Preset({{"views", {"a"}}}, 1.0f)}));
    // Holds the list by value, so it still names the first feed's presets if the proxy swaps its
    // own list. The comparisons below then ask for the very same presets.
    const auto held = _cameras->GetCameraData();
    _log.Warnings.clear();

    _cameras->OnDataLoaded(FeedTypes::CAMERADATA, "[ not json");
    EXPECT_TRUE(_log.Warnings.empty()) << "invalid JSON is not reported";
    // In order: no list, a second preset without default, data without locked, a carousel with
    // spacing alone, a view that is a number, and a position with a text in it. The second case
    // starts with a valid preset "b" that must not be kept either: the feed is taken whole or not
    // at all.
    const std::vector<json> broken = {
        json::object(),
        json::array({Preset({{"views", {"b"}}}, 2.0f), {{"views", {"c"}}}}),
        json::array({{{"data", {{"zoom", 1}}}, {"default", false}}}),
        json::array({{{"carousel", {{"spacing", 1}}}, {"default", false}}}),
        json::array({{{"views", {3}}, {"default", false}}}),
        json::array({{{"data", {{"position", {0, "up", 0}}, {"zoom", 1}, {"locked", false}}}, {"default", false}}}),
    };
    for (const auto& feed : broken) {
        // An earlier warning would otherwise satisfy the check for this feed.
        _log.Warnings.clear();
        Read(feed);
        EXPECT_EQ(_cameras->GetCameraData(), held) << feed.dump();
        EXPECT_TRUE(_log.WarnedAbout("camera presets not read")) << feed.dump();
    }
}

TEST_F(CameraPresetsTest, SegmentAndModelChooseAmongTheCandidates)
{
    Read(json::array({Preset({{"views", {"v"}}, {"segments", {"x"}}}, 1.0f), Preset({{"views", {"v"}}}, 2.0f),
                      Preset({{"views", {"w"}}, {"segments", {"x"}}}, 3.0f),
                      Preset({{"views", {"w"}}, {"segments", {"z"}}}, 4.0f), Preset({{"views", {"m"}}}, 5.0f),
                      Preset({{"views", {"m"}}, {"models", {"abc"}}}, 6.0f)}));
    // For view "v" in segment x, the preset made for x (zoom 1) beats the one without segments
    // (zoom 2). In segment y the first no longer fits and zoom 2 is left.
    InSegment("x");
    EXPECT_EQ(ViewZoom("v"), 1.0f);
    InSegment("y");
    EXPECT_EQ(ViewZoom("v"), 2.0f);
    EXPECT_EQ(ViewZoom("w"), 3.0f) << "no preset for the segment nor for all: every candidate";
    // Both "m" presets fit the segment, so the model decides. "ABC" matches "abc" regardless of
    // case and gives 6; "XYZ" matches no model list and gets the preset without one, 5.
    EXPECT_EQ(ViewZoom("m", "ABC"), 6.0f);
    EXPECT_EQ(ViewZoom("m", "XYZ"), 5.0f);
    EXPECT_EQ(ViewZoom("none"), -1.0f) << "no candidate and no default preset";
    EXPECT_EQ(_cameras->GetDefaultCameraTarget(), nullptr);
}

TEST_F(CameraPresetsTest, TypeAndPresetCandidatesComeOncePerMatch)
{
    // A preset that matches two requested types is a candidate twice; the
    // model choice then sees the candidates in request order.
    Read(json::array({Preset({{"partTypes", {"a", "b"}}}, 1.0f),
                      Preset({{"partTypes", {"b"}}, {"models", {"m1"}}}, 2.0f), Preset({{"presets", {"p", "p"}}}, 3.0f),
                      Preset({{"presets", {"p"}}, {"models", {"m1"}}}, 4.0f),
                      Preset({{"default", true}, {"segments", {"y"}}}, 7.0f), Preset({{"default", true}}, 8.0f)}));
    // Asking for b and then a gives the zooms 1, 2, 1 as candidates, and without a model the first
    // is taken. Asking for a and then b gives 1, 1, 2, where M1 picks the 2.
    EXPECT_EQ(_cameras->GetTargetByPartType({"b", "a"})->Zoom, 1.0f);
    EXPECT_EQ(_cameras->GetTargetByPartType({"a", "b"}, "M1")->Zoom, 2.0f);
    EXPECT_EQ(_cameras->GetTargetByPresetID("P", "m1")->Zoom, 4.0f);
    // An empty request gives null although default presets exist. A request that names an unknown
    // type falls back to the default instead, as the last check shows.
    EXPECT_EQ(_cameras->GetTargetByPartType({}), nullptr);
    EXPECT_EQ(_cameras->GetDefaultCameraTarget()->Zoom, 7.0f) << "no current segment: the first default";
    InSegment("x");
    // The first default is bound to segment y, so in x the one without segments, zoom 8, is taken.
    EXPECT_EQ(_cameras->GetDefaultCameraTarget()->Zoom, 8.0f);
    EXPECT_EQ(_cameras->GetTargetByCategoryType({"unknown"})->Zoom, 8.0f);
}

// In a view lookup a preset for the segment pushes the common ones aside; here both are offered.
// In segment x that makes two targets, and the one for y is left out.
TEST_F(CameraPresetsTest, PhotoModeMixesSegmentAndCommonPresets)
{
    Read(json::array({Preset({{"views", {"photomode"}}, {"segments", {"x"}}}, 1.0f),
                      Preset({{"views", {"photomode"}}}, 2.0f),
                      Preset({{"views", {"photomode"}}, {"segments", {"y"}}}, 3.0f)}));
    InSegment("x");
    ASSERT_EQ(_cameras->GetPhotoTargetsCount(), 2);
    EXPECT_EQ(_cameras->GetPhotoTargetByIndex(0)->Zoom, 1.0f);
    EXPECT_EQ(_cameras->GetPhotoTargetByIndex(1)->Zoom, 2.0f);
    // Index 2 is one past the end and gives null.
    EXPECT_EQ(_cameras->GetPhotoTargetByIndex(2), nullptr);
}

} // namespace
