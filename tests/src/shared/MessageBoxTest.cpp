/*
 * Drives a registered MessageBoxMediator from outside: a request goes in as a notification, frames
 * are stepped, a button is clicked by its object path, and the result is read from the view tree
 * and from the recorded notifications. Box builds the request, Show sends it, StepUntilClosed
 * waits until the view object is gone, and Sounds filters the recorder. The recorder accumulates,
 * so tests that check exact lists clear it after the box has opened and right before the click.
 * Together the tests pin down the queue and its pause, the answers, the button labels, the option
 * rows and the layout of a resized box.
 */
#include "MediatorFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "src/catalogue/PartVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/PartChangeParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/messagebox/MessageBoxMediator.h"
#include "src/shared/widgets/WidgetUtility.h"

#include <algorithm>
#include <cmath>

namespace SharedTest {
namespace {

using Flags = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

// Object paths from the UI root down. Tests append child names to them, such as "/Label", so
// renaming an object in the box's hierarchy means changing these strings too.
constexpr const char* kTop = "UI/MessageBoxView/BackPanel/TopSection";
constexpr const char* kTitle = "UI/MessageBoxView/BackPanel/TopSection/TitleSection/Title";
constexpr const char* kClose = "UI/MessageBoxView/BackPanel/TopSection/CloseButton";
constexpr const char* kOk = "UI/MessageBoxView/BackPanel/TopSection/ButtonArea/OKButton";
constexpr const char* kYes = "UI/MessageBoxView/BackPanel/TopSection/ButtonArea/YesButton";
constexpr const char* kNo = "UI/MessageBoxView/BackPanel/TopSection/ButtonArea/NoButton";
constexpr const char* kOptions = "UI/MessageBoxView/BackPanel/TopSection/OptionsSection";

// Derives body and id from the header: "first" gives the body "Body of first" and the id
// "box-first". aResults is keyed by the RESULT codes, not by the BUTTONS flags that make up aMode.
std::shared_ptr<MessageBoxParams> Box(const std::string& aHeader, std::uint32_t aMode,
                                      std::map<std::uint32_t, NotificationParams> aResults = {})
{
    auto params = std::make_shared<MessageBoxParams>();
    params->Header = aHeader;
    params->Body = "Body of " + aHeader;
    params->Mode = aMode;
    params->ID = "box-" + aHeader;
    // With no results given, ResultNotification stays as MessageBoxParams built it instead of
    // being replaced by an empty map.
    if (!aResults.empty()) {
        params->ResultNotification = std::move(aResults);
    }
    return params;
}

// The ID becomes the name of the option's row object and the Name its label text, which is how
// tests find a row, as in kOptions + "/p-b/Label".
std::shared_ptr<PartVO> Part(const std::string& aId, const std::string& aName)
{
    auto part = std::make_shared<PartVO>();
    part->ID = aId;
    part->Name = aName;
    return part;
}

class MessageBoxTest : public MediatorFixture<MessageBoxMediator> {
protected:
    // Names SharedFixture::SetUp directly, so a SetUp in MediatorFixture would not run from here.
    // The UI root has to exist before a box is requested: a request without it is dropped.
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        AddApplicationProxy();
        RegisterMediatorUnderTest();
    }

    // Goes through the facade rather than calling the mediator, so the mediator's registration for
    // this notification is exercised as well.
    void Show(const std::shared_ptr<MessageBoxParams>& aParams)
    {
        facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, aParams);
    }

    // Steps until the box is gone; false after aSeconds.
    bool StepUntilClosed(double aSeconds = 2.0)
    {
        // Counts frames at 60 per second, so the default of 2.0 seconds allows 120 steps. If the
        // view is already gone, no frame is stepped and the result is true.
        for (int frame = 0; frame < static_cast<int>(aSeconds * 60) && mediator->GetViewObject(); ++frame) {
            Step();
        }
        return mediator->GetViewObject() == nullptr;
    }

    // The sound names of the "CoreNotes.PlaySound" notifications since the last Clear.
    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> sounds;
        for (const auto& note : recorder->GetNotifications()) {
            if (note.GetName() == CoreNotes::PLAY_SOUND) {
                // A sound notification whose body is not a SoundPlayParams is listed as "?", so
                // the comparison fails with a readable list instead of dereferencing null.
                auto sound = note.GetBody().Record<SoundPlayParams>();
                sounds.push_back(sound ? sound->sndName : "?");
            }
        }
        return sounds;
    }
};

TEST_F(MessageBoxTest, ThreeBoxesOpenOneAfterAnotherEachTwoTenthsOfASecondAfterThePreviousClosed)
{
    for (const char* header : {"first", "second", "third"}) {
        Show(Box(header, Flags::BUTTONS_OK,
                 {{MessageBoxBehavior::RESULT_OK, NotificationParams(std::string("Test.Answer.") + header)}}));
    }
    // The first box opens at once and is not counted, so three requests leave two waiting. Camera
    // input is blocked once, not once per request.
    EXPECT_EQ(mediator->GetQueueLength(), 2u);
    EXPECT_EQ(recorder->Count(CoreNotes::CAMERA_IGNORE_INPUT), 1);

    // Negative means that no box has closed yet, so the first round skips the gap check.
    double closedAt = -1.0;
    for (const char* header : {"first", "second", "third"}) {
        SCOPED_TRACE(header);
        if (closedAt >= 0.0) {
            // Frame by frame until the next box shows.
            while (!mediator->GetViewObject() && Engine::Time::GetTime() - closedAt < 1.0) {
                Step();
            }
            const double gap = Engine::Time::GetTime() - closedAt;
            // The next box can only open on a frame, so the gap may exceed 0.2 seconds by up to
            // one frame: 0.2 + 0.0167 = 0.2167. The 1e-4 on both sides absorbs rounding in the
            // clock.
            EXPECT_GE(gap, 0.2 - 1e-4);
            EXPECT_LE(gap, 0.2 + 1.0 / 60.0 + 1e-4);
        }
        ASSERT_NE(mediator->GetViewObject(), nullptr);
        EXPECT_EQ(TextAt(kTitle), header);
        StepSeconds(0.4);
        // Drops what was recorded while the box opened, so the exact lists and counts below cover
        // the click alone.
        recorder->Clear();
        ASSERT_TRUE(driver->Click(kOk)) << driver->GetLastError();

        // The answer follows the close announcement, once.
        const std::vector<std::string> names = recorder->GetNames();
        const auto close = std::find(names.begin(), names.end(), MessageBoxNotes::CLOSE_MESSAGE_BOX);
        const auto answer = std::find(names.begin(), names.end(), std::string("Test.Answer.") + header);
        ASSERT_NE(close, names.end());
        ASSERT_NE(answer, names.end());
        // Compares the first position of each name in the recorded order. Both iterators must be
        // valid here, hence the two asserts before it.
        EXPECT_LT(close - names.begin(), answer - names.begin());
        EXPECT_EQ(recorder->Count(std::string("Test.Answer.") + header), 1);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"CONFIGURATOR_GENERIC", "NOTIFICATIONS_YES"}));

        ASSERT_TRUE(StepUntilClosed());
        // The pause is measured from the frame in which the view object disappeared, not from the
        // click, because the box still takes time to hide.
        closedAt = Engine::Time::GetTime();
    }
    // Longer than the 0.2 second pause, so a box left in the queue would have opened by now.
    StepSeconds(0.5);
    EXPECT_EQ(mediator->GetViewObject(), nullptr);
    EXPECT_EQ(mediator->GetQueueLength(), 0u);
}

// All four buttons are shown at once in each round, so a click that reaches the wrong handler
// shows up as a wrong answer rather than as a missing button.
TEST_F(MessageBoxTest, EachButtonSendsItsOwnAnswerAfterTheCloseAndCallsTheCallback)
{
    struct Case {
        const char* button;
        std::uint32_t code;
        const char* sound;
    };
    const Case cases[] = {
        {kClose, MessageBoxBehavior::RESULT_CLOSE, "NOTIFICATIONS_NO"},
        {kOk, MessageBoxBehavior::RESULT_OK, "NOTIFICATIONS_YES"},
        {kYes, MessageBoxBehavior::RESULT_YES, "NOTIFICATIONS_YES"},
        {kNo, MessageBoxBehavior::RESULT_NO, "NOTIFICATIONS_NO"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        std::vector<std::pair<std::string, std::uint32_t>> answers;
        auto params = Box("all", Flags::BUTTONS_CLOSE | Flags::BUTTONS_OK | Flags::BUTTONS_YES_NO,
                          {{MessageBoxBehavior::RESULT_CLOSE, NotificationParams("Test.Close", "close body")},
                           {MessageBoxBehavior::RESULT_OK, NotificationParams("Test.Ok", "ok body")},
                           {MessageBoxBehavior::RESULT_YES, NotificationParams("Test.Yes", "yes body")},
                           {MessageBoxBehavior::RESULT_NO, NotificationParams("Test.No", "no body")}});
        // The callback holds a reference to this round's list, so it must not run after the round
        // ends.
        params->Callback = [&answers](const std::string& aId, std::uint32_t aCode) {
            answers.emplace_back(aId, aCode);
        };
        Show(params);
        StepSeconds(0.4);
        recorder->Clear();
        ASSERT_TRUE(driver->Click(test.button)) << driver->GetLastError();

        // Indexed by the result code, so the order only fits codes 0 for close, 1 for OK, 2 for
        // yes and 3 for no. A click on the yes button must send "Test.Yes|yes body".
        const char* expected[] = {"Test.Close|close body", "Test.Ok|ok body", "Test.Yes|yes body", "Test.No|no body"};
        std::vector<std::string> sent;
        for (const auto& note : recorder->GetNotifications()) {
            // rfind with position 0 can only match at the start, which makes this a prefix test.
            if (note.GetName().rfind("Test.", 0) == 0) {
                sent.push_back(note.GetName() + "|" + note.GetBody().ToString());
            }
        }
        // Comparing the whole list catches an extra answer from another button as well as a
        // missing one.
        EXPECT_EQ(sent, (std::vector<std::string>{expected[test.code]})) << recorder->Dump();
        // Camera input is released by the click itself, while the box may still be hiding: no
        // frame has been stepped since.
        EXPECT_EQ(recorder->GetLines(CoreNotes::CAMERA_IGNORE_INPUT),
                  (std::vector<std::string>{std::string(CoreNotes::CAMERA_IGNORE_INPUT) + "|false"}));
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"CONFIGURATOR_GENERIC", test.sound}));
        EXPECT_EQ(answers, (std::vector<std::pair<std::string, std::uint32_t>>{{"box-all", test.code}}));
        ASSERT_TRUE(StepUntilClosed());
    }
}

TEST_F(MessageBoxTest, TheModeFlagsChooseTheButtons)
{
    struct Case {
        std::uint32_t mode;
        bool close, ok, yes, no;
    };
    const Case cases[] = {
        {Flags::BUTTONS_YES_NO | Flags::BUTTONS_CLOSE, true, false, true, true},
        {0, false, false, false, false},
        {Flags::BUTTONS_OK, false, true, false, false},
        {Flags::BUTTONS_YES, false, false, true, false},
        {Flags::BUTTONS_NO | Flags::BUTTONS_OK, false, true, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode);
        Show(Box("mode", test.mode));
        Step();
        EXPECT_EQ(ActiveAt(kClose), test.close);
        EXPECT_EQ(ActiveAt(kOk), test.ok);
        EXPECT_EQ(ActiveAt(kYes), test.yes);
        EXPECT_EQ(ActiveAt(kNo), test.no);
        // Closed through the mediator because mode 0 shows no button to click. Waiting for the
        // view to go gives the next round a new box instead of reopening one that is still hiding.
        mediator->ShowView(false);
        ASSERT_TRUE(StepUntilClosed());
    }
}

TEST_F(MessageBoxTest, ButtonsTakeLocalisedDefaultLabelsUnlessTheParamsGiveThem)
{
    // Only yes and no get a text here. The OK button has neither an entry nor a label of its own
    // and ends up as "NA".
    AddLocalization({{"APP_MESSAGE_BOX_YES", "Ja"}, {"APP_MESSAGE_BOX_NO", "Nein"}});
    auto params = Box("labels", Flags::BUTTONS_YES_NO | Flags::BUTTONS_OK | Flags::BUTTONS_CLOSE);
    // Keyed by the button flag, unlike ResultNotification, which is keyed by the result code. This
    // label wins over the localised "Nein".
    params->ButtonLabels = std::map<std::uint32_t, std::string>{{Flags::BUTTONS_NO, "Never"}};
    Show(params);
    Step();
    EXPECT_EQ(TextAt(std::string(kYes) + "/Label"), "Ja");
    EXPECT_EQ(TextAt(std::string(kNo) + "/Label"), "Never");
    EXPECT_EQ(TextAt(std::string(kOk) + "/Label"), "NA");
    EXPECT_EQ(TextAt(std::string(kClose) + "/Label"), "X");
}

TEST_F(MessageBoxTest, WithoutLocalisationTheButtonsKeepTheirTemplateLabels)
{
    // No localisation is added before the box is shown, so "Yes" and "No" can only come from the
    // template.
    Show(Box("plain", Flags::BUTTONS_YES_NO));
    Step();
    EXPECT_EQ(TextAt(std::string(kYes) + "/Label"), "Yes");
    EXPECT_EQ(TextAt(std::string(kNo) + "/Label"), "No");
}

// Follows a choice from the option row to the answer. The change object is handed over as the body
// of the yes answer, and the box writes the chosen part's ID into it before sending.
TEST_F(MessageBoxTest, AChooseOneBoxReportsTheChosenOption)
{
    auto change = std::make_shared<PartChangeParams>(Part("seat", "Seat"), PartChangeParams::ACTION::ADD,
                                                     PartChangeParams::VIEW_STATE::NONE);
    auto params = Box("choose", Flags::BUTTONS_YES_NO,
                      {{MessageBoxBehavior::RESULT_YES, NotificationParams("Test.Chosen", change)}});
    params->SelectableParts = {Part("p-a", "Alpha seat"), Part("p-b", "Bravo seat"), Part("p-c", "Charlie seat")};
    Show(params);
    StepSeconds(0.4);

    auto* yes = Find(kYes)->GetComponent<UI::Button>();
    auto* yesLabel = Find(std::string(kYes) + "/Label")->GetComponent<UI::Text>();
    // Yes stays disabled, with its label at half opacity, until an option is chosen.
    EXPECT_FALSE(yes->GetInteractableFlag());
    EXPECT_FLOAT_EQ(yesLabel->GetColor().a, 0.5f);
    EXPECT_TRUE(ActiveAt(kOptions));
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(Find(kOptions)), 270.0f);
    EXPECT_EQ(TextAt(std::string(kOptions) + "/p-b/Label"), "Bravo seat");

    const auto isBold = [](const std::string& aRow) {
        return Find(std::string(kOptions) + "/" + aRow + "/Label")->GetComponent<UI::Text>()->GetFontStyle() ==
               UI::FontStyle::Bold;
    };
    const auto marked = [](const std::string& aRow) {
        return ActiveAt(std::string(kOptions) + "/" + aRow + "/Select/Selected");
    };

    ASSERT_TRUE(driver->Click(std::string(kOptions) + "/p-b")) << driver->GetLastError();
    EXPECT_TRUE(isBold("p-b"));
    EXPECT_TRUE(marked("p-b"));
    EXPECT_FALSE(isBold("p-a"));
    EXPECT_FALSE(marked("p-a"));
    EXPECT_TRUE(yes->GetInteractableFlag());
    EXPECT_FLOAT_EQ(yesLabel->GetColor().a, 1.0f);

    // A second choice replaces the first: the mark and the bold label move from p-b to p-c, so one
    // option at most is reported.
    ASSERT_TRUE(driver->Click(std::string(kOptions) + "/p-c")) << driver->GetLastError();
    EXPECT_FALSE(isBold("p-b"));
    EXPECT_FALSE(marked("p-b"));
    EXPECT_TRUE(isBold("p-c"));
    EXPECT_TRUE(marked("p-c"));

    ASSERT_TRUE(driver->Click(kYes)) << driver->GetLastError();
    ASSERT_EQ(recorder->Count("Test.Chosen"), 1);
    // The last notification need not be the answer, so the loop below looks it up by name. The
    // count of 1 asserted above guarantees a match and a list that is not empty.
    auto sent = recorder->GetNotifications().back().GetBody().Record<PartChangeParams>();
    for (const auto& note : recorder->GetNotifications()) {
        if (note.GetName() == "Test.Chosen") {
            sent = note.GetBody().Record<PartChangeParams>();
        }
    }
    // Compares pointers: the receiver gets the very object the test put in, so OptionId has been
    // set on the caller's own instance.
    ASSERT_EQ(sent, change);
    EXPECT_EQ(sent->OptionId, std::optional<std::string>("p-c"));
}

TEST_F(MessageBoxTest, ATapOnYesBeforeChoosingAnOptionDoesNothing)
{
    auto params =
        Box("choose", Flags::BUTTONS_YES_NO, {{MessageBoxBehavior::RESULT_YES, NotificationParams("Test.Chosen")}});
    params->SelectableParts = {Part("p-a", "Alpha"), Part("p-b", "Bravo")};
    Show(params);
    StepSeconds(0.4);
    // The click's result is deliberately not asserted, since the button is disabled. What counts
    // is that neither an answer nor a close goes out and the box stays active.
    driver->Click(kYes);
    EXPECT_EQ(recorder->Count("Test.Chosen"), 0);
    EXPECT_EQ(recorder->Count(MessageBoxNotes::CLOSE_MESSAGE_BOX), 0);
    EXPECT_TRUE(mediator->IsActive);
}

TEST_F(MessageBoxTest, ResizingCollapsesAnEmptyTitleAndStacksTheSectionsUnderThePicture)
{
    auto params = Box("", Flags::BUTTONS_OK);
    params->Body = "A caption long enough to wrap onto a second line inside the message box body.";
    params->ResizeByTextSize = true;
    Show(params);
    auto* box = mediator->GetBox();
    ASSERT_NE(box, nullptr);
    // Hidden until measured.
    EXPECT_FALSE(Find(kTop)->IsActiveSelf());
    // The countdown drops by one per frame, from 3 after Show to 1 after two steps. The sections
    // appear with the first step, and the layout is checked after the second.
    EXPECT_EQ(box->GetResizeCountdown(), 3);
    Step();
    EXPECT_TRUE(Find(kTop)->IsActiveSelf());
    Step();
    EXPECT_EQ(box->GetResizeCountdown(), 1);

    Engine::GameObject* title = Find(std::string(kTop) + "/TitleSection");
    Engine::GameObject* caption = Find(std::string(kTop) + "/CaptionSection");
    Engine::GameObject* buttons = Find(std::string(kTop) + "/ButtonArea");
    const float captionHeight = WidgetUtility::GetHeight(caption);
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(title), 0.0f);
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(caption)->GetAnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(captionHeight, WidgetUtility::GetHeight(Find(std::string(kTop) + "/CaptionSection/Caption")));
    EXPECT_GT(captionHeight, 40.0f);
    // The title has no height, so the caption starts at 0 and the buttons follow directly below
    // it. Downwards is negative: a caption 60 high puts the buttons at -60.
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(buttons)->GetAnchoredPosition().y, -captionHeight);
    // 170 is the height of the top section with its picture, and the empty title adds nothing.
    // With a caption of 60 and buttons of 81 the total is 311, half is 155.5, and the section is
    // moved up by 156.
    const float total = 170.0f + captionHeight + WidgetUtility::GetHeight(buttons);
    EXPECT_FLOAT_EQ(Find(kTop)->GetTransform()->GetLocalPosition().y, std::round(total * 0.5f));
}

TEST_F(MessageBoxTest, HidingTheIconLeavesATopSectionOf70)
{
    for (const bool hide : {true, false}) {
        auto params = Box("icon", Flags::BUTTONS_OK);
        params->HideIcon = hide;
        Show(params);
        // Read without stepping a frame, so the height and the picture's state must already be set
        // when Show returns. The hidden case runs first, so the second round also shows that
        // hiding does not carry over.
        EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(Find(kTop)), hide ? 70.0f : 170.0f);
        EXPECT_EQ(ActiveAt(std::string(kTop) + "/Image"), !hide);
        mediator->ShowView(false);
        ASSERT_TRUE(StepUntilClosed());
    }
}

TEST_F(MessageBoxTest, OptionRowsArePaddedAroundTheirWidestLabel)
{
    auto params = Box("pad", Flags::BUTTONS_YES_NO);
    params->ResizeByTextSize = true;
    params->SelectableParts = {Part("short", "A"), Part("long", "A much longer option label")};
    Show(params);
    Engine::GameObject* options = Find(kOptions);
    // Must come before the steps, because the padding is computed from this width while the box is
    // being measured. Half of it is the 500 in the expected value below.
    WidgetUtility::SetWidth(options, 1000.0f);
    Step(2);
    float widest = 0.0f;
    for (const char* row : {"short", "long"}) {
        widest = std::max(
            widest, Find(std::string(kOptions) + "/" + row + "/Label")->GetComponent<UI::Text>()->GetPreferredWidth());
    }
    // Centres the widest label plus 120, but never with less than 100 on the left. A label 300
    // wide gives 500 - 210 = 290 on the left and 145 on the right; one 700 wide gives 90, which is
    // raised to 100, with 50 on the right.
    const int left = std::max(100, static_cast<int>(500.0f - (widest + 120.0f) * 0.5f));
    const UI::RectOffset padding = options->GetComponent<UI::VerticalLayoutGroup>()->GetPadding();
    EXPECT_EQ(padding.left, left);
    EXPECT_EQ(padding.right, left / 2);
    EXPECT_EQ(padding.top, 20);
    EXPECT_EQ(padding.bottom, 0);
}

TEST_F(MessageBoxTest, ARequestWhileTheBoxHidesReopensItWithTheNewContentAndOneReportPerClick)
{
    Show(Box("old", Flags::BUTTONS_OK, {{MessageBoxBehavior::RESULT_OK, NotificationParams("Test.Old")}}));
    StepSeconds(0.4);
    ASSERT_TRUE(driver->Click(kOk));
    // A few frames only, so the box is inactive but its view has not gone yet.
    Step(3);
    ASSERT_FALSE(mediator->IsActive);
    Show(Box("new", Flags::BUTTONS_OK, {{MessageBoxBehavior::RESULT_OK, NotificationParams("Test.New")}}));
    // The request takes over the hiding box at once: it is not queued, and the new title shows
    // before the next frame.
    EXPECT_EQ(mediator->GetQueueLength(), 0u);
    EXPECT_EQ(TextAt(kTitle), "new");
    StepSeconds(0.5);
    // Half a second later the view must still be there, so the hide that was under way did not
    // remove the reopened box.
    ASSERT_NE(mediator->GetViewObject(), nullptr);
    recorder->Clear();
    ASSERT_TRUE(driver->Click(kOk)) << driver->GetLastError();
    // A click handler added a second time on reopening would make these counts 2, and one left
    // over from the old box would send "Test.Old".
    EXPECT_EQ(recorder->Count("Test.New"), 1);
    EXPECT_EQ(recorder->Count("Test.Old"), 0);
    EXPECT_EQ(recorder->Count(MessageBoxNotes::CLOSE_MESSAGE_BOX), 1);
}

TEST_F(MessageBoxTest, ARequestInTheGapOpensAtOnceAndTheOvertakenBoxWaitsForIt)
{
    Show(Box("first", Flags::BUTTONS_OK));
    Show(Box("queued", Flags::BUTTONS_OK));
    StepSeconds(0.4);
    ASSERT_TRUE(driver->Click(kOk));
    ASSERT_TRUE(StepUntilClosed());
    // StepUntilClosed returns in the frame where the view disappears, so this request falls at the
    // very start of the 0.2 second pause.
    Show(Box("overtaking", Flags::BUTTONS_OK));
    EXPECT_EQ(TextAt(kTitle), "overtaking");
    // Past the 0.2 seconds after which the queued box was due, yet it must stay in the queue while
    // the other one is open.
    StepSeconds(0.3);
    EXPECT_EQ(TextAt(kTitle), "overtaking");
    EXPECT_EQ(mediator->GetQueueLength(), 1u);
    ASSERT_TRUE(driver->Click(kOk));
    ASSERT_TRUE(StepUntilClosed());
    // The 0.2 second pause plus three frames of slack.
    StepSeconds(0.25);
    EXPECT_EQ(TextAt(kTitle), "queued");
}

TEST_F(MessageBoxTest, WithoutTheRootUiTheRequestIsDropped)
{
    Engine::DestroyImmediate(Find("UI"));
    Show(Box("nowhere", Flags::BUTTONS_OK));
    Step();
    EXPECT_FALSE(mediator->IsActive);
    // The recorder has not been cleared, so this covers the whole test: a dropped request must not
    // leave camera input blocked.
    EXPECT_EQ(recorder->Count(CoreNotes::CAMERA_IGNORE_INPUT), 0);
}

} // namespace
} // namespace SharedTest
