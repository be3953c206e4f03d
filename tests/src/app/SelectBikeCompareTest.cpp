// The compare bike picker in the consumer app, on the data folder of
// tests/fixtures/browsing (Vintaro slots 0 and 2 with compare screenshots,
// slot 5 without): what it offers for each opener, the two steps of a request
// for both bikes and their way back, and the pictures of stored bikes.

#include "tests/src/app/ServedAppFixture.h"

#include "src/assets/SpriteLoaderUtility.h"
#include "src/shell/model/CompareParams.h"
#include "src/browsing/CompareProxy.h"
#include "src/browsing/SelectBikeCompareMediator.h"
#include "src/browsing/components/SelectCompareBikeBehavior.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using Bikeloft::SelectBikeCompareMediator;
using Picker = SelectCompareBikeBehavior;

namespace {

// The complete offer, in the order the picker must show it: stored slots ascending, then the
// catalogue models. Tests compare whole lists against it, so a swapped entry fails as surely as a
// missing one.
const std::vector<std::string> kAllItems = {"slot_0", "slot_2", "slot_5", "VN700", "VN900", "VN1250"};

// Each test gets a started app with its own copy of the stored bikes, then drives the picker
// through notifications, clicks and the mediator's back handler. A fatal assertion inside a helper
// ends only that helper, not the test that called it.
class SelectBikeCompareTest : public ServedAppFixture {
protected:
    void SetUp() override
    {
        ServedAppFixture::SetUp();
        // A fatal failure in the base set-up merely returns from it, so it has to be looked up
        // here before the facade is used.
        if (HasFatalFailure()) {
            return;
        }
        const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
        // getenv gives null for an unset variable, and a path must not be built from null.
        ASSERT_TRUE(source);
        std::error_code error;
        // The fixture tree is merged into the configs folder, replacing files of the same name.
        // With the error argument a failed copy is reported through the assertion below instead of
        // an exception. The copy comes before the change of segment, so the stored bikes are in
        // place when Vintaro is entered.
        fs::copy(fs::path(source) / "tests/fixtures/browsing/configs", _dataFolder / "configs",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        ASSERT_FALSE(error) << error.message();
        facade->SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, Segments::VINTARO);
        // The segments' pictures arrive with their bundles, a little after the city.
        ASSERT_TRUE(StepUntil([] {
            // The picture of one model stands for the whole bundle here. Without this wait the
            // picker could open before the catalogue pictures exist, and the tests that compare
            // textures would find none.
            return SpriteLoaderUtility::LoadSegmentSprite("bikeImage_VN700", Segments::VINTARO, false) != nullptr;
        }));
    }

    SelectBikeCompareMediator& Mediator()
    {
        return *facade->RetrieveMediator<SelectBikeCompareMediator>(SelectBikeCompareMediator::NAME);
    }
    // Can be null while the picker has not been shown yet, which is why the waits test View()
    // before calling anything on it.
    Picker* View() { return Mediator().GetBehavior(); }

    fs::path SlotFile(int aSlot, const std::string& aName)
    {
        // SlotFile(0, "cmp_0.png") is configs/Vintaro/config_0/cmp_0.png below the data folder.
        return _dataFolder / "configs" / "Vintaro" / ("config_" + std::to_string(aSlot)) / aName;
    }

    std::shared_ptr<ModelConfigVO> Stored(int aSlot)
    {
        // Reads the slot from disk at each call, so every caller gets what the files hold now. The
        // index is set here because the tests tell a stored bike (0 and up) from a catalogue entry
        // (-1) by it. A slot that gives no configuration stays null.
        auto config = facade->Retrieve<UserProfileProxy>()->LoadConfigurationFromFile(aSlot, Segments::VINTARO);
        if (config) {
            config->index = aSlot;
        }
        return config;
    }

    std::shared_ptr<ModelConfigVO> CompareProxyEntry(const char* aCode)
    {
        return Bikeloft::CompareProxy::CreateModelConfig(
            facade->Retrieve<ProductDataProxy>()->GetModelByCode(aCode, 0));
    }

    std::shared_ptr<CompareParams> Params(CompareSides aSide, std::shared_ptr<ModelConfigVO> aLeft,
                                          std::shared_ptr<ModelConfigVO> aRight, const char* aBackTo)
    {
        // The object is shared with the picker, which changes it in place as bikes are picked and
        // steps undone. A test that keeps the pointer therefore sees those changes, and each
        // request needs a new object.
        auto params = std::make_shared<CompareParams>();
        params->Side = aSide;
        params->LeftBike = std::move(aLeft);
        params->RightBike = std::move(aRight);
        params->GoBackToState = aBackTo;
        return params;
    }

    // As the openers do: the request, then the picker's state; until every item is laid out.
    void Open(const std::shared_ptr<CompareParams>& aParams)
    {
        facade->SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE, aParams);
        Request("CompareBikes", "BikeSelectionCompare");
        ASSERT_TRUE(StepUntil([this] { return View() && Mediator().IsActive; })) << Current();
        WaitFilled();
    }
    // Neither side is set, so the picker has to ask for both bikes in turn.
    void OpenFromGarage() { Open(Params(CompareSides::Both, nullptr, nullptr, "Bikeloft")); }
    // The left side is already slot 0; only the right one is to be picked.
    void OpenFromOverview() { Open(Params(CompareSides::Right, Stored(0), nullptr, "BikeOverview")); }

    void WaitFilled()
    {
        // Also needed after a click or a step back that refills the list, since the items are only
        // complete again some frames later.
        ASSERT_TRUE(StepUntil([this] { return View() && View()->IsPopulated(); }));
        // The screenshots decode off the main thread; the destroyed items go at the end of the frame.
        Step(10);
    }

    std::vector<std::string> Items()
    {
        std::vector<std::string> names;
        for (Engine::GameObject* item : View()->GetItems()) {
            // An entry whose object is null gets a name no test expects, so it shows up in the
            // failed comparison instead of being dereferenced.
            names.push_back(item ? item->GetName() : "<gone>");
        }
        return names;
    }
    Engine::GameObject* Item(const std::string& aName)
    {
        for (Engine::GameObject* item : View()->GetItems()) {
            if (item && item->GetName() == aName) {
                return item;
            }
        }
        // Null tells the caller that no such entry is offered; Click turns that into a fatal
        // failure.
        return nullptr;
    }
    void Click(const std::string& aName)
    {
        Engine::GameObject* item = Item(aName);
        ASSERT_TRUE(item) << aName;
        auto* button = WidgetUtility::FindChildComponent<UI::Button>(item, "Button");
        ASSERT_TRUE(button) << aName;
        // Cleared directly before the click, so that whatever the recorder holds afterwards was
        // caused by it and not by opening the picker.
        recorder->Clear();
        button->GetOnClick().Invoke();
    }
    void Back()
    {
        recorder->Clear();
        // Calls the mediator's handler itself, with the state the app is in, so no back button is
        // needed. As in Click, the recorder then holds the outcome of this step alone.
        Mediator().HandleGoBack(StateProxy().GetState());
    }
    std::vector<std::string> StateRequests()
    {
        // Each line is the notification's name, a bar, then the state and its sub-state, as in
        // "Bikeloft.RequestApplicationStateChange|CompareBikes:default".
        return recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
    }
    // The model's catalogue picture at half alpha, the lock shown in the segment's colour.
    void ExpectDimmedUnderLock(const std::string& aItem, const std::string& aModel)
    {
        SCOPED_TRACE(aItem);
        auto* image = WidgetUtility::FindChildComponent<UI::Image>(Item(aItem), "BikeImage");
        // The model's own entry is the reference, so aModel must be offered in the same list as
        // aItem.
        auto* catalogue = WidgetUtility::FindChildComponent<UI::Image>(Item(aModel), "BikeImage");
        ASSERT_TRUE(image && image->GetSprite() && catalogue && catalogue->GetSprite());
        // Textures are compared rather than sprites, because two sprites can be cut from one
        // texture.
        EXPECT_EQ(image->GetSprite()->GetTexture(), catalogue->GetSprite()->GetTexture());
        EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
        // The model's own entry must stay opaque, which shows that dimming one item does not spill
        // over to another with the same picture.
        EXPECT_FLOAT_EQ(catalogue->GetColor().a, 1.0f);
        Engine::GameObject* lock = WidgetUtility::FindChild(image->GetGameObject(), "LockImage");
        ASSERT_TRUE(lock);
        EXPECT_TRUE(lock->IsActiveSelf());
        const std::shared_ptr<ColorThemeVO> segment =
            ThemesProxy::FindInstance()->GetSegmentColorTheme(Segments::VINTARO, ThemesProxy::SEGMENT_THEME_ID);
        ASSERT_TRUE(segment);
        const Render::Color tint = lock->GetComponent<UI::Image>()->GetColor();
        EXPECT_NEAR(tint.r, segment->color.r, 1e-4f);
        EXPECT_NEAR(tint.g, segment->color.g, 1e-4f);
        EXPECT_NEAR(tint.b, segment->color.b, 1e-4f);
        // If the segment's colour were white, the three checks above would pass on an untouched
        // lock; this one rules that out.
        EXPECT_NE(tint.r, 1.0f) << "the template's white lock was not tinted";
    }

    std::string SubTitle() { return View()->GetSubTitleLabel()->GetText(); }
    // "NA" is the text given back for a missing key.
    std::string Text(const char* aKey) { return facade->Retrieve<LocalizationProxy>()->GetText(aKey, "NA"); }
};

TEST_F(SelectBikeCompareTest, TheStoredBikesComeInSlotOrderBeforeTheCatalogueOneItemAFrame)
{
    // Open() is not used because it waits for the finished list, and this test has to watch the
    // frames in between.
    facade->SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE,
                             Params(CompareSides::Both, nullptr, nullptr, "Bikeloft"));
    Request("CompareBikes", "BikeSelectionCompare");
    ASSERT_TRUE(StepUntil([this] { return View() && !View()->GetBikes().empty(); })) << Current();
    // However many entries there are, the list grows by one a frame.
    std::size_t laidOut = View()->GetItems().size();
    while (!View()->IsPopulated()) {
        Step();
        // The bound moves with the list: from 2 items the next frame may show 2 or 3, never 4. A
        // frame that adds nothing is allowed.
        EXPECT_LE(View()->GetItems().size(), laidOut + 1);
        laidOut = View()->GetItems().size();
    }
    WaitFilled();
    EXPECT_EQ(Items(), kAllItems);
    EXPECT_EQ(SubTitle(), Text("COMPARE_VIEW_SUBTITLE_FIRST_BIKE"));
    EXPECT_EQ(View()->GetTitleLabel()->GetText(), Text("COMPARE_VIEW_TITLE"));
    // Were the key missing, label and expectation could both read "NA" and still agree; this keeps
    // the comparison above meaningful.
    EXPECT_NE(SubTitle(), "NA");
    // Stacked downwards from the top, the list as high as its entries.
    const float height = View()->GetItemHeight();
    ASSERT_GT(height, 0.0f);
    const std::vector<Engine::GameObject*> items = View()->GetItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The offset is negative because the list grows downwards: with a height of 100 the third
        // item (i = 2) sits at -200.
        EXPECT_FLOAT_EQ(WidgetUtility::RectOf(items[i])->GetAnchoredPosition().y, -height * static_cast<float>(i));
        EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(items[i]), height);
    }
    // Six is the size of kAllItems, so an entry added to the fixture has to be counted here too.
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(View()->BikeList.Get()), height * 6.0f);
    // Stored bikes are named by the slot; a model's entry keeps the template's name.
    auto name = [this](const char* aItem) {
        Engine::GameObject* label = WidgetUtility::FindChild(Item(aItem), "BikeLogoName/bikeName");
        // An inactive label is reported as hidden, whatever text it still carries.
        return label && label->IsActiveSelf() ? WidgetUtility::FindChildComponent<UI::Text>(label, "Text")->GetText()
                                              : std::string("<hidden>");
    };
    EXPECT_EQ(name("slot_0"), "MY TOURER");
    EXPECT_EQ(name("slot_2"), facade->Retrieve<UserProfileProxy>()->GetGarageBikeName(2, Segments::VINTARO));
    EXPECT_EQ(name("VN700"), "<hidden>");
}

TEST_F(SelectBikeCompareTest, ASignedInDealerIsOfferedTheCatalogueModelsOnly)
{
    // Set before the picker is asked for. The stored slots are still on disk, so their absence
    // from the list comes from the user type alone.
    facade->Retrieve<WebApiProxy>()->userType = WebApiProxy::USER_TYPE::TYPE_DEALER;
    OpenFromGarage();
    EXPECT_EQ(Items(), (std::vector<std::string>{"VN700", "VN900", "VN1250"}));
}

TEST_F(SelectBikeCompareTest, FromTheOverviewTheShownSlotIsLeftOutButItsModelOfferedAndPickedForTheRight)
{
    OpenFromOverview();
    // Slot 0 holds a VN1250, yet the VN1250 entry stays: what is left out is the stored bike, not
    // its model.
    EXPECT_EQ(Items(), (std::vector<std::string>{"slot_2", "slot_5", "VN700", "VN900", "VN1250"}));
    EXPECT_EQ(SubTitle(), Text("COMPARE_VIEW_SUBTITLE_GENERIC"));
    // Kept from before the click, to compare the very object and not just equal contents with the
    // one sent.
    const std::shared_ptr<CompareParams> params = Mediator().GetCompareParams();

    Click("VN900");
    const auto notes = recorder->GetNotifications();
    auto sent = std::find_if(notes.begin(), notes.end(), [](const Mvc::Notification& aNote) {
        return aNote.GetName() == BikeloftNotes::COMPARE_REQUEST.GetName();
    });
    ASSERT_NE(sent, notes.end());
    EXPECT_EQ(sent->GetBody().Record<CompareParams>(), params) << "the same request travels on";
    ASSERT_TRUE(params->RightBike);
    // -1 marks a bike that comes from the catalogue and not from a slot.
    EXPECT_EQ(params->RightBike->index, -1);
    EXPECT_EQ(params->RightBike->ModelId, "VN900");
    EXPECT_EQ(params->LeftBike->index, 0);
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|CompareBikes:default"});
}

TEST_F(SelectBikeCompareTest, BothSidesArePickedInTwoStepsAndBackUndoesThemOneAtATime)
{
    OpenFromGarage();
    Click("slot_2");
    EXPECT_TRUE(StateRequests().empty()) << "the picker stays for the second bike";
    EXPECT_TRUE(recorder->GetLines(BikeloftNotes::COMPARE_REQUEST.GetName()).empty());
    WaitFilled();
    // slot_2 is now the left bike and drops out, while VN900, its model, remains on offer.
    EXPECT_EQ(Items(), (std::vector<std::string>{"slot_0", "slot_5", "VN700", "VN900", "VN1250"}));
    EXPECT_EQ(SubTitle(), Text("COMPARE_VIEW_SUBTITLE_SECOND_BIKE"));
    const std::shared_ptr<CompareParams> params = Mediator().GetCompareParams();
    // The first pick turns the request from Both into Right on the same object, which is how the
    // second step is told from the first.
    EXPECT_EQ(params->Side, CompareSides::Right);
    ASSERT_TRUE(params->LeftBike);
    EXPECT_EQ(params->LeftBike->index, 2);

    Back();
    EXPECT_TRUE(StateRequests().empty());
    WaitFilled();
    EXPECT_EQ(Items(), kAllItems);
    EXPECT_EQ(SubTitle(), Text("COMPARE_VIEW_SUBTITLE_FIRST_BIKE"));
    // params was fetched before the step back, so this also shows that the request was reset in
    // place and not replaced.
    EXPECT_EQ(params->Side, CompareSides::Both);
    EXPECT_FALSE(params->LeftBike);
    EXPECT_FALSE(params->RightBike);

    // On the first list there is no step left to undo, so this one leaves the picker for the state
    // named in the request.
    Back();
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Bikeloft:default"});
}

TEST_F(SelectBikeCompareTest, TheSecondStepOfAnEarlierRequestForBothDoesNotOutliveThePicker)
{
    // Each case is one way to leave the picker after its second step was reached; the steps run
    // later, inside the loop.
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"back from the first list",
         [this] {
             Click("slot_2");
             WaitFilled();
             Back();
             WaitFilled();
             Back();
         }},
        {"both picked",
         [this] {
             Click("slot_2");
             WaitFilled();
             Click("VN700");
         }},
        {"the first picked, then another screen",
         [this] {
             Click("slot_2");
             WaitFilled();
             Request("Bikeloft");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        OpenFromGarage();
        c.leave();
        ASSERT_TRUE(StepUntil([this] { return !Mediator().IsActive; })) << Current();
        // If this stayed set, the next request's back would be taken for a step to the first list.
        EXPECT_FALSE(Mediator().IsBackToFirstList());

        // Then the overview asks for the right side: back leads to it, both sides kept.
        OpenFromOverview();
        const std::shared_ptr<CompareParams> params = Mediator().GetCompareParams();
        Back();
        EXPECT_EQ(StateRequests(),
                  std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|BikeOverview:default"});
        // Undoing a step would have made this Both and cleared the left bike, as in the two-step
        // test.
        EXPECT_EQ(params->Side, CompareSides::Right);
        EXPECT_TRUE(params->LeftBike);
        Request("Bikeloft");
        // The next round waits for the picker to become active, and that wait would end at once on
        // a picker not yet gone.
        ASSERT_TRUE(StepUntil([this] { return !Mediator().IsActive; })) << Current();
    }
}

TEST_F(SelectBikeCompareTest, BackFromASingleSideLeadsToTheComparisonOrToWhereTheRequestCameFrom)
{
    // The picker is opened once; each case then only sends a new request, which replaces the one
    // Back() looks at.
    OpenFromGarage();
    struct Case {
        CompareSides side;
        bool rightSet;
        const char* expected;
    };
    // The left bike is set throughout, so side and right bike decide. With a single side asked for
    // and both bikes known, there is a comparison to return to; otherwise the request's own state
    // is used, also for Both.
    const Case cases[] = {
        {CompareSides::Left, true, "CompareBikes:default"},
        {CompareSides::Right, true, "CompareBikes:default"},
        {CompareSides::Right, false, "BikeOverview:default"},
        {CompareSides::Both, false, "BikeOverview:default"},
    };
    for (const Case& c : cases) {
        auto params = Params(c.side, Stored(0), c.rightSet ? Stored(2) : nullptr, "BikeOverview");
        facade->SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE, params);
        Back();
        EXPECT_EQ(StateRequests(),
                  std::vector<std::string>{std::string("Bikeloft.RequestApplicationStateChange|") + c.expected})
            << static_cast<int>(c.side) << (c.rightSet ? " with a right bike" : "");
    }
}

TEST_F(SelectBikeCompareTest, TheComparisonsLeftButtonOffersAllButItsRightModelAndPicksTheLeft)
{
    Open(Params(CompareSides::Left, Stored(0), CompareProxyEntry("VN900"), "Bikeloft"));
    // Only the VN900 entry is missing. slot_2 is a VN900 as well but stays, and so does slot_0,
    // the bike being replaced.
    EXPECT_EQ(Items(), (std::vector<std::string>{"slot_0", "slot_2", "slot_5", "VN700", "VN1250"}));
    Click("slot_5");
    const std::shared_ptr<CompareParams> params = Mediator().GetCompareParams();
    ASSERT_TRUE(params->LeftBike);
    EXPECT_EQ(params->LeftBike->index, 5);
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::COMPARE_REQUEST.GetName()).size(), 1u);
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|CompareBikes:default"});
}

TEST_F(SelectBikeCompareTest, ARequestWhileTheListFillsReplacesEveryItem)
{
    facade->SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE,
                             Params(CompareSides::Both, nullptr, nullptr, "Bikeloft"));
    Request("CompareBikes", "BikeSelectionCompare");
    ASSERT_TRUE(StepUntil([this] { return View() && View()->GetItems().size() >= 2; })) << Current();
    // Together with the wait above this proves that the second request arrives in mid-fill; on a
    // finished list the test would show nothing about interrupting it.
    ASSERT_FALSE(View()->IsPopulated());
    facade->SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE,
                             Params(CompareSides::Right, Stored(0), nullptr, "BikeOverview"));
    WaitFilled();
    EXPECT_EQ(Items(), (std::vector<std::string>{"slot_2", "slot_5", "VN700", "VN900", "VN1250"}));
    Engine::Transform* list = View()->BikeList->GetTransform();
    std::vector<std::string> children;
    // Walks the scene objects themselves, since an item dropped from GetItems() could still hang
    // below the list.
    for (int i = 0; i < list->GetChildCount(); ++i) {
        children.push_back(list->GetChild(i)->GetGameObject()->GetName());
    }
    EXPECT_EQ(children, Items()) << "no item of the earlier list remains";
}

TEST_F(SelectBikeCompareTest, WithoutTheCompareProxyARequestEmptiesTheListForGood)
{
    OpenFromGarage();
    ASSERT_EQ(Items(), kAllItems);
    // Removed only after a full list was laid out, so there are earlier entries that could wrongly
    // come back.
    facade->RemoveProxy(Bikeloft::CompareProxy::NAME);
    facade->SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE,
                             Params(CompareSides::Both, nullptr, nullptr, "Bikeloft"));
    // An empty list also counts as populated, otherwise this wait would not end.
    WaitFilled();
    EXPECT_TRUE(Items().empty()) << "the earlier entries are not laid out again";
    EXPECT_EQ(View()->BikeList->GetTransform()->GetChildCount(), 0);
}

TEST_F(SelectBikeCompareTest, AStoredBikeShowsItsScreenshotOpaqueAndWithoutOneItsModelDimmedUnderTheLock)
{
    OpenFromGarage();
    // The two screenshots differ in height, so an item that shows the other slot's picture fails.
    for (const auto& [item, height] : {std::pair{"slot_0", 600.0f}, std::pair{"slot_2", 450.0f}}) {
        SCOPED_TRACE(item);
        auto* image = WidgetUtility::FindChildComponent<UI::Image>(Item(item), "BikeImage");
        ASSERT_TRUE(image && image->GetSprite());
        EXPECT_FLOAT_EQ(image->GetSprite()->GetRect().width, 800.0f);
        EXPECT_FLOAT_EQ(image->GetSprite()->GetRect().height, height);
        EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
        EXPECT_FALSE(WidgetUtility::FindChild(image->GetGameObject(), "LockImage")->IsActiveSelf());
    }
    // Slot 5 holds a VN700 and has no screenshot.
    ExpectDimmedUnderLock("slot_5", "VN700");
}

TEST_F(SelectBikeCompareTest, AScreenshotThatDoesNotDecodeOrIsTooFlatCountsAsNone)
{
    Render::ImageData flat;
    flat.width = 800;
    flat.height = 2;
    // Four bytes a pixel make 6400 bytes. The result is a proper PNG, so it is its height of 2
    // that disqualifies it, not the decoding.
    flat.pixels.assign(static_cast<std::size_t>(800 * 2 * 4), 200);
    ASSERT_TRUE(Render::ImageFile::WriteBytes(SlotFile(0, "cmp_0.png").string(), Render::ImageFile::EncodePng(flat)));
    // Begins like a PNG but breaks off, so this one fails in the decoder.
    ASSERT_TRUE(Render::ImageFile::WriteBytes(SlotFile(2, "cmp_2.png").string(), {0x89, 'P', 'N', 'G', 1, 2, 3}));
    // Opened only now, after both files were replaced, so that the picker reads the new ones.
    OpenFromGarage();
    ExpectDimmedUnderLock("slot_0", "VN1250");
    ExpectDimmedUnderLock("slot_2", "VN900");
}

} // namespace
