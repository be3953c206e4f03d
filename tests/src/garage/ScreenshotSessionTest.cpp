#include "tests/src/garage/GarageTestSupport.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/startup/ComponentTypes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/ModelNotes.h"
#include "src/shell/model/AppStateVO.h"
#include "src/garage/GarageViewMediator.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/garage/components/CameraStudioController.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/toolkit/effects/ProductShaders.h"
#include "tests/platform/render/SceneBuilder.h"

#include "platform/content/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/HeadlessDevice.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace GarageTest {
namespace {

using Source = UpdateGarageParams::GarageUpdateSource;

// Bike sends a loaded object, Fail sends MODEL_LOAD_FAILED, and Silent sends nothing, so that the
// session has to get past a load without any reply.
enum class LoadAnswer { Bike, Fail, Silent };

// The configurator's load for a screenshot, in small: the model loader's bike
// becomes a red box of a bike's size, or the load fails or never answers.
std::map<std::string, LoadAnswer> gAnswers;
std::vector<int> gLoadedSlots;

// The model loader's bike for aCode: a red box of a bike's size on the floor.
Engine::GameObject* LoadBoxBike(Mvc::Facade& aFacade, const std::string& aCode)
{
    // The bike comes from the real loader, so the loader knows it as its current bike and a test
    // can check later that it was cleaned up.
    Engine::GameObject* bike = aFacade.Retrieve<ModelLoaderProxy>()->LoadDefaultModel(aCode, 2024, true);
    Render::MeshRenderer* body = RenderTest::MakeObject("Body", Render::Mesh::CreateCube(1.0f),
                                                        RenderTest::UnlitColor(Render::Color(0.8f, 0.1f, 0.1f, 1.0f)));
    // The box becomes a child of the bike and moves and disappears with it. Centred at 0.6 with a
    // height of 1.1, it reaches from 0.05 to 1.15 above the bike's origin.
    body->GetTransform()->SetParent(bike->GetTransform(), false);
    body->GetTransform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
    body->GetTransform()->SetLocalScale({0.5f, 1.1f, 2.0f});
    return bike;
}

class ScreenshotLoadStandIn : public Mvc::Command<std::shared_ptr<ModelConfigVO>> {
public:
    void Execute(const std::shared_ptr<ModelConfigVO>& aConfig) override
    {
        // Recorded before the answer is chosen, so failed and silent loads appear in the list as
        // well.
        gLoadedSlots.push_back(aConfig->index);
        // Models without an entry get a bike, so a test names only the ones that should misbehave.
        const auto answer = gAnswers.count(aConfig->ModelId) ? gAnswers.at(aConfig->ModelId) : LoadAnswer::Bike;
        if (answer == LoadAnswer::Fail) {
            SendNotification(ModelNotes::MODEL_LOAD_FAILED);
            return;
        }
        if (answer == LoadAnswer::Silent) {
            return;
        }
        Engine::GameObject* bike = LoadBoxBike(*GetFacade(), aConfig->ModelId);
        // The reply is sent from inside the request, so a successful load is already over when the
        // call that asked for it returns.
        SendNotification(ModelNotes::MODEL_LOADED_FOR_SCREENSHOT,
                         std::optional<Engine::Ref<Engine::GameObject>>(Engine::Ref<Engine::GameObject>(bike)));
    }
};

// The garage with the segments' studios (the generated content), a headless
// device on a small screen, and the bikes of the catalogue on the device
// except those a test takes away.
class ScreenshotSessionTest : public GarageTest {
protected:
    void SetUp() override
    {
        // The device is started before the rest of the fixture, and a failure here ends SetUp at
        // once.
        ASSERT_TRUE(Testing::StartHeadlessDevice());
        GarageTest::SetUp();
        ComponentTypes::RegisterAll();
        ProductShaders::Register();
        // A small screen keeps rendering cheap. It also lies below the 512 pixel width of the
        // comparison pictures, which therefore keep the screen's size.
        Engine::Screen::SetSize(160, 90);
        // These are globals and would otherwise carry over from one test to the next.
        gAnswers.clear();
        gLoadedSlots.clear();
        // This segment has a model and a bike on the device, but its folder name has no studio
        // content. A session for it starts and then finds nothing to render in.
        _models[Segments::LONGHAUL] = AddModel(Segments::LONGHAUL, "NoStudioHere", "LH1");
        if (!_facade->Retrieve<AssetMappingProxy>()) {
            _facade->RegisterProxy(std::make_shared<AssetMappingProxy>());
        }
        Json mapping = Json::array();
        // Each model code used here gets an entry for 2024, the same year the tests pass to
        // LoadDefaultModel, with no asset bundles or configurable parts.
        for (const char* code : {"VN1", "VN2", "VN3", "SX1", "WR1", "LH1"}) {
            mapping.push_back({{"modelCode", code},
                               {"modelYears", {2024}},
                               {"assetBundles", Json::array()},
                               {"configurableParts", Json::array()}});
        }
        _facade->Retrieve<AssetMappingProxy>()->OnDataLoaded("bikemapping", FeedTypes{}, mapping.dump());
        if (!_facade->Retrieve<ModelLoaderProxy>()) {
            _facade->RegisterProxy(std::make_shared<ModelLoaderProxy>());
        }
        if (!_facade->Retrieve<SegmentAssetsProxy>()) {
            _facade->RegisterProxy(std::make_shared<SegmentAssetsProxy>());
        }
        _facade->RegisterCommand<ScreenshotLoadStandIn>(BikeloftNotes::CONFIG_REQUEST_LOAD_FOR_SCREENSHOT);
        // Two more bikes go into the Vintaro segment, which is the first in the list because the
        // base fixture adds it first. Three different models allow separate answers for separate
        // slots.
        for (const char* code : {"VN2", "VN3"}) {
            auto model = CatalogueTest::Model(code, 2024, 1000.0f, "WHT");
            model->SegmentID = Segments::VINTARO;
            model->SegmentFolder = "Vintaro";
            _facade->Retrieve<ProductDataProxy>()->GetSegments()[0]->Models.push_back(model);
        }
        // Streetax gets no status on purpose: its bike counts as not on the device, which the test
        // of empty requests relies on.
        SetOnDevice(Segments::VINTARO, {"VN1", "VN2", "VN3"});
        SetOnDevice(Segments::WORKRIG, {"WR1"});
        SetOnDevice(Segments::LONGHAUL, {"LH1"});
        EnterSegment(Segments::VINTARO);
    }

    // The asset manager's status after these bikes were downloaded.
    void SetOnDevice(Segments aSegment, const std::vector<std::string>& aCodes)
    {
        auto status = std::make_shared<SegmentAssetsStatusVO>();
        status->Segment = aSegment;
        for (const std::string& code : aCodes) {
            status->SegmentBikes.push_back(std::make_shared<BikeAssetsStatusVO>(
                std::vector<std::string>{}, std::vector<std::string>{code}, code, 0, true, false));
        }
        // The proxy hands out its list as const, so the cast is what lets the test add to the
        // proxy's own data. Entries are appended and not replaced: a second call for a segment
        // would give it two.
        auto& list =
            const_cast<SegmentAssetsProxy::StatusList&>(_facade->Retrieve<SegmentAssetsProxy>()->GetSegmentsStatus());
        list.push_back(status);
    }

    // The mediator gets the catalogue's own segment object. If no segment matches, the current one
    // stays.
    void EnterSegment(Segments aSegment)
    {
        for (const auto& segment : _facade->Retrieve<ProductDataProxy>()->GetSegments()) {
            if (segment->SegmentID == aSegment) {
                _mediator->SetCurrentSegment(segment);
            }
        }
    }

    // Unlike Store this marks the slot as changed, which is what an unforced request looks for. An
    // empty aCode keeps the segment's model from _models; otherwise the model is looked up in the
    // catalogue, so the code must be known there.
    std::shared_ptr<ModelConfigVO> StoreChanged(Segments aSegment, int aSlot, const std::string& aCode = "")
    {
        auto config = NewConfig(aSegment);
        if (!aCode.empty()) {
            config->ModelData = _facade->Retrieve<ProductDataProxy>()->GetModelByCode(aCode, 0);
            config->ModelId = aCode;
        }
        config->index = aSlot;
        config->IsChanged = true;
        Profile()->SaveConfiguration(config, aSlot, aSegment, true);
        Profile()->InvalidateLocalCache(aSegment);
        return config;
    }

    // Without aForce only changed configurations are of interest; with it, unchanged ones are
    // drawn again too. The source comes back in the answer, which lets a test match answers to
    // requests.
    void Request(bool aForce, Source aSource = Source::SOURCE_GARAGE)
    {
        _facade->SendNotification(BikeloftNotes::GARAGE_UPDATE_SCREENSHOTS,
                                  std::make_shared<UpdateGarageParams>(aForce, aSource));
    }

    // Counts from the last time the recorder was cleared, so tests clear it just before their
    // request.
    int Answers() const { return _notes->Count("Bikeloft.GarageScreenshotsUpdated"); }

    // The limit is generous because the session must first give up on a load that never answers
    // before it can go on.
    bool UntilAnswered(int aAnswers = 1)
    {
        return StepUntil([&] { return Answers() >= aAnswers; }, std::chrono::seconds(60));
    }

    // The garage indicator's steps: "show:progress:forced".
    std::vector<std::string> Progress() const
    {
        // Progress notes of other types are skipped. A step reads, for example, "show:33:forced"
        // while the indicator is held open and "hide:0" at the end.
        std::vector<std::string> steps;
        for (const auto& note : _notes->GetNotifications()) {
            if (note.GetName() == "CoreNotes.LoadingProgressInfo") {
                const auto vo = note.GetBody().Record<LoadingProgressVO>();
                if (vo && vo->Type == LoadingProgressVO::GARAGE) {
                    steps.push_back(std::string(vo->Show ? "show" : "hide") + ":" + std::to_string(vo->Progress) +
                                    (vo->ForceOpen ? ":forced" : ""));
                }
            }
        }
        return steps;
    }

    bool Has(Segments aSegment, int aSlot, const std::string& aFile) const
    {
        return fs::exists(Folder(aSegment, aSlot) / aFile);
    }

    // Loads the file afresh from disk. Tests check the result for null before looking at pixels.
    std::shared_ptr<Render::Texture2D> Picture(Segments aSegment, int aSlot, const std::string& aFile) const
    {
        return Render::Texture2D::LoadFromFile(Folder(aSegment, aSlot) / aFile);
    }
};

TEST_F(ScreenshotSessionTest, ChangedGarageConfigurationsAreRenderedOneAtATimeInSlotOrder)
{
    // Stored in the order 2, 0, 1 so that the expected 0, 1, 2 can only come from sorting by slot.
    StoreChanged(Segments::VINTARO, 2, "VN3");
    StoreChanged(Segments::VINTARO, 0, "VN1");
    StoreChanged(Segments::VINTARO, 1, "VN2");
    // Beyond the eight garage slots: the mark goes, no picture comes.
    StoreChanged(Segments::VINTARO, 12);
    _notes->Clear();
    Request(false);
    ASSERT_TRUE(UntilAnswered());

    EXPECT_EQ(gLoadedSlots, (std::vector<int>{0, 1, 2}));
    // With three bikes a step is a third of 100, cut to a whole number: 0, 33, 66, then 100 and
    // 133. The indicator is forced open only while bikes are still to be drawn, and the closing
    // step resets it to 0.
    EXPECT_EQ(Progress(), (std::vector<std::string>{"show:0:forced", "show:33:forced", "show:66:forced", "show:100",
                                                    "show:133", "hide:0"}));
    // The whole session opens the loading indicator once, not once per bike.
    EXPECT_EQ(_notes->GetLines("CoreNotes.LoadingStart"),
              std::vector<std::string>{"CoreNotes.LoadingStart|UpdateGarageScreenshots"});
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(Slot(Segments::VINTARO, slot)->IsChanged);
        const auto compare = Picture(Segments::VINTARO, slot, "cmp_" + std::to_string(slot) + ".png");
        ASSERT_TRUE(compare);
        EXPECT_EQ(compare->GetWidth(), 160) << "below 512: not scaled";
        EXPECT_EQ(compare->GetPixel32(0, 0).a, 0) << "the backdrop is transparent";
        const auto bike = Picture(Segments::VINTARO, slot, "bike_" + std::to_string(slot) + ".png");
        ASSERT_TRUE(bike);
        EXPECT_EQ(bike->GetPixel32(bike->GetWidth() / 2, bike->GetHeight() / 2).a, 255) << "the bike is opaque";
        EXPECT_LT(bike->GetWidth(), 160) << "cropped to the bike";
        // bike.pos describes the cropped picture: its size must match the image file, and a scale
        // of 1 means that it was rendered at full screen resolution.
        const Json position = Json::parse(Read(Folder(Segments::VINTARO, slot) / "bike.pos"));
        EXPECT_EQ(position["scale"], 1.0);
        EXPECT_EQ(position["size"]["width"], bike->GetWidth());
    }
    // Drawing is not the only way to lose the mark. If it stayed here, each later request would
    // find this slot changed again.
    EXPECT_FALSE(Slot(Segments::VINTARO, 12)->IsChanged);
    EXPECT_FALSE(Has(Segments::VINTARO, 12, "cmp_12.png"));
    // The session is over: the studios are gone with their bikes.
    Frames(3);
    EXPECT_FALSE(_mediator->GetScreenshotSession());
    EXPECT_FALSE(Engine::GameObject::Find("StudioSetup(Clone)"));
    EXPECT_FALSE(_facade->Retrieve<ModelLoaderProxy>()->GetCurrentBike());
}

TEST_F(ScreenshotSessionTest, RequestsWithNothingToRenderAreAnsweredAtOnce)
{
    struct Case {
        const char* name;
        bool force;
        bool changedWithoutBike; // a changed garage configuration whose bike is not on the device
        std::vector<std::string> progress;
    };
    // An unforced request that finds nothing to draw stays invisible. A forced one opens the
    // indicator before it finds out, so it has to close it again: "show:0:forced" and then
    // "hide:0".
    const Case cases[] = {
        {"nothing changed", false, false, {}},
        {"the changed bike is not on the device", false, true, {}},
        {"forced, no bike on the device", true, true, {"show:0:forced", "hide:0"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(_data / "configs");
        EnterSegment(Segments::STREETAX);
        // Slot 0 holds an unchanged configuration, so the segment is not empty. The forced case
        // therefore comes up against bikes missing from the device and not against a lack of
        // configurations.
        Store(Segments::STREETAX, 0);
        if (test.changedWithoutBike) {
            StoreChanged(Segments::STREETAX, 1);
        }
        _notes->Clear();
        gLoadedSlots.clear();
        Request(test.force, Source::SOURCE_MAIN_MENU);
        // No frame has been stepped, so the answer was sent during the call itself.
        EXPECT_EQ(Answers(), 1) << "within the request";
        EXPECT_EQ(Progress(), test.progress);
        EXPECT_EQ(_notes->Count("CoreNotes.LoadingStart"), test.force ? 1 : 0);
        EXPECT_TRUE(gLoadedSlots.empty());
        // The answer has to be the last note: whoever waits for it can rely on the indicator being
        // closed already.
        const auto answer = _notes->GetNotifications().back();
        EXPECT_EQ(answer.GetName(), "Bikeloft.GarageScreenshotsUpdated");
        EXPECT_EQ(answer.GetBody().Record<UpdateGarageParams>()->RequestSource, Source::SOURCE_MAIN_MENU);
        if (test.changedWithoutBike) {
            EXPECT_FALSE(Slot(Segments::STREETAX, 1)->IsChanged) << "the mark goes without a picture";
        }
    }
}

TEST_F(ScreenshotSessionTest, ARequestDuringASessionIsAnsweredAfterItInOrder)
{
    StoreChanged(Segments::VINTARO, 0, "VN1");
    StoreChanged(Segments::VINTARO, 1, "VN2");
    _notes->Clear();
    Request(false, Source::SOURCE_CONFIGURATOR_SAVE_TO_GARAGE);
    // The first load starts within the request, so a session is certain to be running when the
    // second request arrives.
    ASSERT_EQ(gLoadedSlots.size(), 1u);
    // A second asker while the first bike is rendered: every garage picture.
    Request(true, Source::SOURCE_MAIN_MENU);
    ASSERT_TRUE(UntilAnswered(2));
    std::vector<Source> answered;
    for (const auto& note : _notes->GetNotifications()) {
        if (note.GetName() == "Bikeloft.GarageScreenshotsUpdated") {
            answered.push_back(note.GetBody().Record<UpdateGarageParams>()->RequestSource);
        }
    }
    // Each request gets an answer of its own, with its own source. The waiting one is neither
    // merged into the running session nor answered early.
    EXPECT_EQ(answered, (std::vector<Source>{Source::SOURCE_CONFIGURATOR_SAVE_TO_GARAGE, Source::SOURCE_MAIN_MENU}));
    // The first session drew both changed slots, the second all garage slots again, one after another.
    EXPECT_EQ(gLoadedSlots, (std::vector<int>{0, 1, 0, 1}));
    // Two sessions, so the loading indicator is opened twice.
    EXPECT_EQ(_notes->Count("CoreNotes.LoadingStart"), 2);
    EXPECT_EQ(Progress().back(), "hide:0");
}

TEST_F(ScreenshotSessionTest, AConfigurationThatCannotBeRenderedIsSkippedAndTheSessionGoesOn)
{
    struct Case {
        const char* name;
        Segments segment;
        const char* code;
        LoadAnswer answer;
    };
    // The three cases break at different points: a reported failure, a missing reply and, although
    // LH1 loads, a segment without a studio.
    const Case cases[] = {
        {"the load fails", Segments::VINTARO, "VN1", LoadAnswer::Fail},
        {"the load never answers", Segments::VINTARO, "VN1", LoadAnswer::Silent},
        {"the segment has no studio", Segments::LONGHAUL, "LH1", LoadAnswer::Bike},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(_data / "configs");
        EnterSegment(test.segment);
        // The assignment replaces the whole map, so an answer from the case before does not
        // linger.
        gAnswers = {{test.code, test.answer}};
        StoreChanged(test.segment, 0, test.code);
        // Only Vintaro gets a second bike, which shows that the session goes on. In the segment
        // without a studio there would be nothing to draw it in.
        if (test.segment == Segments::VINTARO) {
            StoreChanged(test.segment, 1, "VN2");
        }
        _notes->Clear();
        gLoadedSlots.clear();
        Request(false);
        ASSERT_TRUE(UntilAnswered());
        EXPECT_FALSE(Has(test.segment, 0, "cmp_0.png"));
        if (test.segment == Segments::VINTARO) {
            EXPECT_TRUE(Has(test.segment, 1, "bike_1.png")) << "the next one is drawn";
        }
        EXPECT_EQ(Progress().back(), "hide:0") << "the indicator is not left forced open";
        // The indicator is closed exactly once even though a bike was skipped, and the mediator no
        // longer holds a session.
        EXPECT_EQ(_notes->Count("CoreNotes.LoadingFinish"), 1);
        EXPECT_FALSE(_mediator->GetScreenshotSession());
    }
}

TEST_F(ScreenshotSessionTest, AStudioWithoutItsReferencePointClosesWithoutThatPicture)
{
    // A side-by-side studio has points for its four garage slots only.
    Store(Segments::WORKRIG, 0);
    auto* original = Engine::Resources::Load<Engine::GameObject>("Segments/Workrig/Resources/Environment/StudioSetup");
    ASSERT_TRUE(original);
    // The test works on its own instance, so removing the reference point leaves the loaded studio
    // intact for other tests.
    Engine::GameObject* object = Engine::Instantiate(original);
    auto* studio = object->GetComponent<CameraStudioController>();
    ASSERT_TRUE(studio);
    EXPECT_EQ(studio->ReferencePointCount, 4);
    // Removed immediately and not at the end of the frame, because Run must already find the point
    // missing.
    Engine::DestroyImmediate(object->GetTransform()->Find("BikeReferencePoint_0")->GetGameObject());
    _facade->Retrieve<ModelLoaderProxy>()->LoadDefaultModel("WR1", 2024, true);
    int completed = 0;
    studio->SetSegmentId(Segments::WORKRIG);
    // The callback writes to a local variable by reference, so the frames that can trigger it are
    // stepped before the test returns.
    studio->OnAllScreenshotsCompleted = [&completed] { ++completed; };
    studio->Run(0);
    // The number of frames exceeds the studio's own placement limit by forty, which leaves time
    // for the comparison picture and for closing.
    Frames(CameraStudioController::MAX_PLACEMENT_FRAMES + 40);
    // Exactly one completion: a missing point must neither leave the studio open nor report its
    // end twice.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Has(Segments::WORKRIG, 0, "cmp_0.png")) << "the comparison point is there";
    EXPECT_FALSE(Has(Segments::WORKRIG, 0, "bike_0.png"));
}

TEST_F(ScreenshotSessionTest, ALowMemoryDeviceRendersAtThreeQuartersOfTheScreen)
{
    // Both conditions are needed for the reduction. A low-memory device at 1024 still renders in
    // full, and so does a 1080 screen with enough memory.
    EXPECT_EQ(ConfigurationsMediator::ScreenshotMultiplier(true, 1080), 0.75f);
    EXPECT_EQ(ConfigurationsMediator::ScreenshotMultiplier(true, 1024), 1.0f);
    EXPECT_EQ(ConfigurationsMediator::ScreenshotMultiplier(false, 1080), 1.0f);

    // Three quarters of 1080 x 1920 is 810 x 1440, the size the figures below are based on.
    Engine::Screen::SetSize(1080, 1920);
    Store(Segments::VINTARO, 3);
    auto* original = Engine::Resources::Load<Engine::GameObject>("Segments/Vintaro/Resources/Environment/StudioSetup");
    ASSERT_TRUE(original);
    auto* studio = Engine::Instantiate(original)->GetComponent<CameraStudioController>();
    _facade->Retrieve<ModelLoaderProxy>()->LoadDefaultModel("VN1", 2024, true);
    studio->SetSegmentId(Segments::VINTARO);
    // Set by hand because the studio is run directly here, without the mediator that works out the
    // factor.
    studio->screenshotMultplier = 0.75f;
    studio->Run(3);
    // The position file serves as the sign that the pictures are there, so cmp_3.png is read right
    // after it appears.
    ASSERT_TRUE(StepUntil([&] { return Has(Segments::VINTARO, 3, "bike.pos"); }, std::chrono::seconds(60)));
    const auto compare = Picture(Segments::VINTARO, 3, "cmp_3.png");
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->GetWidth(), 512);
    // The width is reduced from 810 to 512, and the height follows as 512 * 1440 / 810 = 910.2,
    // which becomes 910.
    EXPECT_EQ(compare->GetHeight(), 910) << "1440 / 810 of 512, rounded down";
    const Json position = Json::parse(Read(Folder(Segments::VINTARO, 3) / "bike.pos"));
    EXPECT_EQ(position["scale"], 0.75);
    // Position and size are in pixels of the reduced rendering, so they must stay within 810 x
    // 1440 and not just within the screen's 1080 x 1920.
    EXPECT_LE(position["position"]["x"].get<double>() + position["size"]["width"].get<double>(), 810.0);
    EXPECT_LE(position["position"]["y"].get<double>() + position["size"]["height"].get<double>(), 1440.0);
}

// The garage picture is stretched over the whole screen, so a slot's
// thumbnail must land on that slot's spot (the anchor of its tap area in the
// garage template) on a wide and on a 4:3 screen alike: centred on it
// across, its bottom near it, never cut by the screen's edge.
TEST_F(ScreenshotSessionTest, TheThumbnailStandsOnItsSpotOnWideAndSquarerScreens)
{
    auto* garage = Engine::Resources::Load<Engine::GameObject>("Prefabs/Views/GarageView");
    ASSERT_TRUE(garage);
    struct Screen {
        int width;
        int height;
    };
    // The first screen is 16:9 and the second 4:3. They have the same width, so only the height
    // changes between the rounds.
    for (const Screen screen : {Screen{320, 180}, Screen{320, 240}}) {
        Engine::Screen::SetSize(screen.width, screen.height);
        // The outer slots of both rows, where a wrong aspect shows most.
        for (const int slot : {0, 3, 4, 7}) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " slot " +
                         std::to_string(slot));
            Engine::Transform* button = garage->GetTransform()->Find("BikeButton_" + std::to_string(slot));
            UI::RectTransform* rect = button ? WidgetUtility::RectOf(button->GetGameObject()) : nullptr;
            ASSERT_TRUE(rect);
            // The anchor is a fraction of the screen, which makes it comparable with the
            // thumbnail's place at either size.
            const glm::vec2 spot = rect->GetAnchorMin();

            Store(Segments::VINTARO, slot);
            // The second screen reuses the slots of the first. A leftover position file would end
            // the wait below at once and the old numbers would be measured.
            fs::remove(Folder(Segments::VINTARO, slot) / "bike.pos");
            auto* original =
                Engine::Resources::Load<Engine::GameObject>("Segments/Vintaro/Resources/Environment/StudioSetup");
            ASSERT_TRUE(original);
            auto* studio = Engine::Instantiate(original)->GetComponent<CameraStudioController>();
            LoadBoxBike(*_facade, "VN1");
            studio->SetSegmentId(Segments::VINTARO);
            // Each of the eight rounds loads a bike of its own. It has to leave with its studio,
            // or it could stand in the next picture.
            studio->destroyModelOnClose = true;

            studio->Run(slot);
            ASSERT_TRUE(StepUntil([&] { return Has(Segments::VINTARO, slot, "bike.pos"); }, std::chrono::seconds(60)));
            // Lets the studio close and take its bike along before the next round starts.
            Frames(3);

            const Json pos = Json::parse(Read(Folder(Segments::VINTARO, slot) / "bike.pos"));
            const double x = pos["position"]["x"].get<double>();
            const double y = pos["position"]["y"].get<double>();
            const double w = pos["size"]["width"].get<double>();
            const double h = pos["size"]["height"].get<double>();
            EXPECT_GT(x, 0.0) << "cut by the left edge";
            EXPECT_LT(x + w, screen.width) << "cut by the right edge";
            // The middle of the picture as a fraction of the width. The tolerance of 0.03 is 9.6
            // pixels on a screen 320 wide.
            const double centre = (x + w / 2.0) / screen.width;
            EXPECT_NEAR(centre, spot.x, 0.03) << "the picture beside its spot";
            // The stored y counts from the top while anchors count from the bottom, hence the
            // subtraction from 1. The tolerance of 0.08 is 14.4 pixels at a height of 180 and 19.2
            // at 240.
            const double bottom = 1.0 - (y + h) / screen.height;
            EXPECT_NEAR(bottom, spot.y, 0.08) << "the picture above or below its spot";
        }
    }
}

} // namespace
} // namespace GarageTest

namespace GarageTest {
namespace {

// Entering the garage: garage configurations whose bike is on the device and
// whose thumbnail is changed or missing are drawn before it is shown.
TEST_F(ScreenshotSessionTest, EnteringTheGarageAsksOnlyForMissingOrChangedThumbnails)
{
    // Despite the variable's name this is the real GarageViewMediator, whose decision on entering
    // is what the test is about. It is registered only here and needs the current segment handed
    // over.
    auto standIn = std::make_shared<GarageViewMediator>();
    _facade->RegisterMediator(standIn);
    standIn->SetCurrentSegment(_mediator->GetCurrentSegment());
    // Four situations: slot 0 is changed, slot 1 is unchanged but has no picture, slot 2 is
    // unchanged and gets a file by the expected name, and slot 9 is outside the garage. Only the
    // first two call for drawing.
    StoreChanged(Segments::VINTARO, 0, "VN1");
    Store(Segments::VINTARO, 1);
    Store(Segments::VINTARO, 2);
    Store(Segments::VINTARO, 9);
    // Slot 2 already has its thumbnail.
    std::ofstream(Folder(Segments::VINTARO, 2) / "bike_2.png") << "png";
    _notes->Clear();
    // Entering is simulated by the state update alone, so the same step can be repeated for the
    // second visit.
    const auto enter = [this] {
        _facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                  std::make_shared<Bikeloft::AppStateVO>("Bikeloft", "default"));
    };
    enter();
    ASSERT_TRUE(UntilAnswered());
    // Both thumbnails are covered by a single request, not one request per slot.
    EXPECT_EQ(_notes->Count("Bikeloft.GarageUpdateScreenshots"), 1);
    EXPECT_EQ(gLoadedSlots, (std::vector<int>{0, 1})) << "the changed one and the one without a picture";
    // The world map's environment goes only once the pictures are drawn.
    const std::vector<std::string> names = _notes->GetNames();
    const auto answered = std::find(names.begin(), names.end(), "Bikeloft.GarageScreenshotsUpdated");
    // The search stops at the answer, so getting that position back means that no unload was sent
    // before it.
    EXPECT_EQ(std::find(names.begin(), answered, "unloadEnvironment"), answered);
    EXPECT_EQ(_notes->Count("unloadEnvironment"), 1);
    // Slot 9 lies beyond the garage: it needs no picture.
    EXPECT_FALSE(Has(Segments::VINTARO, 9, "bike_9.png"));

    // Everything drawn: the next visit shows the garage at once.
    _facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                              std::make_shared<Bikeloft::AppStateVO>("Home", "default"));
    // Cleared after leaving for the home state, so the checks below see only what the second visit
    // sends.
    _notes->Clear();
    enter();
    // No frame is stepped after entering: with every thumbnail in place the environment is
    // unloaded during the call, without waiting for a session.
    EXPECT_FALSE(_notes->Has("Bikeloft.GarageUpdateScreenshots"));
    EXPECT_TRUE(_notes->Has("unloadEnvironment"));
}

} // namespace
} // namespace GarageTest
