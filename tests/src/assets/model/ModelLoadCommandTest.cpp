#include "ModelTestSupport.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/ModelLoadCommand.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/ModelNotes.h"

#include "tests/support/NotificationRecorder.h"

#include <functional>

using namespace ModelTest;

namespace {

// Serves bundle requests at once from the fixture files, as the asset manager does for
// bundles it holds already; a bundle it cannot load fails the request.
std::function<Engine::AssetBundle*(const std::string&)> gLoadBundle;

// Registered by type alone, so it gets nothing from the fixture directly and reaches the bundles
// through gLoadBundle.
class StandInAssetManager : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override
    {
        auto request = aNotification.GetBody().Record<AssetManagerRequest>();
        if (!request || !request->CompleteNotification) {
            return;
        }
        // The request travels back inside its result, next to the bundles stored under their
        // names.
        auto result = std::make_shared<AssetManagerRequestResult>();
        result->Request = request;
        for (const std::string& name : request->AssetBundleNames) {
            Engine::AssetBundle* bundle = gLoadBundle ? gLoadBundle(name) : nullptr;
            if (!bundle) {
                // One missing bundle ends the whole request: the answer goes out without a body,
                // and bundles found earlier in the loop are not reported. The BAD model takes this
                // path.
                SendNotification(request->CompleteNotification->GetName());
                return;
            }
            result->SetBundle(name, bundle);
        }
        SendNotification(request->CompleteNotification->GetName(), result);
    }
};

// The default year has to stay 2024, the one year listed for each entry of kBikeMapping; another
// year would leave the model without a mapping.
std::shared_ptr<ModelVO> MakeModel(const std::string& aCode, int aYear = 2024)
{
    return CatalogueTest::Model(aCode, aYear, -1.0f); // no prices
}

} // namespace

class ModelLoadCommandTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The lambda captures this, so TearDown has to clear it before the fixture goes away.
        gLoadBundle = [this](const std::string& aName) -> Engine::AssetBundle* {
            const auto file = BundleFolder() / "Linux" / aName;
            // The file is checked first because Bundle() records a test failure for a bundle it
            // cannot load, while here a missing one is an expected case.
            return std::filesystem::exists(file) ? Bundle(aName) : nullptr;
        };
        _facade->RegisterProxy(std::make_shared<ProductDataProxy>());
        auto* products = _facade->Retrieve<ProductDataProxy>();
        auto segment = std::make_shared<SegmentVO>();
        // NOPE is in the catalogue but not in kBikeMapping, BAD names a bundle without a file, and
        // EMPTY lists no bundles; each stops a load at a different stage.
        segment->Models = {MakeModel("TST"), MakeModel("DEP"), MakeModel("NOPE"), MakeModel("BAD"), MakeModel("EMPTY")};
        products->GetSegments().push_back(segment);
        ModelNotes::Register(*_facade);
        _facade->RegisterCommand<StandInAssetManager>(AssetManagerNotes::ADD_REQUEST);
        // The recorder comes last, so a test's list starts with the request it sends itself.
        _recorder.emplace(*_facade);
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it goes before the base class tears the runtime
        // down.
        _recorder.reset();
        gLoadBundle = nullptr;
        ModelFixture::TearDown();
    }

    // Builds a configuration as a caller would hand it in. ModelData is a fresh ModelVO, not the
    // catalogue's object, and IsChanged starts as true so that a test can see the load reset it.
    std::shared_ptr<ModelConfigVO> Config(const std::string& aCode, std::optional<std::string> aColor,
                                          std::vector<std::shared_ptr<PartVO>> aParts = {})
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = MakeModel(aCode);
        config->ModelId = aCode;
        config->ModelColor = std::move(aColor);
        config->Parts = std::move(aParts);
        config->IsChanged = true;
        return config;
    }

    // Inside this class the name hides the set alias of the same name, which is why the tests
    // spell that one ModelTest::Names.
    std::vector<std::string> Names() const { return _recorder->GetNames(); }

    // The body of the first recorded notification of that name.
    Mvc::Body BodyOf(const std::string& aName) const
    {
        for (const auto& note : _recorder->GetNotifications()) {
            if (note.GetName() == aName) {
                return note.GetBody();
            }
        }
        // The failure does not stop the test, and the caller goes on with an empty body; callers
        // that dereference the record assert on it first.
        ADD_FAILURE() << "no " << aName;
        return {};
    }

    // Optional because it needs the facade, which exists only once the base SetUp has run.
    std::optional<NotificationRecorder> _recorder;
};

TEST_F(ModelLoadCommandTest, AConfigurationIsAssembledAndAnnouncedInOrder)
{
    // The two lists run in parallel: black maps to seat-std and brown to seat-brown, so the
    // selected key brown picks the seat-brown entry of the mapping.
    auto seat = MakePart("seat-std", {"black", "brown"}, {"seat-std", "seat-brown"});
    seat->SelectedColorKey = "brown";
    auto config = Config("TST", "blue", {seat});
    _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG, config);

    EXPECT_EQ(Names(), (std::vector<std::string>{ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG,
                                                 CoreNotes::LOADING_START_FORCED, CoreNotes::LOADING_PROGRESS_INFO,
                                                 AssetManagerNotes::ADD_REQUEST, ModelNotes::MODEL_BUNDLE_RESULT,
                                                 ModelNotes::ASSET_BUNDLES_CACHED, ModelNotes::MODEL_LOADED,
                                                 ModelNotes::REQUEST_UPDATE_CONFIGURATION, CoreNotes::LOADING_FINISH}))
        << _recorder->Dump();
    EXPECT_EQ(_recorder->GetLines(CoreNotes::LOADING_START_FORCED).front(),
              "CoreNotes.LoadingStartForced|ModelLoadCommand");
    EXPECT_EQ(_recorder->GetLines(CoreNotes::LOADING_FINISH).front(), "CoreNotes.LoadingFinish|ModelLoadCommand");
    auto progress = BodyOf(CoreNotes::LOADING_PROGRESS_INFO).Record<LoadingProgressVO>();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->Show);
    EXPECT_EQ(progress->Type, "general");
    EXPECT_EQ(progress->Progress, 0);
    EXPECT_FALSE(progress->ForceOpen);

    const Mvc::Body body = BodyOf(ModelNotes::MODEL_LOADED);
    const auto* loaded = body.As<Engine::Ref<Engine::GameObject>>();
    ASSERT_TRUE(loaded && *loaded);
    EXPECT_EQ(loaded->Get(), _proxy->GetCurrentBike());
    EXPECT_EQ(loaded->Get()->GetName(), "TST");
    // Compares pointers: the caller's own configuration has to come back, not a copy with equal
    // values.
    EXPECT_EQ(BodyOf(ModelNotes::REQUEST_UPDATE_CONFIGURATION).Record<ModelConfigVO>(), config);

    EXPECT_FALSE(config->IsChanged);
    EXPECT_TRUE(config->IsSaved);
    EXPECT_FALSE(config->IsScreenshot);
    EXPECT_EQ(_proxy->GetCurrentBikeColor(), std::optional<std::string>("blue"));
    // With blue chosen, tank_blue is on the bike and tank_red is not. The seat keeps its table
    // name although the brown variant was selected; the variant shows in the material checked
    // next.
    EXPECT_EQ(Shown(), (ModelTest::Names{"frame", "tank_blue", "seat"}));
    EXPECT_EQ(MaterialName(ShownObject("seat")), "seat_brown");
}

TEST_F(ModelLoadCommandTest, AScreenshotLoadDiffersOnlyInItsNamesAndFlag)
{
    // No colour is given, so this test also covers the fallback to defaultColor, which is red for
    // TST.
    auto config = Config("TST", std::nullopt);
    _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG_FOR_SCREENSHOT, config);
    EXPECT_TRUE(_recorder->Has(ModelNotes::MODEL_BUNDLE_RESULT_SCREENSHOT));
    EXPECT_TRUE(_recorder->Has(ModelNotes::MODEL_LOADED_FOR_SCREENSHOT));
    EXPECT_FALSE(_recorder->Has(ModelNotes::MODEL_LOADED));
    EXPECT_TRUE(config->IsScreenshot);
    // Without a colour of its own the configuration shows the mapping's default.
    EXPECT_EQ(_proxy->GetCurrentBikeColor(), std::optional<std::string>("red"));
}

TEST_F(ModelLoadCommandTest, ALoadByCodeEndsWithANewConfiguration)
{
    _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL, std::string("TST"));
    ASSERT_TRUE(_recorder->Has(ModelNotes::REQUEST_UPDATE_CONFIGURATION)) << _recorder->Dump();
    auto config = BodyOf(ModelNotes::REQUEST_UPDATE_CONFIGURATION).Record<ModelConfigVO>();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->ModelId, "TST");
    ASSERT_TRUE(config->ModelData);
    EXPECT_EQ(config->ModelData->Code, "TST");
    // The new configuration leaves the colour unset even though the bike shows the default, as
    // tank_red below confirms.
    EXPECT_FALSE(config->ModelColor);
    EXPECT_FALSE(config->IsSaved);
    EXPECT_EQ(Shown(), (ModelTest::Names{"frame", "tank_red"}));

    // The model already assembled is requested and built anew.
    Engine::GameObject* first = _proxy->GetCurrentBike();
    // Drops the entries of the first load; otherwise the ADD_REQUEST check below would be met by
    // the old one.
    _recorder->Clear();
    _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL, std::string("TST"));
    EXPECT_TRUE(_recorder->Has(AssetManagerNotes::ADD_REQUEST));
    EXPECT_NE(_proxy->GetCurrentBike(), first);
}

TEST_F(ModelLoadCommandTest, AnUnknownColourKeepsTheDefault)
{
    // No frame colour or tank of TST is called green. The load still completes and marks the
    // configuration saved; only the colour falls back to red.
    auto config = Config("TST", "green");
    _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG, config);
    EXPECT_EQ(_proxy->GetCurrentBikeColor(), std::optional<std::string>("red"));
    EXPECT_TRUE(config->IsSaved);
}

TEST_F(ModelLoadCommandTest, RequestsThatCannotBeMadeSendNothing)
{
    struct Case {
        const char* what;
        std::function<void()> send;
        const char* line;
        bool warning;
    };
    // The second expected line has two spaces after "of" because the configuration's ModelId is
    // empty. The 2024 in the third comes from MakeModel's default year. The last field tells
    // whether the line arrives as a warning or as a plain log line.
    const std::vector<Case> cases = {
        {"unknown code", [this] { _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL, std::string("XX")); },
         "ModelVO data of XX is unknown!", true},
        {"configuration without model",
         [this] {
             auto config = std::make_shared<ModelConfigVO>();
             _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG, config);
         },
         "ModelVO data of  is unknown!", true},
        {"model without mapping",
         [this] { _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL, std::string("NOPE")); },
         "No Bike mapping data for model: NOPE - 2024 is unknown!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        _recorder->Clear();
        c.send();
        // The single entry is the request itself: no loading indicator is opened, so none has to
        // be closed.
        EXPECT_EQ(_recorder->GetNames().size(), 1u) << _recorder->Dump();
        EXPECT_TRUE(c.warning ? Warned(c.line) : Logged(c.line));
    }
}

TEST_F(ModelLoadCommandTest, AFailedLoadClosesTheIndicatorAndKeepsTheBike)
{
    _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL, std::string("TST"));
    Engine::GameObject* bike = _proxy->GetCurrentBike();
    ASSERT_TRUE(bike);

    // A bundle that cannot be loaded, and a mapping without bundles (never answered by the manager).
    for (const char* code : {"BAD", "EMPTY"}) {
        SCOPED_TRACE(code);
        _recorder->Clear();
        _facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL, std::string(code));
        const auto names = Names();
        // Request, start, failure and finish make four, which also keeps the indexing below in
        // range. Only both ends of the list are pinned, since the middle may differ between the
        // two causes.
        ASSERT_GE(names.size(), 4u) << _recorder->Dump();
        EXPECT_EQ(names[1], CoreNotes::LOADING_START_FORCED);
        EXPECT_EQ(names[names.size() - 2], ModelNotes::MODEL_LOAD_FAILED);
        EXPECT_EQ(names.back(), CoreNotes::LOADING_FINISH);
        EXPECT_FALSE(_recorder->Has(ModelNotes::MODEL_LOADED));
        EXPECT_TRUE(Warned("No asset bundles returned from result!"));
        // The bike from the TST load must survive as the same object, so a failed load may not
        // tear it down first.
        EXPECT_EQ(_proxy->GetCurrentBike(), bike);
    }
}

TEST_F(ModelLoadCommandTest, BundlesAreCachedWithoutAModelOnRequest)
{
    _facade->SendNotification(ModelNotes::REQUEST_CACHE_ASSET_BUNDLES, std::vector<std::string>{"first", "second"});
    // No loading notifications and no MODEL_LOADED appear: the sequence ends once the bundles are
    // cached, and there is still no bike.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{ModelNotes::REQUEST_CACHE_ASSET_BUNDLES, AssetManagerNotes::ADD_REQUEST,
                                        ModelNotes::MODEL_BUNDLE_RESULT, ModelNotes::ASSET_BUNDLES_CACHED}))
        << _recorder->Dump();
    EXPECT_TRUE(_proxy->IsAssetBundleCached("first"));
    EXPECT_TRUE(_proxy->IsAssetBundleCached("second"));
    EXPECT_FALSE(_proxy->GetCurrentBike());
}

// With both a configuration and a model given, the configuration's ModelData is used; the separate
// model counts when the configuration is null.
TEST(ModelLoadParamsTest, TheModelOfTheConfigurationWins)
{
    auto config = std::make_shared<ModelConfigVO>();
    config->ModelData = MakeModel("A");
    const ModelLoadCommand::ModelLoadParams params(config, MakeModel("B"));
    EXPECT_EQ(params.ModelVO, config->ModelData);
    const ModelLoadCommand::ModelLoadParams plain(nullptr, MakeModel("B"));
    EXPECT_EQ(plain.ModelVO->Code, "B");
}
