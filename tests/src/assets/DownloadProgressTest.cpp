/*
 * Runs slowed bundle downloads and checks what AssetBundleDownloadProgressCommand puts on the
 * notification bus for them. The fixture registers the command for the three download notes and
 * records each notification it hears, with its game time, in _sent. A test loads the manifests,
 * clears _sent so that only its own download is counted, sends a request and steps the engine
 * until BUNDLE_DOWNLOAD_FINISHED. The checks then read the record back by name through Of.
 */
#include "AssetStoreFixture.h"

#include "src/assets/commands/AssetBundleDownloadProgressCommand.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/SharedViewNotes.h"
#include "src/shared/DownloadProgressShowParams.h"
#include "src/shared/DownloadProgressUpdateParams.h"

#include "platform/engine/Time.h"

#include <gmock/gmock.h>

namespace AssetTest {
namespace {

// What reached the bus while a download ran, with the game time of each send.
struct Sent {
    double time;
    Mvc::Notification note;
};

class DownloadProgressTest : public AssetStoreFixture {
protected:
    void SetUp() override
    {
        AssetStoreFixture::SetUp();
        for (const auto& name : {AssetManagerNotes::DOWNLOAD_STARTED, AssetManagerNotes::DOWNLOAD_PROGRESS,
                                 AssetManagerNotes::DOWNLOAD_FINISHED}) {
            _facade->RegisterCommand<AssetBundleDownloadProgressCommand>(name);
        }
        // The listener captures this and writes to _sent, so it must not outlive the fixture;
        // TearDown removes it by the id kept here.
        _listener = _facade->AddSendListener([this](const Mvc::Notification& aNote) {
            _sent.push_back({Engine::Time::GetTime(), aNote});
        });
    }
    void TearDown() override
    {
        // The facade or its core may already be gone at this point, and then there is nothing left
        // to unregister from.
        if (_facade && Mvc::Facade::HasCore(ApplicationFacade::KEY)) {
            _facade->RemoveSendListener(_listener);
        }
        AssetStoreFixture::TearDown();
    }

    // Copies the matching entries in the order they were sent, so index 0 belongs to the first
    // download step and index 1 to the second.
    std::vector<Sent> Of(const std::string& aName) const
    {
        std::vector<Sent> found;
        for (const Sent& sent : _sent) {
            if (sent.note.GetName() == aName) {
                found.push_back(sent);
            }
        }
        return found;
    }
    bool HasSent(const std::string& aName) const { return !Of(aName).empty(); }

    std::vector<Sent> _sent;
    int _listener = 0;
};

TEST_F(DownloadProgressTest, ProgressReachesThePopupEveryTenthOfASecondAndNeverGoesBack)
{
    ASSERT_TRUE(LoadManifests());
    _sent.clear();
    _stub->SetSlowPace(64, std::chrono::milliseconds(15));
    _stub->FailAll(ContentStub::FailMode::Slow);

    // Two names, two download steps: alpha with its dependency, then the scene alone.
    Send(MakeRequest(RequestType::DOWNLOAD, {"bikes/alpha", "circuita/scene"}));
    // Nothing steps the engine after this wait, so the delayed close of the popup must already be
    // in the record when it ends.
    ASSERT_TRUE(StepUntil([&] { return HasSent(AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED); }, 30.0));

    const auto started = Of(AssetManagerNotes::DOWNLOAD_STARTED);
    ASSERT_EQ(started.size(), 2u);
    const auto first = started[0].note.GetBody().Record<AssetManagerDownloadProgress>();
    const auto second = started[1].note.GetBody().Record<AssetManagerDownloadProgress>();
    EXPECT_FLOAT_EQ(first->TotalProgress, 0.0f);
    EXPECT_EQ(first->CurrentAssetBundleName, "bikes/alpha");
    // Each of the two requested names is worth half of the total, so the second step starts at 1/2
    // = 0.5. Alpha's dependency gets no step of its own.
    EXPECT_FLOAT_EQ(second->TotalProgress, 0.5f);
    EXPECT_EQ(second->CurrentRequestIndex, 1);
    EXPECT_EQ(second->TotalRequests, 2);

    const auto progress = Of(AssetManagerNotes::DOWNLOAD_PROGRESS);
    ASSERT_GE(progress.size(), 5u) << "the download should take several tenths of a second";
    const double frame = Engine::Time::GetCaptureDeltaTime();
    float last = 0.0f;
    for (std::size_t i = 0; i < progress.size(); ++i) {
        const auto body = progress[i].note.GetBody().Record<AssetManagerDownloadProgress>();
        ASSERT_TRUE(body);
        EXPECT_GE(body->TotalProgress, last) << "at " << i;
        EXPECT_LE(body->TotalProgress, 1.0f);
        // A note sent in the same frame as the second start counts as the second step. Exactly 0.5
        // is accepted on both sides, as the end of one step and the start of the next.
        const bool inSecondStep = progress[i].time >= started[1].time;
        if (inSecondStep) {
            EXPECT_GE(body->TotalProgress, 0.5f) << "at " << i;
        } else {
            EXPECT_LE(body->TotalProgress, 0.5f) << "at " << i;
        }
        last = body->TotalProgress;
        // Gaps are measured only between two notes of the same step; the pair that straddles the
        // second start is skipped.
        if (i > 0 && (progress[i - 1].time >= started[1].time) == inSecondStep) {
            const double gap = progress[i].time - progress[i - 1].time;
            EXPECT_GE(gap, 0.1 - 1e-6) << "at " << i;
            // Notes go out on frames, so one that is due after 0.1 s can be late by up to one
            // frame. The 1e-6 absorbs floating-point rounding.
            EXPECT_LE(gap, 0.1 + frame + 1e-6) << "at " << i;
        }
    }

    // The popup: shown per step, updated with percentages that never fall, then 100 and closed after 0.5 s.
    EXPECT_EQ(Of(SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP).size(), 2u);
    const auto updates = Of(SharedViewNotes::UPDATE_DOWNLOAD_PROGRESS_POPUP);
    // One update for each progress note, plus the closing one with 100.
    ASSERT_EQ(updates.size(), progress.size() + 1);
    int percent = 0;
    for (const Sent& update : updates) {
        const auto body = update.note.GetBody().Record<DownloadProgressUpdateParams>();
        ASSERT_TRUE(body);
        EXPECT_GE(body->Percent, percent);
        EXPECT_FALSE(body->StatusLabel);
        percent = body->Percent;
    }
    const auto done = updates.back().note.GetBody().Record<DownloadProgressUpdateParams>();
    EXPECT_EQ(done->Percent, 100);
    EXPECT_EQ(done->UpdateFlags, DownloadProgressUpdateParams::UPDATE_PERCENT);
    const auto closed = Of(SharedViewNotes::CLOSE_DOWNLOAD_PROGRESS_POPUP);
    // The popup is shown twice but closed once, after the whole request and not after each step.
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_NEAR(closed[0].time - Of(AssetManagerNotes::DOWNLOAD_FINISHED)[0].time, 0.5, frame + 1e-6);
    EXPECT_EQ(Of(AssetManagerNotes::BUNDLE_DOWNLOAD_STARTED).size(), 2u);
    EXPECT_TRUE(IsStored("bikes/alpha") && IsStored("circuita/scene"));
}

TEST_F(DownloadProgressTest, ImageBundlesShowTheLoadingIndicatorInsteadOfThePopup)
{
    ASSERT_TRUE(LoadManifests());
    _sent.clear();
    _stub->SetSlowPace(16, std::chrono::milliseconds(20));
    _stub->FailAll(ContentStub::FailMode::Slow);
    Send(MakeRequest(RequestType::DOWNLOAD_AND_LOAD, {"circuita/assets"}));
    ASSERT_TRUE(StepUntil([&] { return HasSent(AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED); }, 30.0));

    EXPECT_FALSE(HasSent(SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP));
    const auto infos = Of(CoreNotes::LOADING_PROGRESS_INFO);
    // At least one note while the download runs and the final one that hides the indicator at 100.
    ASSERT_GE(infos.size(), 2u);
    for (const Sent& info : infos) {
        EXPECT_EQ(info.note.GetBody().Record<LoadingProgressVO>()->Type, LoadingProgressVO::ASSETS);
    }
    const auto last = infos.back().note.GetBody().Record<LoadingProgressVO>();
    EXPECT_FALSE(last->Show);
    EXPECT_EQ(last->Progress, 100);
}

} // namespace
} // namespace AssetTest
