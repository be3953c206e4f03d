// Edge cases of the configurator's state, colour changes, start and model
// load, one table: each case sets up what it needs and checks the outcome.

#include "ConfiguratorFixture.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include "src/assets/AssetManagerRequest.h"
#include "src/catalogue/ModelVersionVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/core/notes/AssetManagerNotes.h"

#include "platform/content/AssetBundle.h"

#include <functional>

using namespace ConfiguratorTest;

namespace {

// The render bike of the fixture bundles: red by default, also in blue.
const char* const kMapping = R"([
  { "modelCode": "TST", "modelYears": [2024], "assetBundles": ["bike"], "defaultColor": "red",
    "configurableParts": [
      { "prefab": "frame", "default": true },
      { "prefab": "tank_red", "default": true, "modelColor": "red" },
      { "prefab": "tank_blue", "default": true, "modelColor": "blue" },
      { "id": "seat-std", "prefab": "seat", "default": false } ] },
  { "modelCode": "DEP", "modelYears": [2024], "assetBundles": ["deps"],
    "configurableParts": [ { "prefab": "d", "default": true } ] }
])";

} // namespace

// Common ground for the table's cases: the mapping is in place and _model is a TST model of 2024,
// but no bike is assembled. Cases that need one on show call BuildBike themselves.
class ConfiguratorEdgeCasesTest : public ConfiguratorFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the lines after it use the facade's proxies, and the
        // model assigned last is the one the cases see.
        ConfiguratorFixture::SetUp();
        // The mapping text is handed straight to the load callback, so no feed has to be fetched.
        _facade->Retrieve<AssetMappingProxy>()->OnDataLoaded("bikemapping", FeedTypes{}, kMapping);
        _loader = _facade->Retrieve<ModelLoaderProxy>();
        _model = MakeModel("TST");
        // The same default as in the mapping. It also ends the SKU of a bike without a chosen
        // colour, as in "2024-TST-red".
        _model->DefaultModelColor = "red";
    }

    static std::shared_ptr<ModelVO> MakeModel(const std::string& aCode)
    {
        return CatalogueTest::Model(aCode, 2024, -1.0f); // no prices
    }

    // The assembled render bike, as a completed model load leaves it.
    void BuildBike()
    {
        // Loaded bundles are listed globally and may remain from an earlier case, so one named
        // "bike" is reused and the file is read only if there is none.
        Engine::AssetBundle* bundle = nullptr;
        for (Engine::AssetBundle* loaded : Engine::AssetBundle::GetAllLoadedAssetBundles()) {
            if (loaded->GetName() == "bike") {
                bundle = loaded;
            }
        }
        if (!bundle) {
            bundle =
                Engine::AssetBundle::LoadFromFile(std::filesystem::path(CONFIGURATOR_TEST_BUNDLES) / "Linux" / "bike");
        }
        // A failed ASSERT leaves only this function; the case that called it carries on with the
        // failure recorded.
        ASSERT_TRUE(bundle);
        // The cache is emptied before the bundle goes in under "bike", the name the mapping lists
        // for TST. The load that follows relies on that entry.
        _loader->ClearCachedAssetBundles();
        _loader->CacheAssetBundle("bike", bundle);
        ASSERT_TRUE(_loader->LoadDefaultModel("TST", 2024, true));
    }

    // ModelId repeats the model's code, so the configuration names its model by text as well as by
    // pointer.
    std::shared_ptr<ModelConfigVO> ConfigOf(const std::shared_ptr<ModelVO>& aModel)
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = aModel;
        config->ModelId = aModel->Code;
        return config;
    }

    void ColorBike(const std::string& aKey)
    {
        // The request goes out as a notification and not as a proxy call, so the checks cover the
        // handling behind it, including what is announced and tracked.
        _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_BIKE_COLOR_CHANGE,
                                  std::make_shared<ColorChangeParams>(aKey));
    }

    // Makes a part with one colour per key, in the given order. M1 with SLV and BLK gets the
    // variant codes "M1-SLV" and "M1-BLK"; an empty key gets an empty code. Part here is the
    // fixture's own helper taking an ID and a type, not the priced one from CatalogueTest.
    std::shared_ptr<PartVO> ColoredPart(const std::string& aId, const std::vector<std::string>& aKeys)
    {
        auto part = Part(aId, "type-" + aId);
        for (const std::string& key : aKeys) {
            auto color = std::make_shared<PartColorDetailsVO>();
            color->Key = key;
            color->VariationPartCode = key.empty() ? "" : aId + "-" + key;
            part->Colors.push_back(color);
        }
        return part;
    }

    ModelLoaderProxy* _loader = nullptr;
};

// The fixture's members, reachable from the table's functions.
class EdgeCaseAccess : public ConfiguratorEdgeCasesTest {
public:
    using ConfiguratorEdgeCasesTest::_analytics;
    using ConfiguratorEdgeCasesTest::_facade;
    using ConfiguratorEdgeCasesTest::_loader;
    using ConfiguratorEdgeCasesTest::_model;
    using ConfiguratorEdgeCasesTest::_proxy;
    using ConfiguratorEdgeCasesTest::_recorder;
    using ConfiguratorEdgeCasesTest::BuildBike;
    using ConfiguratorEdgeCasesTest::ColorBike;
    using ConfiguratorEdgeCasesTest::ColoredPart;
    using ConfiguratorEdgeCasesTest::ConfigOf;
    using ConfiguratorEdgeCasesTest::Configure;
    using ConfiguratorEdgeCasesTest::MakeModel;
    using ConfiguratorEdgeCasesTest::Part;
};

// The test itself is an EdgeCaseAccess (a cast from the plain fixture
// would name an object of another type).
EdgeCaseAccess& Access(EdgeCaseAccess& aTest)
{
    // The upcast happens through the parameter type alone, so no explicit cast is needed and a
    // wrong fixture type would not compile.
    return aTest;
}

// One row of the table. The name also becomes part of the test's name, so it must be unique and
// consist of letters, digits and underscores.
struct EdgeCase {
    const char* name;
    std::function<void(EdgeCaseAccess&)> run;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const EdgeCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

// GoogleTest builds a new object of this class for each row, so members such as _model and the
// recorder don't carry over from one case to the next.
class ConfiguratorEdgeCases : public EdgeCaseAccess, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ConfiguratorEdgeCases, Holds)
{
    // A fatal ASSERT inside the case returns from its function to this line, where nothing more is
    // left to run.
    GetParam().run(*this);
}

const EdgeCase kEdgeCases[] = {
    // --- State and records -------------------------------------------------------
    {"ConfigurationBeforeAnyIsEmptyAndKept",
     [](auto& aTest) {
         auto& t = Access(aTest);
         // The first call creates an empty configuration and stores it. The second must return the
         // same object, or changes made through the first would be lost.
         auto first = t._proxy->GetCurrentConfig();
         ASSERT_TRUE(first);
         EXPECT_TRUE(first->Parts.empty());
         EXPECT_EQ(t._proxy->GetCurrentConfig(), first);
     }},
    {"SameModelAnnouncedOnceNullAnnouncedToo",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t._proxy->SetCurrentModelData(t._model);
         t._proxy->SetCurrentModelData(t._model);
         EXPECT_EQ(t._recorder->Count(ModelNotes::MODEL_UPDATED), 1);
         // Clearing the model is a change as well and is announced with a body that holds no
         // record. The repeated model before it added nothing to the count.
         t._proxy->SetCurrentModelData(nullptr);
         ASSERT_EQ(t._recorder->Count(ModelNotes::MODEL_UPDATED), 2);
         EXPECT_FALSE(t._recorder->GetNotifications().back().GetBody().template Record<ModelVO>());
     }},
    {"AddingAConfiguredIdChangesNothing",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t.Part("S1", "seat");
         t.Configure({"S1"});
         auto config = t._proxy->GetCurrentConfig();
         // The copy is a different object with the same ID, so the refusal shows that configured
         // parts are matched by ID. A refused addition must not mark the configuration as changed
         // or unsaved.
         EXPECT_FALSE(t._proxy->AddParts({PartVO::CopyOf(t._model->Parts.front())}));
         EXPECT_EQ(config->Parts.size(), 1u);
         EXPECT_FALSE(config->IsChanged);
         EXPECT_TRUE(config->IsSaved);
     }},
    {"AddingAPartOfSeveralColoursChoosesTheFirstKey",
     [](auto& aTest) {
         auto& t = Access(aTest);
         // A first colour is chosen only when there is something to choose from and the colours
         // have keys: SLV for M1, nothing for M2 because its second key is empty, and nothing for
         // M3 with its single colour.
         auto keyed = t.ColoredPart("M1", {"SLV", "BLK"});
         auto unkeyed = t.ColoredPart("M2", {"SLV", ""});
         auto single = t.ColoredPart("M3", {"SLV"});
         EXPECT_TRUE(t._proxy->AddParts({keyed, unkeyed, single}));
         EXPECT_EQ(keyed->SelectedColorKey, "SLV");
         EXPECT_EQ(unkeyed->SelectedColorKey, "");
         EXPECT_EQ(single->SelectedColorKey, "");
         EXPECT_TRUE(t._proxy->GetCurrentConfig()->IsChanged);
         EXPECT_FALSE(t._proxy->GetCurrentConfig()->IsSaved);
     }},
    {"RemovingUnconfiguredPartsChangesNothing",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t.Part("S1", "seat");
         // S2 belongs to the model but was not configured, so removing it returns false and leaves
         // both flags alone.
         auto other = t.Part("S2", "seat");
         t.Configure({"S1"});
         EXPECT_FALSE(t._proxy->RemoveParts({other}));
         EXPECT_FALSE(t._proxy->GetCurrentConfig()->IsChanged);
         EXPECT_TRUE(t._proxy->GetCurrentConfig()->IsSaved);
     }},
    {"TypeLookUpIgnoresCaseIdLookUpDoesNot",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t.Part("Seat-1", "Seat");
         t.Configure({"Seat-1"});
         // The type "Seat" is found as "SEAT", while the ID must match letter for letter.
         EXPECT_EQ(t._proxy->getPartsConfiguredByType("SEAT").size(), 1u);
         EXPECT_TRUE(t._proxy->getPartConfigured("Seat-1"));
         EXPECT_FALSE(t._proxy->getPartConfigured("SEAT-1"));
     }},
    {"SelectedPartTypesAnnouncedOncePerList",
     [](auto& aTest) {
         auto& t = Access(aTest);
         auto types = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"seat", "grips"});
         t._proxy->SetSelectedPartTypes(types);
         // Setting the list that is already selected must stay silent, which keeps listeners from
         // handling the same selection twice.
         t._proxy->SetSelectedPartTypes(types);
         ASSERT_EQ(t._recorder->Count(BikeloftNotes::SELECTED_PARTTYPES_UPDATED), 1);
         // The body carries the vector itself. As gives a pointer that is null for another type,
         // hence the ASSERT before it is dereferenced.
         const auto* sent = t._recorder->GetNotifications().back().GetBody().template As<std::vector<std::string>>();
         ASSERT_TRUE(sent);
         EXPECT_EQ(*sent, *types);
     }},
    {"EmptyStepStack",
     [](auto& aTest) {
         auto& t = Access(aTest);
         // On an empty stack the last step is null and removing does nothing, so the count stays
         // at 0 and doesn't go negative.
         EXPECT_FALSE(t._proxy->GetLastStep());
         t._proxy->RemoveLastStep();
         EXPECT_EQ(t._proxy->GetStepCount(), 0);
         t._proxy->AddStep(std::make_shared<PartTypesParam>("seat", std::vector<std::string>{"seat"}, "", "", true),
                           ConfigStepVO::STEP_TYPE::PARTS);
         ASSERT_TRUE(t._proxy->GetLastStep());
         EXPECT_EQ(t._proxy->GetLastStep()->Type, ConfigStepVO::STEP_TYPE::PARTS);
         t._proxy->RemoveAllSteps();
         EXPECT_EQ(t._proxy->GetStepCount(), 0);
     }},
    // --- Colour changes ------------------------------------------------------------
    {"BikeColourTakenIsRecordedAnnouncedAndTracked",
     [](auto& aTest) {
         auto& t = Access(aTest);
         // The bike comes first, because a colour counts as taken only once the loader shows it on
         // an assembled bike.
         t.BuildBike();
         t.Configure({});
         t.ColorBike("blue");
         auto config = t._proxy->GetCurrentConfig();
         // Configuration and loader each keep the colour, and both must say "blue". The tracked
         // SKU is built after the change, so it ends in the new colour.
         EXPECT_EQ(config->ModelColor.value_or(""), "blue");
         EXPECT_EQ(t._loader->GetCurrentBikeColor().value_or(""), "blue");
         EXPECT_TRUE(config->IsChanged);
         EXPECT_EQ(t._recorder->Count(BikeloftNotes::CONFIG_CHANGED), 1);
         EXPECT_EQ(t._analytics->Events, std::vector<std::string>{"Bike color=2024-TST-blue"});
     }},
    {"BikeColourAlreadyChosenSendsAndTracksNothing",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t.BuildBike();
         t.Configure({});
         // Writing the colour directly puts the configuration in the state where red is already
         // chosen, without the announcement that a request would cause.
         t._proxy->GetCurrentConfig()->ModelColor = "red";
         t.ColorBike("red");
         EXPECT_EQ(t._recorder->Count(BikeloftNotes::CONFIG_CHANGED), 0);
         EXPECT_TRUE(t._analytics->Events.empty());
     }},
    {"BikeColourMissingFromTheMappingIsNotClaimed",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t.BuildBike();
         t.Configure({});
         // The mapping knows only red and blue. The loader stays on red, and the configuration
         // must not record a colour that the bike doesn't show.
         t.ColorBike("green");
         auto config = t._proxy->GetCurrentConfig();
         EXPECT_FALSE(config->ModelColor.has_value());
         EXPECT_EQ(t._loader->GetCurrentBikeColor().value_or(""), "red");
         EXPECT_FALSE(config->IsChanged);
         EXPECT_EQ(t._recorder->Count(BikeloftNotes::CONFIG_CHANGED), 0);
         EXPECT_TRUE(t._analytics->Events.empty());
     }},
    {"PartColourOfAPreviewedPartMarksTheConfigurationChanged",
     [](auto& aTest) {
         auto& t = Access(aTest);
         auto part = t.ColoredPart("M1", {"SLV", "BLK"});
         // Nothing is configured, so the part reaches the handler only through the request's
         // parameters. Its colour change still counts as a change of the configuration.
         t.Configure({});
         t._facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE,
                                     std::make_shared<ColorChangeParams>("BLK", part));
         EXPECT_EQ(part->SelectedColorKey, "BLK");
         EXPECT_TRUE(t._proxy->GetCurrentConfig()->IsChanged);
         EXPECT_EQ(t._recorder->Count(BikeloftNotes::CONFIG_CHANGED), 1);
         // The event names the chosen variant's code and the bike's SKU, which ends in the default
         // red because no bike colour was chosen.
         EXPECT_EQ(t._analytics->Events, std::vector<std::string>{"Part color=M1-BLK sku=2024-TST-red"});
     }},
    {"PartConfirmAfterPreviewOfTheSameColourOnlyRecolours",
     [](auto& aTest) {
         auto& t = Access(aTest);
         auto part = t.ColoredPart("M1", {"SLV", "BLK"});
         t.Configure({"M1"});
         // The configured part is another object than the catalogue's, which is why the colour is
         // set on this one and the catalogue part's key stays empty below.
         auto configured = t._proxy->getPartConfigured("M1");
         t._facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE,
                                     std::make_shared<ColorChangeParams>("BLK", configured));
         // The preview has already set BLK, so confirming it adds neither a second announcement
         // nor a second event. Both counts below stay at 1.
         t._facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE_OK,
                                     std::make_shared<ColorChangeParams>("BLK", configured));
         EXPECT_EQ(configured->SelectedColorKey, "BLK");
         EXPECT_EQ(part->SelectedColorKey, "") << "the catalogue part keeps its own key";
         EXPECT_EQ(t._recorder->Count(BikeloftNotes::CONFIG_CHANGED), 1);
         EXPECT_EQ(t._analytics->Events.size(), 1u);
     }},
    // --- Start and model load -------------------------------------------------------
    {"StartWithoutBodyMakesANewConfigurationForTheBikeOnShow",
     [](auto& aTest) {
         auto& t = Access(aTest);
         auto segment = std::make_shared<SegmentVO>();
         segment->Title = "Vintaro";
         t._facade->template Retrieve<ProductDataProxy>()->SetCurrentSegment(segment);
         // One version without ABS and one with it give the model a real ABS choice. The new
         // configuration is expected to start with ABS, as IsABSModel shows further down.
         for (bool abs : {false, true}) {
             auto version = std::make_shared<ModelVersionVO>();
             version->IsABS = abs;
             t._model->ModelVersions.push_back(version);
         }
         t.Part("S1", "seat");
         t.Configure({"S1"});
         auto previous = t._proxy->GetCurrentConfig();
         // A typed null pointer stands for the missing body: the handler still finds a
         // configuration type, but no record in it.
         t._facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR,
                                     std::shared_ptr<ModelConfigVO>());
         auto config = t._proxy->GetCurrentConfig();
         // The earlier configuration with S1 must be replaced and not emptied, so a different
         // object is required. The ASSERT also stops the case before it checks the fields of the
         // old one.
         ASSERT_NE(config, previous);
         EXPECT_TRUE(config->Parts.empty());
         EXPECT_EQ(config->Segment, "Vintaro");
         EXPECT_EQ(config->ModelId, "TST");
         EXPECT_EQ(config->ModelData, t._model);
         EXPECT_TRUE(config->IsABSModel);
         EXPECT_FALSE(config->ModelColor.has_value());
         // The recorder writes a notification as its name, a bar and its body, so this line checks
         // the requested state as well as the number of requests.
         EXPECT_EQ(t._recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE),
                   std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Configurator:default"});
     }},
    {"LoadOfTheModelOnShowKeepsItsBike",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t.BuildBike();
         // The asset request is sent even for the model already on show, yet its bike stays up
         // while that request is open.
         t._facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD, t.ConfigOf(t._model));
         EXPECT_EQ(t._recorder->Count(AssetManagerNotes::ADD_REQUEST), 1);
         EXPECT_TRUE(t._loader->GetCurrentBike());
     }},
    {"LoadOfAnotherModelTakesTheBikeDown",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t.BuildBike();
         // DEP maps to the bundle "deps". The old bike is gone as soon as the request is sent,
         // before a result has arrived.
         t._facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD, t.ConfigOf(t.MakeModel("DEP")));
         ASSERT_EQ(t._recorder->Count(AssetManagerNotes::ADD_REQUEST), 1);
         EXPECT_FALSE(t._loader->GetCurrentBike());
         // The asset request must be the last notification sent, since it is read from the end of
         // the record.
         auto request = t._recorder->GetNotifications().back().GetBody().template Record<AssetManagerRequest>();
         ASSERT_TRUE(request);
         EXPECT_EQ(request->AssetBundleNames, std::vector<std::string>{"deps"});
         // The request carries the notification to send on completion; it is how the finished
         // bundles are reported back to the model load.
         EXPECT_EQ(request->CompleteNotification->GetName(), std::string(ModelNotes::MODEL_BUNDLE_RESULT.GetName()));
     }},
    {"LoadWithoutBikeMappingSendsNothingAndKeepsTheBike",
     [](auto& aTest) {
         auto& t = Access(aTest);
         t.BuildBike();
         // NOPE has no mapping entry, so there are no bundle names to ask for. Giving up must come
         // before the bike is taken down, or the view would be left empty.
         t._facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD_FOR_SCREENSHOT,
                                     t.ConfigOf(t.MakeModel("NOPE")));
         EXPECT_EQ(t._recorder->Count(AssetManagerNotes::ADD_REQUEST), 0);
         EXPECT_TRUE(t._loader->GetCurrentBike());
     }},
    {"CompletedScreenshotLoadBecomesCurrentWithoutEvent",
     [](auto& aTest) {
         auto& t = Access(aTest);
         auto shot = t.ConfigOf(t._model);
         // The flag silences only the tracking: the configuration and its model still become
         // current.
         shot->IsScreenshot = true;
         t._facade->SendNotification(ModelNotes::REQUEST_UPDATE_CONFIGURATION, shot);
         EXPECT_EQ(t._proxy->GetCurrentConfig(), shot);
         EXPECT_EQ(t._proxy->GetCurrentModelData(), t._model);
         EXPECT_TRUE(t._analytics->Events.empty());
         // The same model without the flag is the counterpart. It does send the load event, so the
         // silence above comes from the flag and not from the model.
         auto shown = t.ConfigOf(t._model);
         t._facade->SendNotification(ModelNotes::REQUEST_UPDATE_CONFIGURATION, shown);
         EXPECT_EQ(t._proxy->GetCurrentConfig(), shown);
         EXPECT_EQ(t._analytics->Events, std::vector<std::string>{"Bike load=2024-TST-red"});
     }},
};

// The generator names the tests after their rows instead of by index, so a single case can be
// picked with a filter and keeps its name when rows are moved.
INSTANTIATE_TEST_SUITE_P(Table, ConfiguratorEdgeCases, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& aInfo) { return aInfo.param.name; });
