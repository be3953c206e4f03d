/*
 * Checks how the asset manager works through its request queue and reports the end of each
 * request. The tests load the manifests, put the bundles they need into the store or cache, send
 * requests and then read the outcome from a NotificationRecorder, which lists notifications in the
 * order they came. Counts taken straight after a send, with no frame stepped, show that the work
 * was done inside that send. Later counts, after some more frames, show that no completion comes
 * twice.
 */
#include "AssetStoreFixture.h"

#include "src/assets/commands/AssetBundleDownloadProgressCommand.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/SharedViewNotes.h"
#include "src/shared/DownloadProgressShowParams.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace AssetTest {
namespace {

class AssetRequestQueueTest : public AssetStoreFixture {
protected:
    // Binds one command to the start, progress and finish of a download. The cancel test needs it
    // before its first send, because it takes the cancel callback from the popup notification
    // shown during the download.
    void RegisterProgressCommand()
    {
        for (const auto& name : {AssetManagerNotes::DOWNLOAD_STARTED, AssetManagerNotes::DOWNLOAD_PROGRESS,
                                 AssetManagerNotes::DOWNLOAD_FINISHED}) {
            _facade->RegisterCommand<AssetBundleDownloadProgressCommand>(name);
        }
    }

    // The path by which the stub knows a file, as used for failures and request counts. The
    // manifest path brings its own leading slash, so the parts join without one: "v1.2" and
    // "/Linux/bikes/alpha" give "v1.2/Linux/bikes/alpha".
    std::string ServedPath(const std::string& aBundleName) const
    {
        return "v1.2" + Entry(aBundleName)["filePath"].get<std::string>();
    }
};

TEST_F(AssetRequestQueueTest, EveryCompletionArrivesOnceAndAtOnceWhenNothingIsMissing)
{
    ASSERT_TRUE(LoadManifests());
    Download({"bikes/alpha", "bikes/beta"});
    NotificationRecorder recorder(*_facade);
    // Loading alpha also caches its dependency shared/common, so the next request finds both names
    // in the cache. Beta is only stored at this point.
    SendAndWait(MakeRequest(RequestType::ASSETBUNDLE_AND_LOAD, {"bikes/alpha"}, "Test.Load"), recorder);
    recorder.Clear();

    // Everything cached or stored: each completion comes inside its own send.
    Send(MakeRequest(RequestType::ASSETBUNDLE, {"bikes/alpha", "shared/common"}, "Test.Cached"));
    EXPECT_EQ(recorder.Count("Test.Cached"), 1);
    const auto cached = LastResult(recorder, "Test.Cached");
    ASSERT_TRUE(cached);
    ASSERT_EQ(cached->AssetBundles.size(), 2u);
    EXPECT_EQ(cached->AssetBundles[0].first, "bikes/alpha") << "in the order of the request";
    EXPECT_TRUE(cached->AssetBundles[0].second);

    Send(MakeRequest(RequestType::DOWNLOAD, {"bikes/alpha", "bikes/beta"}, "Test.Stored"));
    EXPECT_EQ(recorder.Count("Test.Stored"), 1);
    // With both bundles stored no download starts, yet a single DOWNLOAD_FINISHED is still sent.
    EXPECT_FALSE(recorder.Has(AssetManagerNotes::DOWNLOAD_STARTED));
    const auto finished = recorder.GetLines(AssetManagerNotes::DOWNLOAD_FINISHED);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_NE(finished[0].find("1.000/1.000"), std::string::npos) << finished[0];

    // A name listed twice is served once and the request still succeeds.
    Send(MakeRequest(RequestType::ASSETBUNDLE_AND_LOAD, {"bikes/beta", "bikes/beta"}, "Test.Twice"));
    // Beta is stored but not yet cached, so unlike the requests above this one may need frames to
    // load it from disk.
    ASSERT_TRUE(StepUntil([&] { return recorder.Has("Test.Twice"); }));
    const auto twice = LastResult(recorder, "Test.Twice");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->AssetBundles.size(), 1u);
    EXPECT_TRUE(twice->GetBundle("bikes/beta"));

    // A preset body is what the requester gets back.
    auto preset = MakeRequest(RequestType::ASSETBUNDLE, {"bikes/alpha"}, "Test.Preset");
    // Without a preset body the completion carries the request result, as in the cases above.
    preset->CompleteNotification->SetBody(std::string("mine"));
    Send(preset);
    EXPECT_THAT(recorder.GetLines("Test.Preset"), ElementsAre("Test.Preset|mine"));

    // Dropped without a word: no names, or no completion notification.
    const std::size_t before = recorder.GetLines().size();
    // The recorder also notes the ADD_REQUEST notification that carries the request, hence one
    // more line than before and not zero.
    Send(MakeRequest(RequestType::ASSETBUNDLE, {}, "Test.Empty"));
    EXPECT_EQ(recorder.GetLines().size(), before + 1) << "only the add request itself";
    // An empty name makes MakeRequest leave the completion notification null, which is the second
    // case that is dropped.
    Send(MakeRequest(RequestType::ASSETBUNDLE, {"bikes/alpha"}, ""));

    // Gives a late second completion time to show up before the counts are checked.
    StepFor(0.3);
    for (const char* name : {"Test.Cached", "Test.Stored", "Test.Twice", "Test.Preset"}) {
        EXPECT_EQ(recorder.Count(name), 1) << name;
    }
    EXPECT_FALSE(recorder.Has("Test.Empty"));
    EXPECT_FALSE(recorder.Has(AssetManagerNotes::ASSET_REQUEST_ERROR)) << recorder.Dump();
    EXPECT_FALSE(_manager->IsRequesting());
}

TEST_F(AssetRequestQueueTest, ErrorsEndTheRequestWithoutBodyAfterTheMessageBox)
{
    ASSERT_TRUE(LoadManifests());
    struct Case {
        RequestType type;
        const char* bundle;
        const char* error;
        const char* message;
    };
    // Beta is in the manifest but not in the store, so a pure load fails on storage. The name
    // "nothing/here" is not in the manifest at all, and gives the same error whether the request
    // loads or downloads. The error is the body of ASSET_REQUEST_ERROR, the message that of
    // BUNDLE_DOWNLOAD_ERROR.
    const Case cases[] = {
        {RequestType::ASSETBUNDLE_AND_LOAD, "bikes/beta", "STORAGE_FAILED", "STORAGE_ERROR"},
        {RequestType::ASSETBUNDLE_AND_LOAD, "nothing/here", "ASSET_NOT_FOUND", "NO_INTERNET"},
        {RequestType::DOWNLOAD, "nothing/here", "ASSET_NOT_FOUND", "NO_INTERNET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        NotificationRecorder recorder(*_facade);
        // The failing name stands first and a good one second, so the test can tell whether the
        // request goes on after an error.
        auto request = MakeRequest(c.type, {c.bundle, "shared/common"});
        request->CompleteNotification->SetBody(std::string("mine"));
        SendAndWait(request, recorder);
        EXPECT_THAT(recorder.GetLines(AssetManagerNotes::ASSET_REQUEST_ERROR),
                    ElementsAre(std::string(AssetManagerNotes::ASSET_REQUEST_ERROR) + "|" + c.error));
        // Other notifications are recorded as well, so this looks only for the presence of these
        // two, in whatever order.
        EXPECT_THAT(recorder.GetNames(),
                    testing::IsSupersetOf({std::string(MessageBoxNotes::SHOW_MESSAGE_BOX),
                                           std::string(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR)}));
        EXPECT_THAT(recorder.GetLines(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR),
                    ElementsAre(std::string(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR) + "|" + c.message));
        EXPECT_THAT(recorder.GetLines("Test.RequestComplete"), ElementsAre("Test.RequestComplete|"))
            << "no body after an error, preset or not";
    }
    EXPECT_EQ(_stub->GetRequestCount(ServedPath("bikes/beta")), 0) << "a load request downloads nothing";
    EXPECT_FALSE(IsStored("shared/common")) << "names after the failing one are not served";
}

TEST_F(AssetRequestQueueTest, CancelEndsEveryQueuedRequestAndRemovesOnlyWhatTheCancelledRequestStored)
{
    ASSERT_TRUE(LoadManifests());
    // Stores beta and its dependency before the request that will be cancelled. Both must survive
    // the cancel although that request names beta again.
    Download({"bikes/beta"});
    ASSERT_TRUE(IsStored("bikes/beta") && IsStored("shared/common"));
    RegisterProgressCommand();
    // Slows down alpha alone. The scene can then finish while the first request is still busy,
    // which is the state the cancel has to meet.
    _stub->SetSlowPace(64, std::chrono::milliseconds(20));
    _stub->FailPath(ServedPath("bikes/alpha"), ContentStub::FailMode::Slow);

    NotificationRecorder recorder(*_facade);
    // An update that names a bike which works already: only the scene and alpha are fetched.
    Send(MakeRequest(RequestType::DOWNLOAD, {"bikes/beta", "circuita/scene", "bikes/alpha"}, "Test.First"));
    Send(MakeRequest(RequestType::ASSETBUNDLE_AND_LOAD, {"bikes/beta"}, "Test.Second"));
    Send(MakeRequest(RequestType::DOWNLOAD_AND_LOAD, {"bikes/alpha"}, "Test.Third"));
    // Waits until the first request has stored one file and is reporting progress. Cancelling
    // earlier would leave nothing to remove, and cancelling after its completion would leave
    // nothing to end.
    ASSERT_TRUE(
        StepUntil([&] { return IsStored("circuita/scene") && recorder.Has(AssetManagerNotes::DOWNLOAD_PROGRESS); }));
    ASSERT_FALSE(recorder.Has("Test.First"));

    // The user cancels in the popup.
    const auto& notes = recorder.GetNotifications();
    // Keeps its own hold on the parameters of the last popup, because the recorded notifications
    // are cleared before the callback is called.
    std::shared_ptr<DownloadProgressShowParams> popup;
    for (const auto& note : notes) {
        if (note.GetName() == SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP) {
            popup = note.GetBody().Record<DownloadProgressShowParams>();
        }
    }
    ASSERT_TRUE(popup && popup->OnCancelDownload);
    // From here on the recorder holds only what the cancel itself causes.
    recorder.Clear();
    popup->OnCancelDownload();

    // Everything ends inside the cancel, in queue order.
    std::vector<std::string> completions;
    for (const auto& name : recorder.GetNames()) {
        // Searching backwards from position 0 can match only at the start, so this keeps the
        // completions and skips the manager's own notifications.
        if (name.rfind("Test.", 0) == 0) {
            completions.push_back(name);
        }
    }
    EXPECT_THAT(completions, ElementsAre("Test.First", "Test.Second", "Test.Third"));
    for (const char* name : {"Test.First", "Test.Second", "Test.Third"}) {
        EXPECT_THAT(recorder.GetLines(name), ElementsAre(std::string(name) + "|")) << name;
    }
    // One error for each queued request, including the two that were still waiting behind the
    // first.
    EXPECT_EQ(recorder.Count(AssetManagerNotes::ASSET_REQUEST_ERROR), 3);
    for (const auto& line : recorder.GetLines(AssetManagerNotes::ASSET_REQUEST_ERROR)) {
        EXPECT_EQ(line, std::string(AssetManagerNotes::ASSET_REQUEST_ERROR) + "|DOWNLOAD_ABORTED");
    }
    EXPECT_FALSE(recorder.Has(MessageBoxNotes::SHOW_MESSAGE_BOX)) << "a cancel shows no box";
    EXPECT_FALSE(recorder.Has(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR));
    // Two, as many as the queued requests that may download; the second request only loads. Both
    // come without a body.
    EXPECT_THAT(recorder.GetLines(AssetManagerNotes::DOWNLOAD_FINISHED),
                ElementsAre(std::string(AssetManagerNotes::DOWNLOAD_FINISHED) + "|",
                            std::string(AssetManagerNotes::DOWNLOAD_FINISHED) + "|"));
    EXPECT_TRUE(recorder.Has(SharedViewNotes::DOWNLOAD_CANCELED));
    EXPECT_TRUE(recorder.Has(CoreNotes::LOADING_FINISH));
    EXPECT_FALSE(_manager->IsRequesting());
    EXPECT_FALSE(_manager->IsLoading());

    // The scene was seen in the store before the cancel, so its absence shows that it was removed
    // and not merely never written.
    EXPECT_FALSE(IsStored("circuita/scene")) << "fetched by the cancelled request";
    EXPECT_FALSE(IsStored("bikes/alpha"));
    EXPECT_TRUE(IsStored("bikes/beta")) << "fetched earlier, and it worked";
    EXPECT_TRUE(IsStored("shared/common"));

    // The aborted download ends quietly; nothing completes twice.
    StepFor(0.5);
    for (const char* name : {"Test.First", "Test.Second", "Test.Third"}) {
        EXPECT_EQ(recorder.Count(name), 1) << name;
    }
    EXPECT_EQ(recorder.Count(AssetManagerNotes::ASSET_REQUEST_ERROR), 3);

    // The manager serves the next request as usual.
    _stub->ClearFailures();
    // The failures are cleared first, as alpha would otherwise still be served slowly.
    recorder.Clear();
    SendAndWait(MakeRequest(RequestType::DOWNLOAD, {"bikes/alpha"}), recorder);
    EXPECT_TRUE(IsStored("bikes/alpha"));
    EXPECT_FALSE(recorder.Has(AssetManagerNotes::ASSET_REQUEST_ERROR));
}

} // namespace
} // namespace AssetTest
