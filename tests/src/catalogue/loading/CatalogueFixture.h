/*
 * Builds a small catalogue as JSON documents, writes them to a temporary content folder and starts
 * the core on it, so tests can query the proxies after a real start-up. SetUp fills the documents,
 * a test may alter them, and Start writes them and boots; later changes to the documents do not
 * reach the files. During start-up CatalogueBehaviour registers a command that switches the loader
 * to the built-in copies and begins the loading. The documents refer to each other by segment key,
 * model code and part code, so a changed code has to be changed in each of them.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetParams.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/resources/ResourceLoader.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"
#include "tests/support/NotificationRecorder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace CatalogueLoadingTest {

namespace fs = std::filesystem;
using json = nlohmann::json;

// What the applications' start commands do offline: built-in copies only.
class LoadBuiltInFeedsCommand : public Mvc::SimpleCommand {
public:
    // Both loader settings come before LoadFeedData, because loading has to find them already in
    // place.
    void Execute(const Mvc::Notification&) override
    {
        Mvc::Facade* facade = GetFacade();
        auto* loader = facade->Retrieve<CachingLoaderProxy>();
        loader->SetHasInternet(false);
        loader->SetForceFallback(true);
        facade->Retrieve<ProductDataProxy>()->LoadFeedData();
    }
};

// The core start-up with the test's logger kept in place.
class CatalogueBehaviour : public CoreBehaviour {
protected:
    // Left empty so that the base class does not install its own logger, and the log capture of
    // the fixture goes on receiving warnings.
    void InitializeLogger() override {}
    void InitializeApplication() override
    {
        // The command is registered before the base start-up runs. If that sends the note and the
        // command is not yet there, nothing would load the catalogue.
        if (ApplicationFacade* facade = GetFacade()) {
            facade->RegisterCommand<LoadBuiltInFeedsCommand>(CoreNotes::CORE_APPLICATION_PREPARED);
        }
        CoreBehaviour::InitializeApplication();
    }
};

// A small catalogue as built-in copies in a temporary content folder:
//   Vintaro  VN1 (2024; seats, side bag with holder and inner bag, exhaust
//            with dB insert, mirror mapped under its old code) and VN2
//   SX       SX1 and NOMAP (no bike mapping)
//   Circuita no feed entry; Quadruns no models, parent of Dunerig DN1.
// Tests change the documents before Start().
class CatalogueFixture : public Engine::Testing::RuntimeTest {
protected:
    CatalogueFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        // Process id and test name make up the folder name, so test processes running side by side
        // do not share files.
        _root = fs::temp_directory_path() / ("bikeloft-catalogue-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so files left behind by an earlier run are removed
        // before the folder is filled.
        fs::remove_all(_root);
        fs::create_directories(_root / "appdata");
        // Data the application stores goes below the test's own folder and is removed with it.
        Engine::Application::SetPersistentDataPath((_root / "appdata").string());
        AppData = DefaultAppData();
        Segments = DefaultSegments();
        Filters = DefaultFilters();
        KeyFeatures = DefaultKeyFeatures();
        CameraFeed = DefaultCameras();
        BikeMapping = DefaultBikeMapping();
        // The part number is written "EXH" while the catalogue has "exh"; audio rows are matched
        // regardless of case.
        AudioMapping =
            json::array({{{"modelCode", "VN1"}, {"modelYear", 2024}, {"partNumber", "EXH"}, {"file", "snd_exh"}}});
        // One pair for each outcome: "mir" exists in the catalogue, so MIR-OLD can be renamed; the
        // pair with a blank old code is ignored; "nowhere" is no part, so OLD-X has no usable
        // successor.
        Superseded = json::array({{{"old", "MIR-OLD"}, {"new", "mir"}},
                                  {{"old", ""}, {"new", "seat-a"}},
                                  {{"old", "OLD-X"}, {"new", "nowhere"}}});
    }

    // The recorder was built on the facade and is released before the base takes the runtime down.
    // The folder goes last, and the error code keeps a failed removal from throwing.
    void TearDown() override
    {
        _recorder.reset();
        RuntimeTest::TearDown();
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    // Writes the documents as built-in copies (a null document is left out).
    void WriteContent()
    {
        // The application data lies directly in the data folder, the feeds below it in the
        // fallback folder. The segments have a path with region and language, the other feeds
        // share "app".
        const fs::path data = _root / "content" / "Segments/Global/Resources/Data";
        Write(data / "appdata.json", AppData);
        const fs::path fallback = data / "fallback/v4.0";
        Write(fallback / "zor-prod-eu/en/segments/index.json", Segments);
        Write(fallback / "app/filters.json", Filters);
        Write(fallback / "app/keyfeatures.json", KeyFeatures);
        Write(fallback / "app/cameradata.json", CameraFeed);
        Write(fallback / "app/bikemapping.json", BikeMapping);
        Write(fallback / "app/audiomapping.json", AudioMapping);
        Write(fallback / "app/superseded.json", Superseded);
        // Set only after the files are written, so the loader is not pointed at a half-filled
        // folder.
        ResourceLoader::SetContentRoot(_root / "content");
    }

    // Writes the content, starts the core and runs the first frame, which
    // loads the whole catalogue from the built-in copies.
    void Start()
    {
        WriteContent();
        Boot();
    }

    // Starts the core on whatever content root is set.
    void Boot()
    {
        _facade = ApplicationFacade::GetInstance();
        // The recorder is created before the component is added, so it is there for the notes of
        // the start-up itself.
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        Engine::GameObject::Create("Application")->AddComponent<CatalogueBehaviour>();
        // Runs one frame. The proxies should be queried only after it.
        Engine::Player::Step();
    }

    // This accessor and the two below dereference the facade and the retrieved proxy unchecked, so
    // they may be used only after Start or Boot; until then the facade pointer is null.
    ProductDataProxy& Catalogue() const { return *_facade->Retrieve<ProductDataProxy>(); }
    AssetMappingProxy& Mapping() const { return *_facade->Retrieve<AssetMappingProxy>(); }
    CameraDataProxy& CameraData() const { return *_facade->Retrieve<CameraDataProxy>(); }

    std::shared_ptr<ModelVO> Model(const std::string& aCode) const { return Catalogue().GetModelByCode(aCode, 0); }

    // The extra fields replace those of the same name, so {"Visible": false} hides a part. Only
    // the top level is merged: a nested object is replaced as a whole.
    static json PartEntry(const std::string& aId, json aExtra = json::object())
    {
        json entry = {{"PartCode", aId}, {"Title", "Part " + aId}, {"Price", "10.00"}, {"Visible", true}};
        entry.update(aExtra);
        return entry;
    }

    static json ModelEntry(const std::string& aCode, int aYear, json aExtra = json::object())
    {
        // The ID differs from the code ("m-VN1" against "VN1"), so a mix-up of the two shows. One
        // colour has a "#" before its hex value and the other does not.
        json entry = {{"ID", "m-" + aCode},
                      {"ProductModelID", aCode},
                      {"ProductModelCode", aCode},
                      {"ProductModelYear", aYear},
                      {"ProductName", "Model " + aCode},
                      {"Price", {{"FirstCurrencyPrice", "1000.00"}, {"ModelDescription", "RRP"}}},
                      {"DefaultColor", "RED"},
                      {"Colors", json::array({{{"ID", "RED"}, {"Name", "Red"}, {"HEX", "#FF0000"}},
                                              {{"ID", "BLK"}, {"Name", "Black"}, {"HEX", "000000"}}})}};
        // A field given by the caller wins. DN1, for example, passes a blank DefaultColor and so
        // loses RED.
        entry.update(aExtra);
        return entry;
    }

    // Each mapping starts with a frame and one decal for each of the colours RED and BLK that
    // ModelEntry gives a model. These three carry no id and are defaults; the parts of the caller
    // follow from index 3.
    static json MapEntry(const std::string& aCode, json aYears, json aParts = json::array())
    {
        json parts = json::array({{{"prefab", aCode + "_frame"}, {"default", true}},
                                  {{"prefab", aCode + "_decal_red"}, {"modelColor", "RED"}, {"default", true}},
                                  {{"prefab", aCode + "_decal_blk"}, {"modelColor", "BLK"}, {"default", true}}});
        // The parts are added one by one, since pushing the array itself would nest it as a single
        // element.
        for (const auto& part : aParts) {
            parts.push_back(part);
        }
        return {{"modelCode", aCode},    {"modelReference", ""},
                {"modelYears", aYears},  {"assetBundles", {"b/" + aCode}},
                {"defaultColor", "RED"}, {"configurableParts", parts}};
    }

    json AppData;
    json Segments;
    json Filters;
    json KeyFeatures;
    json CameraFeed;
    json BikeMapping;
    json AudioMapping;
    json Superseded;

    // Exists from the construction of the fixture, so warnings logged while the core starts are
    // captured too.
    CatalogueTest::LogCapture _log;
    ApplicationFacade* _facade = nullptr;
    // Null until Boot has run.
    std::unique_ptr<NotificationRecorder> _recorder;

private:
    static void Write(const fs::path& aFile, const json& aDocument)
    {
        if (aDocument.is_null()) {
            return;
        }
        fs::create_directories(aFile.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(aFile, std::ios::binary) << aDocument.dump(2);
    }

    // The name also serves as label and the key as server path. The parent is written only when it
    // is not blank, so a top-level segment has no such field at all.
    static json Segment(const char* aName, const char* aKey, const char* aShort, const char* aParent = "")
    {
        json segment = {{"name", aName}, {"key", aKey}, {"short", aShort}, {"label", aName}, {"serverPath", aKey}};
        if (*aParent) {
            segment["parent"] = aParent;
        }
        return segment;
    }

    // The keys join these segments to the feed: SX finds its models under "streetax", not under
    // its name. The short names are the ones used in the segments lists of the camera presets.
    static json DefaultAppData()
    {
        return {{"buildInfo", {{"environment", 0}}},
                {"segments",
                 {Segment("Vintaro", "vintaro", "vn"), Segment("SX", "streetax", "sx"),
                  Segment("Circuita", "circuita", "cr"), Segment("Quadruns", "quadruns", "qdrn"),
                  Segment("Dunerig", "dunerig", "dnrg", "Quadruns")}}};
    }

    static json DefaultSegments()
    {
        // The conflicts of seat-a name seat-b twice and a part that does not exist. Its colours
        // mix a number and a text as price, and the second has no Key and points to a variant,
        // "seat-ab", that has no part entry of its own.
        json parts = json::array({
            PartEntry("seat-a",
                      {{"Logic", {{"conflicting", {"seat-b", "seat-b", "nowhere"}}}},
                       {"Colors",
                        {{{"ID", "BLK"}, {"Key", "BLK"}, {"Name", "Black"}, {"Variant", "seat-a"}, {"Price", 100}},
                         {{"ID", "BRN"}, {"Name", "Brown"}, {"Variant", "seat-ab"}, {"Price", "120.00"}}}}}),
            PartEntry("seat-b", {{"Logic", {{"conflicting", {"seat-a"}}}}}),
            PartEntry("bag", {{"Logic", {{"required", {"holder"}}, {"optional", {"inner"}}}}}),
            PartEntry("holder"),
            PartEntry("inner"),
            PartEntry("exh", {{"Logic", {{"streetLegal", {"dbk"}}}}}),
            PartEntry("dbk", {{"Visible", false}}),
            PartEntry("mir"),
        });
        // Covers uneven input: keys in mixed case, a part code "missing" that no part has, and a
        // subcategory with a blank key. The part "dbk" is listed under exhausts although it is not
        // visible.
        json categories = json::array({
            {{"Key", "Comfort"},
             {"Title", "Comfort"},
             {"SubCategories", {{{"Key", "Seat"}, {"Title", "Seats"}, {"Parts", {"seat-a", "seat-b"}}}}}},
            {{"Key", "luggage"},
             {"Title", "Luggage"},
             {"SubCategories",
              {{{"Key", "sidebag"}, {"Title", "Side bags"}, {"Parts", {"bag", "inner", "missing"}}},
               {{"Key", ""}, {"Title", "Holders"}, {"Parts", {"holder"}}}}}},
            {{"Key", "performance"},
             {"Title", "Performance"},
             {"SubCategories",
              {{{"Key", "exhaust"}, {"Title", "Exhausts"}, {"Parts", {"exh", "dbk"}}},
               {{"Key", "mirror"}, {"Title", "Mirrors"}, {"Parts", {"mir"}}}}}},
        });
        // KF_OTHER has no title and no entry among the key features. The bundle lists "gone",
        // which is no part, next to two real ones.
        json vn1 = ModelEntry(
            "VN1", 2024,
            {{"PartCategories", categories},
             {"Features",
              {{{"Key", "KF_ENGINE"}, {"Title", "Engine"}},
               {{"Key", "KF_BAGS"}, {"Title", "Bags"}},
               {{"Key", "KF_OTHER"}}}},
             {"Assets", {{"Images", {{{"url", "vn1.jpg"}}}}, {"Videos", {{{"id", "vid-vn1"}}}}}},
             {"TechSpecifications",
              {{{"Description", "Engine"}, {"TechSpecsValues", {{{"Label", "Power"}, {"Value", "50 kW"}}}}}}},
             {"Bundles",
              {{{"BundleCode", "VN1-PACK"},
                {"Title", "Pack"},
                {"Price", "15.00"},
                {"Parts", {"bag", "holder", "gone"}}}}}});
        // GRN is not among the model's two colours, RED and BLK, so the default colour of VN2
        // cannot be found there.
        json vn2 = ModelEntry("VN2", 2024, {{"DefaultColor", "GRN"}});
        // The last entry has a key that the application data does not declare, so its model LOST
        // belongs to no known segment.
        return {{"Parts", parts},
                {"Segment",
                 {{{"Key", "vintaro"}, {"ID", "seg-vn"}, {"Title", "Vintaro Classics"}, {"Models", {vn1, vn2}}},
                  {{"Key", "streetax"},
                   {"ID", "seg-sx"},
                   {"Title", "SX Street"},
                   {"Models", {ModelEntry("SX1", 2024), ModelEntry("NOMAP", 2024)}}},
                  {{"Key", "quadruns"}, {"ID", "seg-qd"}, {"Title", "Quadruns"}},
                  {{"Key", "dunerig"},
                   {"ID", "seg-dn"},
                   {"Title", "Dunerig"},
                   {"Models", {ModelEntry("DN1", 2024, {{"DefaultColor", ""}})}}},
                  {{"Key", "unknown"}, {"Models", {ModelEntry("LOST", 2024)}}}}}};
    }

    static json DefaultFilters()
    {
        // VN1 is listed twice under SMALL, and the button indexes 2 and 5 leave gaps, so neither
        // may be taken as a clean sequence.
        return {{"types",
                 {{{"button_index", 2}, {"label", "SMALL"}, {"bikes", {"VN1", "SX1", "VN1"}}},
                  {{"button_index", 5}, {"label", "ALL"}, {"bikes", {"VN1", "VN2", "SX1", "DN1"}}}}}};
    }

    static json DefaultKeyFeatures()
    {
        // KF_ENGINE comes twice with different angles, the bag entry holds a blank part code
        // between two real ones, and the last entry has a blank key.
        return json::array({{{"key", "KF_ENGINE"}, {"angle", "kf_engine"}},
                            {{"key", "KF_BAGS"}, {"angle", "kf_bags"}, {"parts", {"bag", "", "holder"}}},
                            {{"key", "KF_ENGINE"}, {"angle", "second"}},
                            {{"key", ""}, {"angle", "nameless"}}});
    }

    // The zoom differs for each preset below, so a test can tell from it which one was chosen.
    static json Preset(json aKeys, float aZoom, bool aDefault = false)
    {
        json preset = aKeys;
        preset["data"] = {{"zoom", aZoom}, {"locked", false}};
        preset["default"] = aDefault;
        return preset;
    }

    static json DefaultCameras()
    {
        // The three spellings of the bike selection view become one key, since views are stored in
        // lower case. Segment vn then has its own preset (2), the others share 3, and model SX1
        // has 4. In photo mode vn is offered 8 and 9, and sx 9 and 10.
        return json::array({
            Preset(json::object(), 1.0f, true),
            Preset({{"views", {"BikeSelection"}}, {"segments", {"vn"}}}, 2.0f),
            Preset({{"views", {"bikeselection"}}}, 3.0f),
            Preset({{"views", {"bikeSelection"}}, {"models", {"SX1"}}}, 4.0f),
            Preset({{"partTypes", {"seat"}}}, 5.0f),
            Preset({{"catTypes", {"luggage"}}}, 6.0f),
            Preset({{"presets", {"kf_bags"}}}, 7.0f),
            Preset({{"views", {"photomode"}}, {"segments", {"vn"}}}, 8.0f),
            Preset({{"views", {"photomode"}}}, 9.0f),
            Preset({{"views", {"photomode"}}, {"segments", {"sx"}}}, 10.0f),
        });
    }

    static json DefaultBikeMapping()
    {
        // The mirror is mapped under MIR-OLD, so it belongs to the catalogue part "mir" only once
        // the superseded codes are applied. The part "inner" has no mapping entry.
        json vn1Parts = json::array({{{"id", "seat-a"}, {"prefab", "VN1_seat_a"}, {"default", false}},
                                     {{"id", "seat-b"}, {"prefab", "VN1_seat_b"}, {"default", false}},
                                     {{"id", "bag"}, {"prefab", "VN1_bag"}, {"default", false}},
                                     {{"id", "holder"}, {"prefab", "VN1_holder"}, {"default", false}},
                                     {{"id", "exh"}, {"prefab", "VN1_exh"}, {"default", false}},
                                     {{"id", "dbk"}, {"prefab", "VN1_dbk"}, {"default", false}},
                                     {{"id", "MIR-OLD"}, {"prefab", "VN1_mir"}, {"default", false}}});
        // SX1 is mapped for two years while its catalogue entry is for 2024 only. NOMAP is left
        // out, which gives the tests a model without a mapping.
        return json::array({MapEntry("VN1", {2024}, vn1Parts), MapEntry("VN2", {2024}), MapEntry("SX1", {2023, 2024}),
                            MapEntry("DN1", {2024})});
    }

    fs::path _root;
};

} // namespace CatalogueLoadingTest
