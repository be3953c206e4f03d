// The comparison of two bikes on its view template: chapters paired by
// position, bars against the segment's largest figures, compare screenshots
// (wide, damaged, too flat, missing), the two accessory columns, the rows of
// a chapter matched by label, and the side buttons and back.

#include "tests/src/shared/SharedFixture.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/browsing/BikesCompareMediator.h"
#include "src/shell/model/CompareParams.h"
#include "src/browsing/components/BikesCompareBehavior.h"
#include "src/browsing/components/CompareAccessoriesBehavior.h"
#include "src/browsing/components/CompareSpecsBehavior.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/services/GarageProfileAccess.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/mvc/Proxy.h"
#include "platform/os/Files.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace SharedTest {
namespace {

using Bikeloft::BikesCompareMediator;
namespace fs = std::filesystem;

// Both functions are called statically, so these tables need neither the fixture nor a view on
// screen.
TEST(CompareFigures, BarsStayWithinZeroAndOneAndFlatScreenshotsHaveNoScale)
{
    struct Bar {
        float value, maximum, bar;
    };
    // A bar is value over maximum held within 0 and 1: 42 of 84 gives 0.5, 90 of 84 stops at 1 and
    // -5 stops at 0. A maximum of 0 gives 0 whatever the value, so 62 of 0 must not turn into a
    // division.
    for (const Bar& c : {Bar{84, 84, 1}, Bar{42, 84, 0.5f}, Bar{0, 84, 0}, Bar{0, 0, 0}, Bar{62, 0, 0}, Bar{90, 84, 1},
                         Bar{-5, 84, 0}}) {
        EXPECT_FLOAT_EQ(BikesCompareBehavior::BarValue(c.value, c.maximum), c.bar) << c.value << " of " << c.maximum;
    }
    struct Shot {
        int width, height;
        std::optional<float> scale;
    };
    // The expected scales fit a width divided by height / 3 * 4 in whole numbers: 450 gives 600
    // and so 800 / 600, while 5 gives 4 and so 800 / 4. A height of 2 gives 0, which leaves
    // nothing to divide by, hence no scale. A width of 0 has none either.
    for (const Shot& c :
         {Shot{800, 600, 1.0f}, Shot{800, 450, 800.0f / 600.0f}, Shot{4, 3, 1.0f}, Shot{800, 5, 800.0f / 4.0f},
          Shot{800, 2, std::nullopt}, Shot{800, 0, std::nullopt}, Shot{0, 600, std::nullopt}}) {
        const std::optional<float> scale = BikesCompareBehavior::ScreenshotScale(c.width, c.height);
        // This has to stop the test on a mismatch, because the next check dereferences both
        // optionals after looking at only one of them.
        ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.width << "x" << c.height;
        if (scale) {
            EXPECT_FLOAT_EQ(*scale, *c.scale) << c.width << "x" << c.height;
        }
    }
}

// The compare screenshots of the slots: <folder>/<slot>/cmp_<slot>.png.
class ScreenshotFolder : public Mvc::Proxy, public GarageProfileAccess {
public:
    explicit ScreenshotFolder(fs::path aFolder) : Mvc::Proxy(PROXY_NAME), _folder(std::move(aFolder)) {}
    // Apart from the compare screenshot path, the answers here are fixed. No stored bike is read
    // through this proxy; the tests build their configurations with Bike() and hand them over in
    // the request.
    std::string GetFileForBikeScreenshot(Segments, int, int) const override { return ""; }
    // The path is built from both indexes and returned whether or not the file exists, so a
    // missing picture only shows when it is read. WriteBytes() uses the slot for both parts, so a
    // file is found only when both indexes equal its slot.
    std::string GetFileForCompareScreenshot(Segments, int aConfigIndex, int aPositionIndex) const override
    {
        return (_folder / std::to_string(aConfigIndex) / ("cmp_" + std::to_string(aPositionIndex) + ".png")).string();
    }
    bool SaveBikeScreenshotPosition(int, Segments, float, float, float, float, float) override { return false; }
    int GetGarageSlotCount(Segments) const override { return 8; }
    std::shared_ptr<ModelConfigVO> ReadGarageConfiguration(int, Segments) const override { return nullptr; }
    std::string GetGarageBikeName(int, Segments) const override { return ""; }
    bool HasFreeGarageSlot(Segments) const override { return true; }
    void GetGarageScreenshotPlaces(Segments, std::vector<glm::vec2>&, std::vector<glm::vec2>&) override {}

private:
    fs::path _folder;
};

// Fixture that drives the comparison through notifications alone. SetUp registers the mediator and
// a segment of three models, Compare() sends the request and switches the state, and the tests
// then read the widgets below the mediator's view. A test that compares more than once calls
// Close() in between, since the view otherwise stays up.
class CompareViewTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        Step();
        // The figures' texts end in these units, so the expected strings "898.0 cc" and "N/A kW
        // (hp)" depend on them.
        AddLocalization({{"APP_COMPARE_BIKES_POWER_MEASURE_UNIT", "kW (hp)"}, {"APP_COMPARE_BIKES_ENGINE_CC", "cc"}});
        catalogue = AddCatalogue();
        // The process id keeps test processes running at the same time out of each other's files.
        // Ids are reused, so leftovers under the same name are removed before the test starts.
        folder = fs::temp_directory_path() / ("compare-view-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        facade->RegisterProxy(std::make_shared<ScreenshotFolder>(folder));
        mediator = std::make_shared<BikesCompareMediator>();
        facade->RegisterMediator(mediator);
        // VN1250 holds the largest power and the largest engine size, so 84 and 1247 are the
        // figures the bars are measured against unless a test changes the segment.
        UseSegment(Segments::VINTARO, {{"VN700", 50, 693}, {"VN900", 62, 898}, {"VN1250", 84, 1247}});
        // Created last, so the notifications sent during the setup are not among the recorded
        // ones.
        recorder = std::make_unique<NotificationRecorder>(*facade);
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it is released before the base class tears its
        // part down.
        recorder.reset();
        mediator.reset();
        // With an error code the removal reports failure instead of throwing out of the teardown.
        // A folder that was never created is no error.
        std::error_code ec;
        fs::remove_all(folder, ec);
        SharedFixture::TearDown();
    }

    struct Figures {
        const char* code;
        float power, engineSize;
    };
    // Makes a segment with the given models the current one. The models are added before the
    // segment is set and announced, so whoever reacts to SEGMENT_UPDATED finds them complete.
    // Configurations made earlier keep pointing at the models they were built with.
    void UseSegment(Segments aSegment, const std::vector<Figures>& aModels)
    {
        segment = Segment(aSegment == Segments::VINTARO ? "Vintaro" : "Dunerig");
        segment->SegmentID = aSegment;
        for (const Figures& figures : aModels) {
            auto model = std::make_shared<ModelVO>();
            model->Code = figures.code;
            model->Power = figures.power;
            model->EngineSize = figures.engineSize;
            segment->Models.push_back(model);
        }
        catalogue->SetCurrentSegment(segment);
        facade->SendNotification(ModelNotes::SEGMENT_UPDATED, segment);
    }
    // Searches the current segment only and returns null for an unknown code. Tests dereference
    // the result directly, so the code must be one passed to the latest UseSegment().
    std::shared_ptr<ModelVO> Model(const std::string& aCode) const
    {
        for (const auto& model : segment->Models) {
            if (model->Code == aCode) {
                return model;
            }
        }
        return nullptr;
    }
    // Appends chapters that hold one row each, with the model's own code as the value, so a paired
    // row reads "Row:VN900|VN1250" and shows which side each value came from. Numbering restarts
    // at 1 on every call; a model that already has chapters must be cleared first.
    static void AddChapters(ModelVO& aModel, int aCount)
    {
        for (int i = 0; i < aCount; ++i) {
            auto chapter = std::make_shared<ModelSpecsVO>();
            chapter->Description = "Chapter " + std::to_string(i + 1);
            auto row = std::make_shared<ModelSpecsItemVO>();
            row->Label = "Row";
            row->Values = {aModel.Code};
            chapter->Specs.push_back(row);
            aModel.Specs.push_back(chapter);
        }
    }
    // A stored configuration (aSlot 0 or more) or a catalogue entry (-1).
    std::shared_ptr<ModelConfigVO> Bike(const std::string& aCode, int aSlot = -1)
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelId = aCode;
        // The model is shared with the segment, not copied, so chapters added after the
        // configuration was made are still seen through it.
        config->ModelData = Model(aCode);
        config->index = aSlot;
        return config;
    }
    // Opens a comparison in two steps: the request carries the bikes, then the state change brings
    // up the view. The returned object is the very one that was sent, so a test can change it or
    // watch what the view's buttons write into it.
    std::shared_ptr<CompareParams> Compare(std::shared_ptr<ModelConfigVO> aLeft, std::shared_ptr<ModelConfigVO> aRight,
                                           const std::string& aBack = "BikeOverview")
    {
        auto params = std::make_shared<CompareParams>();
        params->LeftBike = std::move(aLeft);
        params->RightBike = std::move(aRight);
        // Every comparison starts with the right side noted, whichever button is clicked later.
        params->Side = CompareSides::Right;
        params->GoBackToState = aBack;
        facade->SendNotification(BikeloftNotes::COMPARE_REQUEST, params);
        State("CompareBikes", "default");
        return params;
    }
    void State(const std::string& aState, const std::string& aSubState)
    {
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>(aState, aSubState));
        Step(2);
    }
    // Closed and gone, so the next comparison starts on a new view.
    void Close()
    {
        State("Bikeloft", "default");
        StepSeconds(1);
        Step(2);
        // A fatal assertion inside a helper ends only the helper; the calling test goes on and
        // reports its own failures.
        ASSERT_FALSE(mediator->GetBehavior());
    }
    // Only the size matters to the tests, so the picture is one flat value throughout. The pixel
    // buffer holds four bytes a pixel: 800 by 600 takes 1,920,000.
    void WriteShot(int aSlot, int aWidth, int aHeight) const
    {
        Render::ImageData image;
        image.width = aWidth;
        image.height = aHeight;
        image.pixels.assign(static_cast<std::size_t>(aWidth * aHeight * 4), 200);
        WriteBytes(aSlot, Render::ImageFile::EncodePng(image));
    }
    // Writes the bytes as they are, which lets a test store a file that is not a valid image. The
    // slot serves as both folder and file number: slot 2 becomes 2/cmp_2.png.
    void WriteBytes(int aSlot, const std::vector<std::uint8_t>& aBytes) const
    {
        fs::create_directories(folder / std::to_string(aSlot));
        ASSERT_TRUE(Os::WriteFileAtomic(folder / std::to_string(aSlot) / ("cmp_" + std::to_string(aSlot) + ".png"),
                                        std::string(aBytes.begin(), aBytes.end())));
    }

    // Null while no comparison is open. Panel() and the helpers built on it dereference the
    // result, so a test asserts View() before using them.
    BikesCompareBehavior* View() const { return mediator->GetBehavior(); }
    Engine::GameObject* Panel(bool aLeft) const { return aLeft ? View()->leftBike.Get() : View()->rightBike.Get(); }
    float BarOf(bool aLeft, const char* aPath) const
    {
        return WidgetUtility::FindChildComponent<UI::Slider>(Panel(aLeft), aPath)->GetValue();
    }
    UI::Image* ImageOf(bool aLeft) const
    {
        return WidgetUtility::FindChildComponent<UI::Image>(Panel(aLeft), "bikeImage");
    }
    // Reads the lock's own active flag, regardless of whether its parents are active.
    bool Locked(bool aLeft) const
    {
        return WidgetUtility::FindChild(Panel(aLeft), "bikeImage/LockImage")->IsActiveSelf();
    }
    // Frames until both pictures have been decided (the decode runs on a worker).
    void AwaitPictures()
    {
        // An alpha of 0 marks a picture still undecided; it ends at 1 when shown or 0.5 when
        // missing. The loop gives up after 400 rounds, at least two seconds of sleep, without
        // failing by itself, so the caller's alpha checks are what report a picture that never
        // arrived.
        for (int i = 0; i < 400; ++i) {
            const bool done = [this] {
                for (bool left : {true, false}) {
                    if (ImageOf(left)->GetColor().a == 0.0f) {
                        return false;
                    }
                }
                return true;
            }();
            if (done) {
                break;
            }
            // The worker needs real time, which stepping frames alone does not guarantee.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
        Step(2);
    }

    // The accessory rows of one column, top to bottom: "name number".
    std::vector<std::string> Column(bool aLeft) const
    {
        std::vector<std::pair<float, std::string>> rows;
        const std::string side = aLeft ? "Left" : "Right";
        for (const auto& item : mediator->GetAccessoriesList()->GetPartItems()) {
            Engine::GameObject* row = item.Get();
            // Both columns share one item list. A row belongs to the wanted side only if it has
            // that side's label, so rows of the other side are skipped here.
            if (!row || !WidgetUtility::FindChild(row, "partAccessorie" + side + "Label")) {
                continue;
            }
            const auto text = [row, &side](const char* aWhat) {
                return WidgetUtility::FindChildComponent<UI::Text>(row, "partAccessorie" + side + aWhat)->GetText();
            };
            // Positions run downwards into negative y. Negated, the topmost row has the smallest
            // number and an ascending sort gives the order on screen.
            rows.emplace_back(-WidgetUtility::RectOf(row)->GetAnchoredPosition().y,
                              text("Label") + " " + text("Number"));
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (const auto& [top, name] : rows) {
            names.push_back(name);
        }
        return names;
    }
    // The specification rows: "label:left|right", a heading as "# title".
    std::vector<std::string> SpecRows() const
    {
        std::vector<std::string> rows;
        // The rows are taken in list order, not sorted by position as in Column(), so the expected
        // lists also fix the order in which the items are kept.
        for (const auto& item : mediator->GetSpecificationsList()->GetItems()) {
            Engine::GameObject* row = item.Get();
            const auto text = [row](const char* aPath) {
                return WidgetUtility::FindChildComponent<UI::Text>(row, aPath)->GetText();
            };
            // A heading is recognised by lacking the value texts that a specification row has.
            if (!WidgetUtility::FindChild(row, "valueLeft")) {
                rows.push_back("# " + text("label"));
            } else {
                rows.push_back(text("label") + ":" + text("valueLeft") + "|" + text("valueRight"));
            }
        }
        return rows;
    }

    // A plain pointer to what AddCatalogue() returned; the fixture does not own it.
    ProductDataProxy* catalogue = nullptr;
    std::shared_ptr<SegmentVO> segment;
    fs::path folder;
    std::shared_ptr<BikesCompareMediator> mediator;
    std::unique_ptr<NotificationRecorder> recorder;
};

TEST_F(CompareViewTest, ChaptersPairByPositionAndARightModelWithFewerShowsNone)
{
    struct Case {
        int left, right;
        int headings;
    };
    // With 6 chapters against 5 the left has one without a partner and no chapter is shown at all.
    // With 5 against 6 the five pairs appear and the right's sixth is left out.
    for (const Case c : {Case{6, 5, 0}, Case{5, 6, 5}, Case{2, 2, 2}}) {
        // The models outlive the rounds and AddChapters() only appends, so without clearing, the
        // second round would start with the chapters of the first.
        Model("VN900")->Specs.clear();
        Model("VN1250")->Specs.clear();
        AddChapters(*Model("VN900"), c.left);
        AddChapters(*Model("VN1250"), c.right);
        Compare(Bike("VN900"), Bike("VN1250"));
        ASSERT_TRUE(View());
        EXPECT_TRUE(View()->IsPopulated()) << c.left << " against " << c.right;
        // VN1250 on the right has the segment's largest power, 84 of 84. Its bar must be full even
        // in the round whose chapters are not shown.
        EXPECT_FLOAT_EQ(BarOf(false, "powerLabel/powerSlider"), 1.0f) << "the bars show either way";
        const std::vector<std::string> rows = SpecRows();
        const auto headings =
            std::count_if(rows.begin(), rows.end(), [](const std::string& aRow) { return aRow.starts_with("# "); });
        EXPECT_EQ(headings, c.headings) << c.left << " against " << c.right;
        if (c.headings > 0) {
            EXPECT_EQ(rows[0], "# Chapter 1");
            EXPECT_EQ(rows[1], "Row:VN900|VN1250");
        }
        Close();
    }
}

TEST_F(CompareViewTest, BarsFollowTheSegmentsLargestFiguresAndStayEmptyWithoutThem)
{
    AddChapters(*Model("VN900"), 1);
    AddChapters(*Model("VN1250"), 1);
    // The strongest model is on the left here, so its bars are full while the right's are 62 / 84,
    // about 0.74, and 898 / 1247, about 0.72. The maximum comes from the segment and not from the
    // side a bike is on.
    Compare(Bike("VN1250"), Bike("VN900"));
    ASSERT_TRUE(View());
    EXPECT_FLOAT_EQ(BarOf(true, "powerLabel/powerSlider"), 1.0f);
    EXPECT_FLOAT_EQ(BarOf(false, "powerLabel/powerSlider"), 62.0f / 84.0f);
    EXPECT_FLOAT_EQ(BarOf(true, "engineSizeLabel/engineSlider"), 1.0f);
    EXPECT_FLOAT_EQ(BarOf(false, "engineSizeLabel/engineSlider"), 898.0f / 1247.0f);
    EXPECT_EQ(TextAt("UI/CompareView/ScrollView/Content/Fixed/RightBike/engineSizeLabel"), "898.0 cc");
    Close();

    // With every figure at 0 the segment's maximum is 0 too. A plain division would give NaN,
    // which equals nothing, so the comparisons with 0 below would fail.
    UseSegment(Segments::VINTARO, {{"VN700", 0, 0}, {"VN900", 0, 0}});
    AddChapters(*Model("VN700"), 1);
    AddChapters(*Model("VN900"), 1);
    Compare(Bike("VN700"), Bike("VN900"));
    ASSERT_TRUE(View());
    for (bool left : {true, false}) {
        EXPECT_EQ(BarOf(left, "powerLabel/powerSlider"), 0.0f) << "no 0 / 0";
        EXPECT_EQ(BarOf(left, "engineSizeLabel/engineSlider"), 0.0f);
    }
    // A power of 0 counts as unknown and reads N/A, with the unit still behind it.
    EXPECT_EQ(TextAt("UI/CompareView/ScrollView/Content/Fixed/LeftBike/powerLabel"), "N/A kW (hp)");
}

TEST_F(CompareViewTest, StoredBikesShowTheirScreenshotAndAnUnusableOneCountsAsMissing)
{
    AddChapters(*Model("VN900"), 1);
    AddChapters(*Model("VN1250"), 1);
    // Slot 0 has the full height, slot 2 is flatter and must be enlarged, slot 3 holds sixteen
    // bytes that make up no image, and slot 4 is too flat for a scale. Slot 5 gets no file.
    WriteShot(0, 800, 600);
    WriteShot(2, 800, 450);
    WriteBytes(3, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3, 4, 5, 6, 7, 8});
    WriteShot(4, 800, 2);
    // The built-in themes: the lock takes the segment's colour.
    auto themes = std::make_shared<ThemesProxy>();
    facade->RegisterProxy(themes);
    // The expected colour is read from the same proxy the view can use, so the test does not
    // depend on a particular colour value.
    const std::shared_ptr<ColorThemeVO> segmentColour =
        themes->GetSegmentColorTheme(Segments::VINTARO, "SEGMENT_COLOR_THEME");
    ASSERT_TRUE(segmentColour);
    struct Case {
        int slot;
        bool shown;
        float scale;
    };
    // The three unusable slots must look alike: half transparent, locked and at scale 1, so a
    // failed picture leaves no stretched image behind. Slot 2 is enlarged by 800 / 600, about
    // 1.33.
    for (const Case c : {Case{0, true, 1.0f}, Case{2, true, 800.0f / 600.0f}, Case{3, false, 1.0f},
                         Case{4, false, 1.0f}, Case{5, false, 1.0f}}) {
        // The right bike uses the good slot 0 in every round, which shows that a bad picture on
        // the left does not affect the other side.
        Compare(Bike("VN900", c.slot), Bike("VN1250", 0));
        ASSERT_TRUE(View());
        AwaitPictures();
        UI::Image* image = ImageOf(true);
        EXPECT_FLOAT_EQ(image->GetColor().a, c.shown ? 1.0f : 0.5f) << "slot " << c.slot;
        EXPECT_EQ(Locked(true), !c.shown) << "slot " << c.slot;
        if (!c.shown) {
            auto* lock = WidgetUtility::FindChildComponent<UI::Image>(Panel(true), "bikeImage/LockImage");
            EXPECT_EQ(lock->GetColor(), segmentColour->color) << "slot " << c.slot;
        }
        EXPECT_FLOAT_EQ(image->GetTransform()->GetLocalScale().x, c.scale) << "slot " << c.slot;
        EXPECT_FLOAT_EQ(image->GetTransform()->GetLocalScale().y, c.scale) << "slot " << c.slot;
        if (c.shown) {
            ASSERT_TRUE(image->GetSprite());
            // The sprite keeps the height of the file, 450 for slot 2; the enlargement is in the
            // transform's scale alone.
            EXPECT_EQ(image->GetSprite()->GetRect().height, c.slot == 2 ? 450.0f : 600.0f);
        }
        EXPECT_FLOAT_EQ(ImageOf(false)->GetColor().a, 1.0f) << "slot 0 on the right";
        Close();
    }
}

// The name is derived from the ID, so a column entry for P1 reads "Part P1 P1": name first, then
// number.
std::shared_ptr<PartVO> Part(const std::string& aId, float aPrice, bool aDefault = false)
{
    auto part = std::make_shared<PartVO>();
    part->ID = aId;
    part->Name = "Part " + aId;
    part->Price = aPrice;
    part->DefaultPart = aDefault;
    return part;
}

TEST_F(CompareViewTest, TheBundleComesFirstWithItsOwnPartsAndNothingTwiceOrLost)
{
    AddChapters(*Model("VN900"), 1);
    AddChapters(*Model("VN1250"), 1);
    auto left = Bike("VN1250");
    auto bundle = std::make_shared<ModelAccessoryBundleVO>();
    bundle->ID = "B";
    // These are different objects from the P1 and P2 in the bike's own list below. They can only
    // be recognised as the same parts by ID, not by pointer.
    bundle->Parts = {Part("P1", 100), Part("P2", 50)};
    left->Bundle = bundle;
    // The bundle also appears among the parts, as an entry with the bundle's ID and its own type.
    // It must give one row, not a second one next to the bundle.
    auto entry = Part("B", 300);
    entry->PartType = "BUNDLE";
    entry->Name = "Touring pack";
    // The entry stands between P1 and P2, so the expected order with the bundle on top cannot come
    // from simply following this list. D1 is a standard part and must not appear.
    left->Parts = {Part("P1", 100), entry, Part("P2", 50), Part("P3", 20), Part("D1", 0, true)};
    // A part of several colours reads by its chosen variant on either side.
    auto seat = Part("SEAT", 90);
    for (const auto& [key, name] : {std::pair{"black", "Black"}, std::pair{"brown", "Brown"}}) {
        auto colour = std::make_shared<PartColorDetailsVO>();
        colour->Key = key;
        colour->Name = name;
        colour->VariationPartCode = std::string("SEAT-") + key;
        seat->Colors.push_back(colour);
    }
    // The chosen key picks the variant, whose part code and name make up the number text:
    // "SEAT-brown | Brown". The same seat object goes into both bikes.
    seat->SelectedColorKey = "brown";
    auto right = Bike("VN900");
    right->Parts = {seat, Part("D2", 0, true)};
    left->Parts.push_back(seat);

    const std::vector<std::string> leftColumn = {"Touring pack B", "Part P1 P1", "Part P2 P2", "Part P3 P3",
                                                 "Part SEAT SEAT-brown | Brown"};
    const std::vector<std::string> rightColumn = {"Part SEAT SEAT-brown | Brown"};
    auto params = Compare(left, right);
    ASSERT_TRUE(View());
    EXPECT_EQ(Column(true), leftColumn);
    EXPECT_EQ(Column(false), rightColumn);
    // Populated again by the next state update: the same rows, the lists intact.
    State("CompareBikes", "default");
    EXPECT_EQ(Column(true), leftColumn);
    EXPECT_EQ(Column(false), rightColumn);
    // Five rows on the left and one on the right make 6 items. If populating again added to the
    // old rows, there would be 12.
    EXPECT_EQ(mediator->GetAccessoriesList()->GetPartItems().size(), leftColumn.size() + rightColumn.size());
    // Building the rows must not take anything out of the bikes' own lists: the left keeps its
    // five parts and the added seat.
    EXPECT_EQ(left->Parts.size(), 6u) << "the bundle's entry and the parts stay in the configuration";
    EXPECT_EQ(right->Parts.size(), 2u);
    // P1, P2, P3 and the seat: the standard part and the bundle's entry are no accessories.
    EXPECT_EQ(TextAt("UI/CompareView/ScrollView/Content/Fixed/LeftBike/accessoriesAddedButton/accessoriesValue"), "4");
    // The bundle is priced once, on its row; its parts under it carry no price.
    std::vector<std::string> prices;
    for (const auto& row : mediator->GetAccessoriesList()->GetPartItems()) {
        // Rows of the right column have no left price and are passed over, so only the left
        // column's five prices are collected, in list order.
        if (auto* price = WidgetUtility::FindChildComponent<UI::Text>(row.Get(), "partAccessorieLeftPrice")) {
            prices.push_back(price->GetText());
        }
    }
    // (The seat has no price for its chosen variant.)
    EXPECT_EQ(prices, (std::vector<std::string>{"300.00", "", "", "20.00", "N/A"}));

    const float h = WidgetUtility::GetHeight(mediator->GetAccessoriesList()->LeftItemTemplate.Get());
    ASSERT_GT(h, 0.0f);
    Engine::GameObject* disclaimer = mediator->GetAccessoriesList()->Disclaimer.Get();
    // The left column is the taller one with five rows, so the disclaimer sits at 5.5 row heights
    // below the top.
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(disclaimer)->GetAnchoredPosition().y, -5 * h - h * 0.5f)
        << "half a row below the taller column";
    EXPECT_TRUE(ActiveAt("UI/CompareView/ScrollView/Content/Fixed/addedAccessoriesLabel"));
}

TEST_F(CompareViewTest, RowsMatchByLabelWhatTheLeftLacksFollowsAndDifferencesTurnWhite)
{
    auto chapter = [](std::vector<std::pair<std::string, std::vector<std::string>>> aRows) {
        auto specs = std::make_shared<ModelSpecsVO>();
        specs->Description = "Engine";
        for (auto& [label, values] : aRows) {
            auto row = std::make_shared<ModelSpecsItemVO>();
            row->Label = label;
            row->Values = values;
            specs->Specs.push_back(row);
        }
        return specs;
    };
    // The left lists B before A and the right A before B, so pairing by position would set 2
    // against 9. The second values show that one value per row is displayed: B reads 2 on both
    // sides and counts as equal.
    Model("VN900")->Specs = {chapter({{"B", {"2", "second value"}}, {"A", {"1"}}})};
    Model("VN1250")->Specs = {chapter({{"A", {"9"}}, {"B", {"2"}}, {"C", {"7", "8"}}})};
    Compare(Bike("VN900"), Bike("VN1250"));
    ASSERT_TRUE(View());
    // The left's order leads, and C, which only the right has, follows with an empty left side.
    EXPECT_EQ(SpecRows(), (std::vector<std::string>{"# Engine", "B:2|2", "A:1|9", "C:|7"}));
    const auto& items = mediator->GetSpecificationsList()->GetItems();
    // The checks below index into the items, so a wrong count has to end the test here.
    ASSERT_EQ(items.size(), 4u);
    const auto white = [&items](std::size_t aRow, const char* aSide) {
        return WidgetUtility::FindChildComponent<UI::Text>(items[aRow].Get(), aSide)->GetColor() ==
               Render::Color(1.0f, 1.0f, 1.0f, 1.0f);
    };
    EXPECT_FALSE(white(1, "valueLeft") || white(1, "valueRight")) << "equal values keep their theme";
    EXPECT_TRUE(white(2, "valueLeft") && white(2, "valueRight"));
    EXPECT_TRUE(white(3, "valueLeft") && white(3, "valueRight")) << "a value against an empty side";
    // Row 0 is the heading and has no lines to check. The dividing lines show below every row
    // except the chapter's last, row 3.
    for (std::size_t row = 1; row < 4; ++row) {
        for (const char* line : {"lineLeft", "lineRight"}) {
            EXPECT_EQ(WidgetUtility::FindChild(items[row].Get(), line)->IsActiveSelf(), row != 3) << row << line;
        }
    }
    const float h = WidgetUtility::GetHeight(mediator->GetSpecificationsList()->SpecsItemTemplate.Get());
    // Measured from row 1 to row 3, so the heading's own height does not enter: two rows further
    // down is two row heights.
    EXPECT_FLOAT_EQ(-WidgetUtility::RectOf(items[3].Get())->GetAnchoredPosition().y -
                        -WidgetUtility::RectOf(items[1].Get())->GetAnchoredPosition().y,
                    2 * h);
}

TEST_F(CompareViewTest, TheViewWaitsForTheSpecificationsFeed)
{
    // Neither model has chapters yet, so the view opens but stays unpopulated.
    Compare(Bike("VN900"), Bike("VN1250"));
    ASSERT_TRUE(View());
    EXPECT_FALSE(View()->IsPopulated());
    AddChapters(*Model("VN900"), 1);
    AddChapters(*Model("VN1250"), 1);
    facade->SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::KEY_FEATURES);
    EXPECT_FALSE(View()->IsPopulated()) << "another feed";
    // No frame is stepped before the check, so the view has to be populated within this
    // notification. The chapters added meanwhile are reached through the shared models.
    facade->SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::SPECIFICATIONS);
    EXPECT_TRUE(View()->IsPopulated());
}

TEST_F(CompareViewTest, SideButtonsReopenThePickerKeepingTheOtherBikeAndBackLeadsWhereItBegan)
{
    AddChapters(*Model("VN900"), 1);
    AddChapters(*Model("VN1250"), 1);
    struct Case {
        const char* button;
        CompareSides side;
    };
    for (const Case c :
         {Case{"leftBikeSlideButton", CompareSides::Left}, Case{"rightBikeSlideButton", CompareSides::Right}}) {
        // The two bikes differ in model and in slot, so a mix-up of the sides would show in the
        // pointer comparison below.
        auto left = Bike("VN900");
        auto right = Bike("VN1250", 0);
        auto params = Compare(left, right, "BikeOverview");
        ASSERT_TRUE(View());
        // The picker may have changed the object since; the comparison's own bikes count.
        params->LeftBike = nullptr;
        params->RightBike = nullptr;
        recorder->Clear();
        const std::string side = c.side == CompareSides::Left ? "LeftBike" : "RightBike";
        ASSERT_TRUE(driver->Click("UI/CompareView/ScrollView/Content/Fixed/" + side + "/" + c.button))
            << driver->GetLastError();
        EXPECT_EQ(params->Side, c.side);
        // Only the side that is not being picked again is checked: a click on the left button must
        // restore the right bike, and the other way round.
        EXPECT_EQ(c.side == CompareSides::Left ? params->RightBike : params->LeftBike,
                  c.side == CompareSides::Left ? right : left);
        EXPECT_EQ(params->GoBackToState, "BikeOverview");
        const auto names = recorder->GetNames();
        const auto request = std::find(names.begin(), names.end(), "Bikeloft.CompareRequestSelectBike");
        // The position found is used as an index into the recorded notifications next, so a
        // missing request must stop the test.
        ASSERT_NE(request, names.end());
        // Names and notifications are recorded in the same order. The request must carry the same
        // object that opened the comparison, not a copy of it.
        EXPECT_EQ(recorder->GetNotifications()[static_cast<std::size_t>(request - names.begin())]
                      .GetBody()
                      .Record<CompareParams>(),
                  params);
        EXPECT_EQ(
            recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
            (std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|CompareBikes:BikeSelectionCompare"}));
        Close();
    }
    // This comparison began in another state than the ones above, so the way back must come from
    // its own parameters and not from a fixed target.
    Compare(Bike("VN900"), Bike("VN1250"), "Bikeloft");
    // Cleared after the view has opened, so the one expected line can only come from going back.
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK,
                             std::make_shared<Bikeloft::AppStateVO>("CompareBikes", "default"));
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              (std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Bikeloft:default"}));
}

TEST_F(CompareViewTest, SideBySideSegmentsGiveTheSideButtonsTheirIcon)
{
    UseSegment(Segments::DUNERIG, {{"DR1000", 70, 999}});
    // No chapters are added, so the icons must be in place without any specifications. One model
    // on both sides is enough, as only the buttons are examined.
    Compare(Bike("DR1000"), Bike("DR1000"));
    ASSERT_TRUE(View());
    for (bool left : {true, false}) {
        auto* icon =
            WidgetUtility::FindChildComponent<UI::Image>(View()->GetSelectButton(left)->GetGameObject(), "ButtonIcon");
        const auto wanted = Engine::Resources::Load<Render::Sprite>("UI/Buttons/SmallIcons/compare2-rv");
        ASSERT_TRUE(icon && icon->GetSprite() && wanted);
        // Comparing textures accepts two separate sprite objects as long as they show the same
        // image.
        EXPECT_EQ(icon->GetSprite()->GetTexture(), wanted->GetTexture());
    }
}

} // namespace
} // namespace SharedTest
