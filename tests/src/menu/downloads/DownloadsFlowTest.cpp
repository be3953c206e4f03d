/*
 * Checks how missing, stored and shared asset bundles turn into download offers, popup rows and
 * lists of bundles sent for download or deletion. A test puts bundles into the store, asks for an
 * offer or opens a popup, and then compares the bundles sent, the tracked events and the notes.
 * The cases of one table run on the same fixture, so what one case stores is still there for the
 * next. The bundles circuita/scene and circuita/assets belong to the whole segment: a download
 * sends them first if they are missing, and a delete sends them last, once no listed bike is left
 * unticked.
 */
#include "tests/src/menu/downloads/DownloadsFixture.h"

#include <gmock/gmock.h>

using MenuTest::DownloadsFlowTest;
using MenuTest::Strings;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// An offer carries two lists: what the asked bike still needs, and what the whole segment still
// needs, the asked bike included. The shared bundles stand in both, so the two sizes overlap and
// must not be added together.
TEST_F(DownloadsFlowTest, OfferOfOneBikeAndOfTheRestOfItsSegment)
{
    const std::int64_t alpha = Size("bikes/alpha");
    const std::int64_t beta = Size("bikes/beta");
    // Scene and image bundles missing: they lead both lists; Beta Classic is out of stock.
    auto offer = Offer(Mvc::Body(std::string("M1")));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Segment, Segments::CIRCUITA);
    EXPECT_EQ(offer->SegmentName, "Circuit");
    EXPECT_EQ(offer->BikeName, "Alpha");
    EXPECT_EQ(offer->BikeCode, "M1");
    EXPECT_THAT(offer->BikeAssetBundles, ElementsAre("circuita/scene", "circuita/assets", "bikes/alpha"));
    EXPECT_THAT(offer->RemainingAssetBundles,
                ElementsAre("circuita/scene", "circuita/assets", "bikes/alpha", "bikes/beta"));
    EXPECT_EQ(offer->BikeBytes, SharedSize() + alpha) << "the shared part counted in full";
    EXPECT_EQ(offer->RemainingBytes, SharedSize() + alpha + beta);
    EXPECT_TRUE(offer->RemainingEnabled);

    struct Case {
        const char* Name;
        Strings Stored;
        const char* Code;
        const char* BikeName;
        Strings Bike;
        Strings Remaining;
        std::int64_t BikeBytes;
        std::int64_t RemainingBytes;
        bool RemainingEnabled;
    };
    // The order of the cases matters because stored bundles add up. The first leaves the shared
    // bundles stored, so only bikes are asked for. With Alpha stored as well, the bike's own list
    // and the remaining list are both bikes/beta, and the second choice is switched off. The third
    // stores nothing new and asks for the stored M1: its own list is empty while bikes/beta still
    // remains.
    const std::vector<Case> cases = {
        {"shared content stored: bikes only",
         {"circuita/scene", "circuita/assets"},
         "M2",
         "Beta",
         {"bikes/beta"},
         {"bikes/alpha", "bikes/beta"},
         beta,
         alpha + beta,
         true},
        {"the last bike left: the same offer twice",
         {"bikes/alpha"},
         "M2",
         "Beta",
         {"bikes/beta"},
         {"bikes/beta"},
         beta,
         beta,
         false},
        {"a stored bike: no name, nothing of its own", {}, "M1", "", {}, {"bikes/beta"}, 0, beta, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Stored.empty()) {
            Store(c.Stored);
        }
        offer = Offer(Mvc::Body(std::string(c.Code)));
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->BikeName, c.BikeName);
        EXPECT_THAT(offer->BikeAssetBundles, ElementsAreArray(c.Bike));
        EXPECT_THAT(offer->RemainingAssetBundles, ElementsAreArray(c.Remaining));
        EXPECT_EQ(offer->BikeBytes, c.BikeBytes);
        EXPECT_EQ(offer->RemainingBytes, c.RemainingBytes);
        EXPECT_EQ(offer->RemainingEnabled, c.RemainingEnabled);
    }
    // The variable still holds the last case's offer, M1 with 0 bytes of its own.
    EXPECT_EQ(offer->BikeSize, "N/A") << "nothing to fetch reads N/A";

    EXPECT_FALSE(Offer(Mvc::Body(std::string("NOPE")))) << "a code the catalogue does not hold";
    EXPECT_FALSE(Offer(Mvc::Body(7))) << "a body that is not a code";
}

TEST_F(DownloadsFlowTest, DownloadSendsTheMissingSharedBundlesFirstThenTheTickedBikes)
{
    DownloadDeleteModelsBehavior* view = Open(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS);
    ASSERT_TRUE(view);
    EXPECT_THAT(RowNames(*view), ElementsAre("Alpha", "Beta")) << "out-of-stock bikes are not offered";
    // Row ids are list positions written as text: "0" is Alpha and "1" is Beta.
    view->OnItemButtonClicked("0");
    EXPECT_THAT(Confirm(view, "download"), ElementsAre("circuita/scene", "circuita/assets", "bikes/alpha"));
    // One press makes one event, with the segment first and then each bundle in the order it is
    // sent.
    EXPECT_THAT(events, ElementsAre("DownloadHub - segment: CIRCUITA; download: circuita/scene; "
                                    "download: circuita/assets; download: bikes/alpha; "));
    StepFrames(40);

    // Alpha and the shared content stored: Alpha is listed ticked and locked, and not sent again.
    Store({"circuita/scene", "circuita/assets", "bikes/alpha"});
    // The popup has to be opened again here, since its rows are to show the store as it is now.
    view = Open(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GetItems().size(), 2u);
    const auto& stored = view->GetItems()[0];
    EXPECT_TRUE(stored.Checkbox->IsOn());
    EXPECT_FALSE(stored.Checkbox->IsInteractable());
    EXPECT_TRUE(stored.AvailableLabel->GetGameObject()->IsActiveSelf());
    // Alpha's box is on and the count is still 0, so in this mode a ticked box alone does not mean
    // that the user chose the bike.
    EXPECT_EQ(view->CountSelected(), 0) << "a stored bike is no choice in download mode";
    view->OnItemButtonClicked("1");
    EXPECT_THAT(Confirm(view, "download"), ElementsAre("bikes/beta"));
}

// The shared bundles may go only when no listed bike is left to need them. Ticks on rows 0 and 1
// leave Beta Classic unticked, and that alone keeps circuita/scene and circuita/assets; a tick on
// row 2 as well adds both after the bikes' bundles.
TEST_F(DownloadsFlowTest, DeleteOfEveryBikeAlsoDeletesTheSegmentsSharedBundles)
{
    struct Case {
        const char* Name;
        Strings Tick; // row ids, or "all" for the all-box
        Strings Sent;
    };
    const std::vector<Case> cases = {
        {"one bike of three", {"1"}, {"bikes/beta"}},
        {"all but one", {"0", "1"}, {"bikes/alpha", "bikes/beta"}},
        // Beta and Beta Classic share their bundle: it stands twice.
        {"every bike",
         {"0", "1", "2"},
         {"bikes/alpha", "bikes/beta", "bikes/beta", "circuita/scene", "circuita/assets"}},
        {"every bike by the all-box",
         {"all"},
         {"bikes/alpha", "bikes/beta", "bikes/beta", "circuita/scene", "circuita/assets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case deletes for real; the queue serves the store after the last delete.
        Store({"circuita/scene", "circuita/assets", "bikes/alpha", "bikes/beta"});
        DownloadDeleteModelsBehavior* view = Open(DownloadDeleteModelsMode::MODE_DELETE_MODELS);
        ASSERT_TRUE(view);
        EXPECT_THAT(RowNames(*view), ElementsAre("Alpha", "Beta", "Beta Classic"))
            << "the stored bikes, out of stock or not";
        for (const std::string& id : c.Tick) {
            if (id == "all") {
                // The all-box has to give the same result as three single ticks, so both cases
                // expect the same five names.
                view->AllCheckbox->SetIsOn(true);
            } else {
                view->OnItemButtonClicked(id);
            }
        }
        EXPECT_THAT(Confirm(view, "delete"), ElementsAreArray(c.Sent));
        StepFrames(40);
    }
}

// Ticks are kept on the segment's status records, which outlive the popup. The test takes Beta's
// record once and reads it again after the second opening, to see the same record lose its mark.
// If the mark stayed, ticking Alpha would send bikes/beta as well.
TEST_F(DownloadsFlowTest, TicksLeftByAPopupClosedWithBackDoNotRideAlong)
{
    DownloadDeleteModelsBehavior* view = Open(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS);
    ASSERT_TRUE(view);
    view->OnItemButtonClicked("1");
    const auto beta = _segments->GetSingleSegmentStatus(Segments::CIRCUITA)->SegmentBikes[1];
    EXPECT_TRUE(beta->Selected) << "the tick is kept on the status record";
    EXPECT_TRUE(Confirm(view, "back").empty());
    StepFrames(40);

    view = Open(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS);
    ASSERT_TRUE(view);
    EXPECT_FALSE(beta->Selected);
    EXPECT_EQ(view->CountSelected(), 0);
    view->OnItemButtonClicked("0");
    EXPECT_THAT(Confirm(view, "download"), ElementsAre("circuita/scene", "circuita/assets", "bikes/alpha"))
        << "Beta, ticked before the back, is not fetched";
}

// The groups are built by hand so that one of them can have an empty name list. Every row is
// ticked, which for groups with names would also send the shared bundles.
TEST_F(DownloadsFlowTest, TickedGroupWithoutBundleNames)
{
    auto group = [](Strings aNames, const char* aName) {
        return std::make_shared<BikeAssetsStatusVO>(std::move(aNames), Strings{}, aName, 100, true, false);
    };
    auto params = std::make_shared<DownloadDeleteModelsParams>();
    params->Segment = Segments::CIRCUITA;
    params->Mode = DownloadDeleteModelsMode::MODE_DELETE_MODELS;

    params->BikeAssetsStatus = {group({"bikes/alpha"}, "A"), group({}, "Nameless")};
    DownloadDeleteModelsBehavior* view = Open(params);
    ASSERT_TRUE(view);
    view->AllCheckbox->SetIsOn(true);
    EXPECT_THAT(Confirm(view, "delete"), ElementsAre("bikes/alpha"))
        << "a ticked group without names keeps the shared bundles";
    StepFrames(40);

    // The first delete has left its event, so the list is emptied before the second round. The
    // same params are opened again and no row is ticked: the empty result shows that the first
    // round's ticks do not carry over.
    events.clear();
    view = Open(params);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Confirm(view, "delete").empty());
    EXPECT_THAT(events, ElementsAre("DownloadHub - segment: CIRCUITA; ")) << "tracked with nothing to send";
}

TEST_F(DownloadsFlowTest, BikesPopupDownloadsAndAnswersWithTheCode)
{
    struct Case {
        const char* Code;
        const char* Button;
        const char* Action;
        Strings Stored; // after the download
    };
    // The second case builds on the first: once M1 has brought the shared bundles and Alpha,
    // bikes/beta is all that remains for the segment.
    const std::vector<Case> cases = {
        {"M1", "download_bike", "download", {"circuita/scene", "circuita/assets", "bikes/alpha"}},
        {"M2", "download_remaining_bikes", "download_remaining", {"bikes/beta"}},
    };
    auto* catalogue = _facade->Retrieve<ProductDataProxy>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        // A recorder for each case keeps the closing note of the case before from ending the wait
        // below too early.
        NotificationRecorder recorder(*_facade);
        ASSERT_TRUE(Offer(Mvc::Body(std::string(c.Code))));
        StepFrames(2);
        DownloadBikesViewBehavior* view = bikesPopup->GetPopup();
        ASSERT_TRUE(view);
        // Cleared after the popup has opened, so that the front event is the one this click
        // causes.
        events.clear();
        view->OnButtonClick(c.Button);
        const std::string sku = catalogue->GetModelByCode(c.Code, 0)->GetModelSKU();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "Download - " + std::string(c.Action) + ": " + sku + "; segment: CIRCUITA; ");
        ASSERT_TRUE(StepUntil([&] { return recorder.Has(Bikeloft::ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP); }));
        const Mvc::Notification* close = nullptr;
        // There is no break, so if several closing notes were recorded, the last one is checked.
        for (const Mvc::Notification& note : recorder.GetNotifications()) {
            if (note.GetName() == Bikeloft::ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP) {
                close = &note;
            }
        }
        ASSERT_TRUE(close);
        const auto* code = close->GetBody().As<std::string>();
        ASSERT_TRUE(code) << "the completion carries the bike's code";
        EXPECT_EQ(*code, c.Code);
        for (const std::string& bundle : c.Stored) {
            EXPECT_TRUE(IsStored(bundle)) << bundle;
        }
        EXPECT_FALSE(bikesPopup->IsActive);
        StepFrames(40);
        _segments->ResetAssetCache();
    }
}

} // namespace
