/*
 * Checks the state of the catalogue after loading by reading segments, models, parts, filters, key
 * features and camera presets back through the proxies. A test that needs other input changes the
 * fixture's AppData or Segments first and then calls Start(), because the expectations describe
 * the result of that load. Warnings are checked through _log, and the last test sends requests
 * over _facade and finds the replies in _recorder. The colour notation test stands apart: it calls
 * a static function and loads nothing.
 */
#include "tests/src/catalogue/loading/CatalogueFixture.h"

#include <algorithm>

using namespace CatalogueLoadingTest;

namespace {

class PostProcessingTest : public CatalogueFixture {
protected:
    // Flattens the parts to their ids, keeping order and repeats, so that one comparison covers
    // both content and sequence and a mismatch prints readable text. The entries must not be null.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<PartVO>>& aParts)
    {
        std::vector<std::string> ids;
        for (const auto& part : aParts) {
            ids.push_back(part->ID);
        }
        return ids;
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<SegmentVO>>& aSegments)
    {
        std::vector<std::string> names;
        for (const auto& segment : aSegments) {
            names.push_back(segment->Name);
        }
        return names;
    }
};

TEST_F(PostProcessingTest, EmptySegmentsAndUnmappedModelsGoParentsStay)
{
    // This entry has neither an id nor any models. It has to be pushed before Start(), which turns
    // the data into segments.
    AppData["segments"].push_back({{"name", "Mystery"}, {"key", "mystery"}});
    Start();

    // Quadruns stays in the list as a parent, although it has no models of its own, while Circuita
    // and Mystery are gone. The comparison also fixes the order of the segments.
    EXPECT_EQ(Names(Catalogue().GetSegments()), (std::vector<std::string>{"Vintaro", "SX", "Quadruns", "Dunerig"}));
    EXPECT_TRUE(_log.WarnedAbout("Removing Segment as it has no Models: Circuita"));
    EXPECT_TRUE(_log.WarnedAbout("Removing Segment as it has no Models: Mystery")) << "no parent, whatever its id";
    EXPECT_FALSE(_log.WarnedAbout("Removing Segment as it has no Models: Quadruns"));
    const auto sx = Catalogue().GetSegmentByName("SX");
    // An ASSERT, because the next line reads Models[0] and must not run on an empty list.
    ASSERT_EQ(sx->Models.size(), 1u);
    EXPECT_EQ(sx->Models[0]->Code, "SX1");
    EXPECT_EQ(Model("NOMAP"), nullptr);
    EXPECT_EQ(Model("LOST"), nullptr) << "a feed segment without an application-data entry is not read";
    EXPECT_EQ(sx->ID, "seg-sx");
    EXPECT_EQ(sx->CityMapTitle, "SX Street");
    EXPECT_TRUE(sx->IsLoaded);
}

TEST_F(PostProcessingTest, DefaultColoursFollowTheFeedWhereTheMappingKnowsTheColour)
{
    // Entry 1 of the feed segments holds SX1 as its first model. Changing its colour before
    // Start() gives the load a feed value that differs from the mapping's.
    Segments["Segment"][1]["Models"][0]["DefaultColor"] = "BLK";
    Start();

    EXPECT_EQ(Model("VN1")->DefaultModelColor, "RED");
    // SX1: the feed's BLK differs from the mapping's RED and the mapping has a BLK entry.
    EXPECT_EQ(Model("SX1")->DefaultModelColor, "BLK");
    // The override reaches the asset mapping as well as the model, so later readers of the mapping
    // see BLK too. For VN2 below, the colour is not found and the mapping keeps its own default.
    EXPECT_EQ(Mapping().GetAssetMapOfBike("SX1", 2024)->DefaultColor, "BLK");
    EXPECT_TRUE(_log.WarnedAbout(
        "Overriding default color from feed for model: 2024-SX1 - with color: BLK - color found: True"));
    // VN2: GRN is neither in the mapping nor among its colours: the mapping keeps RED,
    // the model falls back to its first colour.
    EXPECT_TRUE(_log.WarnedAbout(
        "Overriding default color from feed for model: 2024-VN2 - with color: GRN - color found: False"));
    EXPECT_EQ(Mapping().GetAssetMapOfBike("VN2", 2024)->DefaultColor, "RED");
    EXPECT_EQ(Model("VN2")->DefaultModelColor, "RED");
    // DN1 has none of its own and takes the mapping's.
    EXPECT_EQ(Model("DN1")->DefaultModelColor, "RED");
}

TEST_F(PostProcessingTest, PartsGetTheirLogicSoundVisibilityAndTrees)
{
    Start();
    const auto vn1 = Model("VN1");
    ASSERT_NE(vn1, nullptr);
    EXPECT_EQ(Ids(vn1->Parts),
              (std::vector<std::string>{"seat-a", "seat-b", "bag", "inner", "holder", "exh", "dbk", "mir"}));
    EXPECT_FALSE(vn1->PremiereBike);
    EXPECT_TRUE(Model("VN2")->PremiereBike);

    const auto seat = vn1->GetPartOfId("seat-a");
    EXPECT_NE(seat, Catalogue().GetPartById("seat-a")) << "the model owns copies";
    EXPECT_EQ(seat->Conflicting, std::vector<std::string>{"seat-b"});
    EXPECT_EQ(seat->PartType, "Seat");
    EXPECT_EQ(seat->PartCategory, "Comfort");
    ASSERT_EQ(seat->Colors.size(), 2u);
    EXPECT_TRUE(seat->Colors[0]->IsMainVariation);
    EXPECT_FALSE(seat->Colors[1]->IsMainVariation);
    EXPECT_EQ(vn1->GetPartOfId("seat-ab"), seat) << "a colour variant finds its part";
    const auto bag = vn1->GetPartOfId("bag");
    // Shared pointers compare by address here, so the linked parts must be the same copies that
    // the model owns. An equal part taken from the catalogue would not pass.
    EXPECT_EQ(bag->Required, (std::vector<std::shared_ptr<PartVO>>{vn1->GetPartOfId("holder")}));
    EXPECT_EQ(bag->Optionals, (std::vector<std::shared_ptr<PartVO>>{vn1->GetPartOfId("inner")}));
    EXPECT_EQ(Ids(vn1->GetPartOfId("exh")->StreetLegal), std::vector<std::string>{"dbk"});
    EXPECT_EQ(vn1->GetPartOfId("holder")->PartType, "Holders") << "a sub-category without key gives its title";

    EXPECT_EQ(vn1->GetPartOfId("exh")->AudioFile, "snd_exh") << "part numbers match ignoring case";
    EXPECT_EQ(seat->AudioFile, "");
    EXPECT_TRUE(vn1->GetPartOfId("inner")->NonVisiblePart) << "no template";
    // dbk shows that the field and the method can differ: NonVisiblePart stays false, yet
    // IsNonVisiblePart() answers true because of the feed's flag. The field alone does not tell
    // whether a part is shown.
    EXPECT_FALSE(vn1->GetPartOfId("dbk")->NonVisiblePart);
    EXPECT_TRUE(vn1->GetPartOfId("dbk")->IsNonVisiblePart()) << "flagged invisible by the feed";
    EXPECT_FALSE(vn1->GetPartOfId("mir")->NonVisiblePart) << "mapped under its superseded code";
    // The mapping's last entry carries the current id "mir", even though the part was mapped under
    // its superseded code.
    EXPECT_EQ(Mapping().GetAssetMapOfBike("VN1", 2024)->ConfigParts.back()->ID, "mir");

    // The tree is keyed in lower case: the part type reads "Seat", its key is "seat". The ASSERT
    // keeps at() from throwing when the key is missing.
    ASSERT_TRUE(vn1->PartsTree.count("seat"));
    EXPECT_EQ(vn1->PartsTree.at("seat")->parts.size(), 2u);
    // The look-up by type ignores case, as "HOLDERS" finds the type whose title is "Holders".
    EXPECT_EQ(vn1->GetPartListOfPartType("HOLDERS")->parts[0], vn1->GetPartOfId("holder"));
    ASSERT_TRUE(vn1->CategoryTree.count("luggage"));
    const auto& luggage = *vn1->CategoryTree.at("luggage");
    EXPECT_EQ(luggage.key, "luggage");
    EXPECT_EQ(luggage.title, "Luggage");
    // partCount counts parts, while partTypes names each type once, so three parts appear here
    // under two types.
    EXPECT_EQ(luggage.partCount, 3);
    EXPECT_EQ(luggage.partTypes, (std::vector<std::string>{"sidebag", "Holders"}));
    // The map key is lower case, but the node's own key field keeps the original spelling,
    // "Comfort".
    EXPECT_EQ(vn1->CategoryTree.at("comfort")->key, "Comfort");
}

TEST_F(PostProcessingTest, ModelsCarryGalleryFeaturesSpecsBundlesAndSummaries)
{
    Start();
    const auto vn1 = Model("VN1");
    ASSERT_EQ(vn1->Assets.size(), 2u);
    // The order of the gallery is part of the check: the image comes first and the video after it.
    EXPECT_EQ(vn1->Assets[0]->AssetType, ModelAssetVO::ASSET_TYPE::IMAGE);
    EXPECT_EQ(vn1->Assets[0]->URL, "vn1.jpg");
    EXPECT_EQ(vn1->Assets[1]->AssetType, ModelAssetVO::ASSET_TYPE::VIDEO);
    EXPECT_EQ(vn1->Assets[1]->URL, "vid-vn1");
    ASSERT_EQ(vn1->Specs.size(), 1u);
    EXPECT_EQ(vn1->Specs[0]->Specs[0]->Values, std::vector<std::string>{"50 kW"});
    // An exact float comparison works because 1000 has an exact binary representation; the same
    // holds for the bundle price of 15 below.
    EXPECT_EQ(vn1->PriceDetails->FirstCurrencyPrice, 1000.0f);
    EXPECT_EQ(vn1->GetModelColorOfKey("RED")->ColorValue, Render::Color32(255, 0, 0, 255));

    ASSERT_EQ(vn1->Bundles.size(), 1u);
    const auto& bundle = vn1->Bundles[0];
    EXPECT_EQ(bundle->PartIDs, (std::vector<std::string>{"bag", "holder"})) << "unknown ids are left out";
    EXPECT_EQ(bundle->Parts[0], vn1->GetPartOfId("bag"));
    EXPECT_EQ(bundle->Price, 15.0f);
    // The segment is selected before the bundle is looked up by code. The answer must be the same
    // object that the model holds, not a copy.
    Catalogue().SetCurrentSegment(Catalogue().GetSegmentByName("Vintaro"));
    EXPECT_EQ(Catalogue().GetBundleByCode("VN1-PACK"), bundle);

    const auto* summary = Catalogue().GetPartAccessoryDataByID("seat-a");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ((*summary)["Colour"], (json{{"Key", "BLK"}, {"Name", "Black"}})) << "the first colour only";
    EXPECT_EQ((*summary)["FormattedPrice"], "100.00");
    EXPECT_EQ((*summary)["Price"], "10.00");
    EXPECT_EQ((*summary)["Usps"], json::array());
    // The summary is const, and operator[] on a const json object needs the key to exist.
    // MainImage must therefore be present with a null value, not left out.
    EXPECT_TRUE((*summary)["MainImage"].is_null());
}

TEST_F(PostProcessingTest, ColourValuesAreReadInEveryNotation)
{
    const Render::Color32 orange(255, 128, 0, 255);
    // All three notations give the same channels: FF is 255, 80 is 128 and 00 is 0. The prefix is
    // optional and the digits may be in either case.
    for (const char* text : {"#FF8000", "0xff8000", "FF8000"}) {
        EXPECT_EQ(ProductDataProxy::GetColorOfHEX(text), orange) << text;
    }
    // Must come before the eight-digit call, whose warning contains this very text and would make
    // the check fail.
    EXPECT_FALSE(_log.WarnedAbout("Color value is invalid"));
    // Eight digits cause a warning but still give a colour from the first six. The trailing CC
    // does not become the alpha, which stays at 255.
    EXPECT_EQ(ProductDataProxy::GetColorOfHEX("FF8000CC"), orange);
    EXPECT_TRUE(_log.WarnedAbout("AddColorToMapping -> Color value is invalid: FF8000CC"));
    EXPECT_EQ(ProductDataProxy::GetColorOfHEX(""), Render::Color32(0, 0, 0, 255));
    // Channels without digits read as 0: F8 gives red 248, while green and blue stay at 0 and
    // alpha at 255.
    EXPECT_EQ(ProductDataProxy::GetColorOfHEX("#F8"), Render::Color32(248, 0, 0, 255));
}

// The look-up tables that the range filters, the key features and the
// camera presets leave on the fixture catalogue.
TEST_F(PostProcessingTest, FilterTableIsFilledOnTheFirstLoad)
{
    Start();
    // VN1 and SX1 share index 2, and these two are also the codes listed by the first filter
    // below. VN2 and DN1 share index 5.
    const std::vector<std::pair<std::string, int>> expected = {{"VN1", 2}, {"VN2", 5}, {"SX1", 2}, {"DN1", 5}};
    for (const auto& [code, index] : expected) {
        EXPECT_EQ(Model(code)->FilterIndex, index) << code;
    }
    const auto& filters = Catalogue().GetModelFilters();
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0]->ModelCodes, (std::vector<std::string>{"VN1", "SX1"})) << "each code once";
    EXPECT_EQ(filters[0]->Label, "SMALL");
    auto labels = [](const SegmentVO& aSegment) {
        std::vector<std::string> labels;
        for (const auto& filter : aSegment.ModelFilterMap) {
            labels.push_back(filter->Label);
        }
        return labels;
    };
    EXPECT_EQ(labels(*Catalogue().GetSegmentByName("Vintaro")), (std::vector<std::string>{"SMALL", "ALL"}));
    // SMALL lists VN1 and SX1 but not DN1, so Dunerig is left with ALL. Quadruns, a parent without
    // models, gets no filters.
    EXPECT_EQ(labels(*Catalogue().GetSegmentByName("Dunerig")), std::vector<std::string>{"ALL"});
    EXPECT_TRUE(labels(*Catalogue().GetSegmentByName("Quadruns")).empty());
}

TEST_F(PostProcessingTest, KeyFeatureTableReachesTheModels)
{
    Start();
    const auto& mapping = Catalogue().KeyFeatureMapping;
    ASSERT_EQ(mapping.size(), 2u) << "no empty key, the first entry of a key wins";
    EXPECT_EQ(mapping.at("KF_ENGINE")->CameraPresetID, "kf_engine");
    EXPECT_EQ(mapping.at("KF_BAGS")->Parts, (std::vector<std::string>{"bag", "holder"}));

    const auto& features = Model("VN1")->KeyFeatures;
    // The third feature has no mapping but stays in the list, so a model's features keep their
    // number and order.
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[0]->CameraPresetID, "kf_engine");
    EXPECT_EQ(features[1]->CameraPresetID, "kf_bags");
    EXPECT_EQ(features[1]->Parts, (std::vector<std::string>{"bag", "holder"}));
    EXPECT_EQ(features[2]->CameraPresetID, "") << "no mapping for KF_OTHER";
}

TEST_F(PostProcessingTest, CameraPresetTableAnswersByViewTypeIdAndSegment)
{
    Start();
    const CameraDataProxy& cameras = CameraData();
    // The zoom serves as a fingerprint that tells which preset answered. A missing target becomes
    // -1, so it shows up as a plain mismatch instead of a null access.
    auto zoom = [](const std::shared_ptr<CameraTargetVO>& aTarget) { return aTarget ? aTarget->Zoom : -1.0f; };
    // Changes the current segment, which the camera look-ups depend on. Each expectation below
    // therefore belongs to the latest selection, and moving a line can change its answer.
    auto inSegment = [this](const char* aName) { Catalogue().SetCurrentSegment(Catalogue().GetSegmentByName(aName)); };

    EXPECT_EQ(zoom(cameras.GetTargetByView("bikeSelection")), 2.0f) << "no current segment: the first candidate";
    inSegment("Vintaro");
    EXPECT_EQ(zoom(cameras.GetTargetByView("BIKESELECTION")), 2.0f) << "the segment's own preset";
    inSegment("SX");
    EXPECT_EQ(zoom(cameras.GetTargetByView("bikeSelection")), 3.0f) << "presets for every segment";
    // The model's preset, 4, wins over the one for every segment, 3, and "Sx1" matches the code
    // SX1 regardless of case.
    EXPECT_EQ(zoom(cameras.GetTargetByView("bikeSelection", "Sx1")), 4.0f) << "the model's preset";
    EXPECT_EQ(zoom(cameras.GetTargetByView("unknown")), 1.0f) << "the default preset";
    EXPECT_EQ(cameras.GetTargetByView(""), nullptr);
    // The types are candidates: "none" has no preset, so the look-up goes on to "SEAT" and ignores
    // its case.
    EXPECT_EQ(zoom(cameras.GetTargetByPartType({"none", "SEAT"})), 5.0f);
    EXPECT_EQ(zoom(cameras.GetTargetByCategoryType({"Luggage"})), 6.0f);
    EXPECT_EQ(zoom(cameras.GetTargetByPresetID("KF_BAGS")), 7.0f);
    EXPECT_EQ(zoom(cameras.GetDefaultCameraTarget()), 1.0f);

    inSegment("Vintaro");
    // The photo targets depend on the current segment: two for Vintaro, three once the selection
    // is cleared. Valid indices run from 0 to the count minus one, and others give null.
    ASSERT_EQ(cameras.GetPhotoTargetsCount(), 2);
    EXPECT_EQ(zoom(cameras.GetPhotoTargetByIndex(0)), 8.0f);
    EXPECT_EQ(zoom(cameras.GetPhotoTargetByIndex(1)), 9.0f);
    EXPECT_EQ(cameras.GetPhotoTargetByIndex(2), nullptr);
    EXPECT_EQ(cameras.GetPhotoTargetByIndex(-1), nullptr);
    Catalogue().SetCurrentSegment(nullptr);
    EXPECT_EQ(cameras.GetPhotoTargetsCount(), 3);
}

TEST_F(PostProcessingTest, CameraTargetRequestsAreAnsweredOnTheBus)
{
    Start();
    // Drops what was recorded during Start(), so that the answers collected below belong to the
    // requests of this test.
    _recorder->Clear();
    auto params = std::make_shared<CameraTargetParams>();
    params->View = "bikeSelection";
    _facade->SendNotification(CoreNotes::REQUEST_CAMERA_TARGET_BY_VIEW, params);
    // The same params object is changed and sent again. The flag decides the name of the reply, so
    // the second answer arrives as CAMERA_TARGET_CHANGE_LIMITS.
    params->ResetCameraLimits = true;
    params->PartTypes = {"seat"};
    _facade->SendNotification(CoreNotes::REQUEST_CAMERA_TARGET_BY_PART_TYPE, params);
    _facade->SendNotification(CoreNotes::REQUEST_DEFAULT_CAMERA_TARGET);

    const auto changes = _recorder->GetNotifications();
    std::vector<std::pair<std::string, float>> answers;
    for (const auto& note : changes) {
        // Notes whose body is not a CameraTargetVO are passed over, which leaves the replies in
        // the order they were sent.
        if (auto target = note.GetBody().Record<CameraTargetVO>()) {
            answers.emplace_back(note.GetName(), target->Zoom);
        }
    }
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, float>>{{CoreNotes::CAMERA_TARGET_CHANGE, 2.0f},
                                                                   {CoreNotes::CAMERA_TARGET_CHANGE_LIMITS, 5.0f},
                                                                   {CoreNotes::CAMERA_TARGET_CHANGE, 1.0f}}));

    // Without this the earlier answers would still be recorded and the two negative checks would
    // fail. params still has ResetCameraLimits set, so both reply names are checked.
    _recorder->Clear();
    _facade->SendNotification(CoreNotes::REQUEST_CAMERA_TARGET_BY_ARTIST, params);
    _facade->SendNotification(CoreNotes::REQUEST_CAMERA_TARGET_BY_PRESET_ID, std::make_shared<CameraTargetParams>());
    EXPECT_FALSE(_recorder->Has(CoreNotes::CAMERA_TARGET_CHANGE));
    EXPECT_FALSE(_recorder->Has(CoreNotes::CAMERA_TARGET_CHANGE_LIMITS));
    EXPECT_TRUE(_log.LoggedAbout("No camera target defined for type CoreNotes.RequestCameraTargetByArtist"));
    EXPECT_TRUE(_log.LoggedAbout("No camera target defined for type CoreNotes.RequestCameraTargetByPresetId"));
}

} // namespace
