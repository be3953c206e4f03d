/*
 * Drives the download progress popup through facade notifications and reads the result from the UI
 * tree. Each test shows a popup, sends percentage updates, a close request or a click, and then
 * checks texts, ring fill, recorded sounds or whether the view still exists. Texts can be read
 * right after a notification, while closing and the cancel button are checked after frames have
 * been stepped. The mediator registered in SetUp is what connects the notifications to the view.
 */
#include "SharedFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SharedViewNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shared/DownloadProgressShowParams.h"
#include "src/shared/DownloadProgressUpdateParams.h"
#include "src/shared/download/DownloadProgressViewBehavior.h"
#include "src/shared/download/DownloadProgressViewMediator.h"

namespace SharedTest {
namespace {

constexpr const char* kView = "UI/DownloadProgressView";
constexpr const char* kPercent = "UI/DownloadProgressView/Panel/Ring/ProgressPercent";
constexpr const char* kStatus = "UI/DownloadProgressView/Panel/StatusLabel";
constexpr const char* kCancel = "UI/DownloadProgressView/Panel/CancelButton";

class DownloadProgressTest : public SharedFixture {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the mediator and the recorder below both need the
        // facade.
        SharedFixture::SetUp();
        MakeUiRoot();
        mediator = std::make_shared<DownloadProgressViewMediator>();
        facade->RegisterMediator(mediator);
        recorder = std::make_unique<NotificationRecorder>(*facade);
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it is released before the base class tears its
        // part down.
        recorder.reset();
        SharedFixture::TearDown();
    }

    std::shared_ptr<DownloadProgressShowParams> Show(const std::string& aStatus = "Downloading Circuita")
    {
        auto params = std::make_shared<DownloadProgressShowParams>();
        params->StatusLabel = aStatus;
        // Counts calls in the fixture, so a test can tell that a click reached the callback
        // exactly once.
        params->OnCancelDownload = [this] { ++cancels; };
        facade->SendNotification(SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP, params);
        return params;
    }

    void Update(int aPercent, std::optional<std::string> aStatus = std::nullopt)
    {
        // Without a status the message carries nullopt, which is different from an empty string:
        // it means the shown text is kept.
        facade->SendNotification(SharedViewNotes::UPDATE_DOWNLOAD_PROGRESS_POPUP,
                                 std::make_shared<DownloadProgressUpdateParams>(
                                     std::move(aStatus), aPercent, DownloadProgressUpdateParams::UPDATE_PERCENT));
    }

    float Fill() const
    {
        return Find(std::string(kView) + "/Panel/Ring/ProgressCircle")->GetComponent<UI::Image>()->GetFillAmount();
    }

    std::shared_ptr<DownloadProgressViewMediator> mediator;
    std::unique_ptr<NotificationRecorder> recorder;
    int cancels = 0;
};

TEST_F(DownloadProgressTest, ThePopupNeverGoesBackwardsAndTicksForEveryNewValue)
{
    Show();
    Step();
    EXPECT_EQ(TextAt(kStatus), "Downloading Circuita");
    EXPECT_EQ(TextAt(kPercent), "0");
    std::vector<std::string> shown;
    // 20 arrives after 30 and must not lower the display, so the third entry repeats "30".
    for (const int percent : {10, 30, 20, 40}) {
        Update(percent);
        shown.push_back(TextAt(kPercent));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "30", "30", "40"}));
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    const auto sounds = recorder->GetLines(CoreNotes::PLAY_SOUND);
    // Four sounds are expected although the displayed text changed just three times during the
    // updates.
    EXPECT_EQ(sounds.size(), 4u);
    for (const auto& line : recorder->GetNotifications()) {
        // Notifications whose body is not a SoundPlayParams yield nothing here and are skipped.
        if (auto sound = line.GetBody().Record<SoundPlayParams>()) {
            EXPECT_EQ(sound->sndName, "PROGRESS_INDICATOR");
            EXPECT_EQ(sound->group, "Music");
            EXPECT_FLOAT_EQ(sound->channelLevel, -1.0f);
        }
    }
    // The same value again plays nothing.
    Update(40);
    EXPECT_EQ(recorder->GetLines(CoreNotes::PLAY_SOUND).size(), 4u);
}

TEST_F(DownloadProgressTest, AHundredClosesOnlyWithAutoClose)
{
    Show();
    Update(100);
    // Half a second gives an automatic close time to happen, so a view that is still active shows
    // that 100 alone does not close it. The second half of the test waits equally long with
    // AutoCloseOnComplete set and expects the view gone.
    StepSeconds(0.5);
    EXPECT_TRUE(ActiveAt(kView));
    EXPECT_EQ(TextAt(kPercent), "100");

    facade->SendNotification(SharedViewNotes::CLOSE_DOWNLOAD_PROGRESS_POPUP);
    Step();
    EXPECT_EQ(Find(kView), nullptr);

    auto params = std::make_shared<DownloadProgressShowParams>();
    params->AutoCloseOnComplete = true;
    params->Percent = 20;
    facade->SendNotification(SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP, params);
    // The starting percentage is shown at once, before a frame or an update.
    EXPECT_EQ(TextAt(kPercent), "20");
    Update(100);
    StepSeconds(0.5);
    EXPECT_EQ(Find(kView), nullptr);
}

TEST_F(DownloadProgressTest, CancelReadsInTheAppsLanguageCallsTheCallbackAndHidesThePopup)
{
    // The translation is added before the popup is shown, so it is already there when the button
    // gets its label.
    AddLocalization({{"APP_MESSAGE_BOX_CANCEL", "Abbrechen"}});
    Show();
    StepSeconds(0.4);
    ASSERT_TRUE(ActiveAt(kCancel));
    const UI::Text* label = Find(kCancel)->GetComponentInChildren<UI::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Abbrechen");
    ASSERT_TRUE(driver->Click(kCancel)) << driver->GetLastError();
    EXPECT_EQ(cancels, 1);
    StepSeconds(0.5);
    EXPECT_EQ(Find(kView), nullptr);
    // The mediator must let go of its popup as well, not just remove the view from the tree.
    EXPECT_EQ(mediator->GetPopup(), nullptr);
}

TEST_F(DownloadProgressTest, WithoutACancelButtonTheUserCannotCancel)
{
    auto params = std::make_shared<DownloadProgressShowParams>();
    params->ShowCancelButton = false;
    params->OverrideColor = true;
    params->SegmentColor = Render::Color(1.0f, 0.0f, 0.0f, 1.0f);
    facade->SendNotification(SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP, params);
    // The same wait as in the cancel test, where the button is active by then, so a button that is
    // inactive here is switched off and not merely late.
    StepSeconds(0.4);
    EXPECT_FALSE(ActiveAt(kCancel));
    EXPECT_FALSE(driver->Click(kCancel));
    EXPECT_EQ(Find(std::string(kView) + "/Panel/Ring/ProgressCircle")->GetComponent<UI::Image>()->GetColor(),
              Render::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The template's status text stays without one.
    EXPECT_EQ(TextAt(kStatus), "Downloading...");
}

TEST_F(DownloadProgressTest, ANullStatusKeepsTheTextAndAGivenOneReplacesIt)
{
    Show("Preparing");
    Update(10);
    EXPECT_EQ(TextAt(kStatus), "Preparing");
    // One message changes both values: the status is replaced even though the mode passed is
    // UPDATE_PERCENT.
    Update(20, "Downloading Vintaro");
    EXPECT_EQ(TextAt(kStatus), "Downloading Vintaro");
}

TEST_F(DownloadProgressTest, ANewPopupStartsAgainFromItsOwnPercentage)
{
    Show();
    Update(80);
    facade->SendNotification(SharedViewNotes::CLOSE_DOWNLOAD_PROGRESS_POPUP);
    Step();
    Show();
    EXPECT_EQ(TextAt(kPercent), "0");
    // 5 is below the 80 reached earlier, so it would be held back if the highest value outlived
    // its popup.
    Update(5);
    EXPECT_EQ(TextAt(kPercent), "5");
}

} // namespace
} // namespace SharedTest
