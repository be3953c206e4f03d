/*
 * Follows a deep link from its raw text to the bike selection showing the bike it names. Two tests
 * work without the app, on the checks, the holding and the delivery in the link service and on the
 * SKU cut out of a link. The others run the whole app, hand a link to the one shared service and
 * watch the campaign's progress and the notes in the recorder, which they clear before the stretch
 * they want to judge. The user's FirstStartup setting decides the path: when it is false the link
 * acts at once, when true it waits until the onboarding is finished.
 */
#include "tests/src/app/ServedAppFixture.h"

#include "src/shell/campaign/CampaignModeMediator.h"
#include "src/shell/campaign/CampaignModeProxy.h"
#include "src/shell/campaign/DeepLinkService.h"
#include "src/shell/model/ViewNotes.h"
#include "src/app/onboarding/OnboardingViewMediator.h"
#include "src/browsing/BikeSelectViewMediator.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/startup/ComponentTypes.h"
#include "src/utilities/logging/AppLogger.h"
#include "tools/contentstub/ContentStub.h"

#include <algorithm>

using Bikeloft::CampaignModeMediator;
using Bikeloft::CampaignModeProxy;
using Bikeloft::DeepLinkProgress;

namespace {

// The middle part of the SKU is the model code: the tests expect this link to lead to VN700 in the
// Vintaro segment.
constexpr const char* LINK = "bikeloft://open?sku=2024-VN700-RED";

// The two results are independent. SkuOf does not ask whether a link is acceptable, so the refused
// https link still gives its SKU.
TEST(DeepLinkTest, LinksAreCheckedAndTheirQueryGivesTheSku)
{
    struct Link {
        std::string url;
        bool accepted;
        std::string sku;
    };
    // The scheme is compared without regard to case, control characters are refused, and a
    // question mark behind the # belongs to the fragment and gives no SKU. The last two links test
    // the length limit: the text before the SKU has 20 characters, so 2048 - 20 letters make
    // exactly 2048, still accepted, and one more is refused.
    const Link links[] = {
        {"bikeloft://open?sku=2024-VN700-RED", true, "2024-VN700-RED"},
        {"BIKELOFT://open?sku=2024-VN700-RED", true, "2024-VN700-RED"},
        // Parameters before the SKU keep the whole query; those after stay attached.
        {"bikeloft://open?ref=mail&sku=2024-VN700-RED", true, "?ref=mail&sku=2024-VN700-RED"},
        {"bikeloft://open?sku=2024-VN700-RED&ref=mail", true, "2024-VN700-RED&ref=mail"},
        {"bikeloft://open?sku=2024-VN700-RED#top", true, "2024-VN700-RED"},
        {"bikeloft://open", true, ""},
        {"bikeloft://open#x?sku=1", true, ""},
        {"https://example.com/open?sku=2024-VN700-RED", false, "2024-VN700-RED"},
        {"bikeloftx://open?sku=1", false, "1"},
        {"bikeloft:", false, ""},
        {std::string("bikeloft://open?sku=a\x01"), false, std::string("a\x01")},
        {"bikeloft://open?sku=a\x7f", false, "a\x7f"},
        {"bikeloft://open?sku=" + std::string(2048 - 20, 'a'), true, std::string(2048 - 20, 'a')},
        {"bikeloft://open?sku=" + std::string(2048 - 19, 'a'), false, std::string(2048 - 19, 'a')},
    };
    for (const Link& link : links) {
        EXPECT_EQ(DeepLinkService::IsAcceptable(link.url), link.accepted) << link.url.substr(0, 60);
        EXPECT_EQ(CampaignModeMediator::SkuOf(link.url), link.sku) << link.url.substr(0, 60);
    }
}

TEST(DeepLinkTest, LinksWaitForTheListenerAndReachOnlyTheCurrentOne)
{
    // The refused link's warning is expected.
    AppLogger::SetThrowWarnings(false);
    DeepLinkService& service = DeepLinkService::Instance();
    // The service is a single shared instance, so links or a listener left by an earlier test are
    // dropped first.
    service.Reset();
    // The result tells whether the link was accepted, not whether someone got it: there is no
    // listener yet, and the two good links are held.
    EXPECT_TRUE(service.Receive("bikeloft://open?sku=1"));
    EXPECT_FALSE(service.Receive("https://open?sku=2"));
    EXPECT_TRUE(service.Receive("bikeloft://open?sku=3"));
    EXPECT_EQ(service.GetHeldCount(), 2u);
    std::vector<std::string> first;
    std::vector<std::string> second;
    // Only the addresses of these two variables count; they identify the listeners, and the values
    // are not used.
    int owner1 = 0;
    int owner2 = 0;
    service.Subscribe(&owner1, [&first](const std::string& aUrl) { first.push_back(aUrl); });
    // Held links are delivered in their order before Subscribe returns. They are not held any
    // longer after that, so the second listener gets none of them.
    EXPECT_EQ(first, (std::vector<std::string>{"bikeloft://open?sku=1", "bikeloft://open?sku=3"}));
    service.Subscribe(&owner2, [&second](const std::string& aUrl) { second.push_back(aUrl); });
    service.Unsubscribe(&owner1); // not the listener any more: changes nothing
    service.Receive("bikeloft://open?sku=4");
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second, std::vector<std::string>{"bikeloft://open?sku=4"});
    service.Unsubscribe(&owner2);
    service.Receive("bikeloft://open?sku=5");
    EXPECT_EQ(second.size(), 1u);
    // With no listener left, link 5 is held again instead of being lost. The reset below drops it,
    // or it would reach the next listener, such as the app started by a later test.
    EXPECT_EQ(service.GetHeldCount(), 1u);
    service.Reset();
    AppLogger::SetThrowWarnings(true);
}

// The consumer app in process against the stand-in serving the demo tree,
// rested in the city.
class CampaignModeTest : public ServedContentFixture {
protected:
    void SetUp() override
    {
        ServedContentFixture::SetUp();
        // A fatal failure inside StartServedApp would leave only that function; the wrapper ends
        // the set-up here too, before stepping an app that did not start.
        ASSERT_NO_FATAL_FAILURE(StartServedApp());
        Step(3);
    }

    CampaignModeProxy& Campaign() { return *facade->Retrieve<CampaignModeProxy>(); }
    UserSettingsVO& Settings() { return *facade->Retrieve<UserProfileProxy>()->UserSettings; }
    std::string SelectedModel()
    {
        return facade->RetrieveMediator<Bikeloft::BikeSelectViewMediator>(Bikeloft::BikeSelectViewMediator::NAME)
            ->GetModelToSelect();
    }
    std::string SegmentName()
    {
        // Without a current segment the name is empty, so a comparison fails with a readable
        // message instead of reading through null.
        const auto segment = facade->Retrieve<ProductDataProxy>()->GetCurrentSegment();
        return segment ? segment->Name : "";
    }
    // The campaign welcomes shown since the last clear.
    int Welcomes()
    {
        const auto boxes = recorder->GetNotifications();
        // The record is read only from message box notes, and a box counts when its text names the
        // campaign's bike, so other boxes shown on the way don't disturb the count.
        return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [](const Mvc::Notification& aNote) {
            const auto box = aNote.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX
                                 ? aNote.GetBody().Record<MessageBoxParams>()
                                 : nullptr;
            return box && box->Body.find("Vintaro 700 Heritage") != std::string::npos;
        }));
    }
    // The campaign's notes since the last clear, by name.
    std::vector<std::string> CampaignNotes()
    {
        // The notes that make up the campaign's steps. The result keeps their recorded order and
        // any repeats, so comparing it with a list checks order and count at once.
        static const std::vector<std::string> watched = {
            ModelNotes::REQUEST_DOWLOAD_MODELS.GetName(), BikeloftNotes::REQUEST_CHANGE_SEGMENT.GetName(),
            BikeloftNotes::BIKE_FILTER_SELECT.GetName(), BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName(),
            BikeloftNotes::BIKE_FILTER_GOTO.GetName()};
        std::vector<std::string> names;
        for (const std::string& name : recorder->GetNames()) {
            if (std::find(watched.begin(), watched.end(), name) != watched.end()) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST_F(CampaignModeTest, ALinkDownloadsTheMissingShowroomThenOpensTheBikeAndAStoredOneOpensAtOnce)
{
    Settings().FirstStartup = false;
    // A precondition: if the showroom were stored already, the link would open the bike without
    // the download this part is about.
    ASSERT_FALSE(facade->Retrieve<SegmentAssetsProxy>()->IsSceneAvailable(Segments::VINTARO));
    recorder->Clear();
    DeepLinkService::Instance().Receive(LINK);
    // No frame was stepped, so receiving the link, finding its segment and requesting the download
    // all happen within the one call.
    EXPECT_EQ(Campaign().GetProgress(), DeepLinkProgress::SegementDownloadRequested);
    EXPECT_EQ(Campaign().GetSegment(), Segments::VINTARO);
    const auto requested = recorder->GetLines(ModelNotes::REQUEST_DOWLOAD_MODELS.GetName());
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_NE(requested[0].find(SegmentAssetsProxy::GetSceneBundleName(Segments::VINTARO)), std::string::npos);

    ASSERT_TRUE(StepUntil([this] { return Campaign().GetProgress() == DeepLinkProgress::Completed; }))
        << Bikeloft::DeepLinkProgressName(Campaign().GetProgress());
    EXPECT_EQ(Current(), "BikeSelect:default");
    EXPECT_EQ(SegmentName(), "Vintaro");
    EXPECT_EQ(SelectedModel(), "VN700");
    // The segment and its bike filter are set before the state change, so that bike select opens
    // on the right range; going to the bike itself comes last.
    EXPECT_EQ(CampaignNotes(),
              (std::vector<std::string>{"ModelNotes.RequestDownloadModels", "Bikeloft.RequestChangeSegment",
                                        "Bikeloft.BikeFilterSelect", "Bikeloft.RequestApplicationStateChange",
                                        "Bikeloft.BikeFilterGoto"}));

    // Stored now, and the bike selection is open: no download and no state request.
    ASSERT_TRUE(facade->Retrieve<SegmentAssetsProxy>()->IsSceneAvailable(Segments::VINTARO));
    recorder->Clear();
    DeepLinkService::Instance().Receive(LINK);
    // Completed is also what the first link left behind, so this line alone proves little. The
    // list of notes below shows that the second link was handled.
    EXPECT_EQ(Campaign().GetProgress(), DeepLinkProgress::Completed);
    EXPECT_EQ(CampaignNotes(), (std::vector<std::string>{"Bikeloft.RequestChangeSegment", "Bikeloft.BikeFilterSelect",
                                                         "Bikeloft.BikeFilterGoto"}));
    EXPECT_FALSE(recorder->Has(MessageBoxNotes::SHOW_MESSAGE_BOX)) << "no campaign welcome after a first start";
}

// What a returning user's stored configurations still need, before and
// after the campaign stored the Vintaro showroom.
TEST_F(CampaignModeTest, TheDownloadNeedCountsAModelOnceAndOnlySegmentsWhoseSceneIsMissing)
{
    auto* onboarding =
        facade->RetrieveMediator<Bikeloft::OnboardingViewMediator>(Bikeloft::OnboardingViewMediator::NAME);
    const std::string scene = SegmentAssetsProxy::GetSceneBundleName(Segments::VINTARO);
    auto lists = [&scene](const auto& aInfo) {
        return std::find(aInfo.AssetBundles.begin(), aInfo.AssetBundles.end(), scene) != aInfo.AssetBundles.end();
    };
    const auto once = onboarding->GetDownloadModelInfo({"VN700"});
    // A repeated code and a code of no model must change neither the bundles nor the size, so both
    // results have to equal those of the single code.
    const auto twice = onboarding->GetDownloadModelInfo({"VN700", "VN700", "NOSUCH"});
    EXPECT_EQ(once.AssetBundles, twice.AssetBundles);
    EXPECT_EQ(once.DownloadSize, twice.DownloadSize);
    EXPECT_GT(once.DownloadSize, 0);
    EXPECT_TRUE(lists(once));
    EXPECT_TRUE(onboarding->GetDownloadModelInfo({}).AssetBundles.empty());

    Settings().FirstStartup = false;
    DeepLinkService::Instance().Receive(LINK);
    ASSERT_TRUE(StepUntil([this] { return Campaign().GetProgress() == DeepLinkProgress::Completed; }));
    // Makes the proxy forget what it has cached, so the need is worked out from what is stored
    // after the download.
    facade->Retrieve<SegmentAssetsProxy>()->ResetAssetCache();
    const auto stored = onboarding->GetDownloadModelInfo({"VN700"});
    EXPECT_EQ(stored.DownloadSize, 0);
    EXPECT_FALSE(lists(stored));
    // Whether the campaign stored the bike as well as the showroom is looked up and not assumed:
    // the list must be empty exactly when the bike is there too.
    const bool bikeStored = facade->Retrieve<SegmentAssetsProxy>()->IsBikeAvailable(Segments::VINTARO, "VN700");
    EXPECT_EQ(stored.AssetBundles.empty(), bikeStored) << "a missing bike is listed though its size is not counted";
}

TEST_F(CampaignModeTest, ALinkOfNoBikeOfTheRangeChangesNothing)
{
    Settings().FirstStartup = false;
    // All three links pass the service's check and fail later. NOPE is no model; with ref in
    // front, the whole query is taken for the SKU, so even VN700 is not found; the last link has
    // no SKU at all.
    for (const char* url :
         {"bikeloft://open?sku=2024-NOPE-RED", "bikeloft://open?ref=mail&sku=2024-VN700-RED", "bikeloft://open"}) {
        recorder->Clear();
        DeepLinkService::Instance().Receive(url);
        // Gives a late reaction some frames to show itself. The cases share one app, so any
        // progress made by one link would also fail those after it.
        Step(3);
        EXPECT_EQ(Campaign().GetProgress(), DeepLinkProgress::None) << url;
        EXPECT_TRUE(CampaignNotes().empty()) << url;
        EXPECT_EQ(Current(), "Home:CityOverview") << url;
    }
}

TEST_F(CampaignModeTest, OnAFirstStartTheLinkWaitsThroughTheOnboardingAndTheBikeSelectionWelcomesOnce)
{
    ASSERT_TRUE(Settings().FirstStartup);
    DeepLinkService::Instance().Receive(LINK);
    // On a first start the same link stops one stage earlier than otherwise: it is received, but
    // no download is requested until the onboarding ends.
    EXPECT_EQ(Campaign().GetProgress(), DeepLinkProgress::LinkReceived);
    EXPECT_TRUE(Campaign().GetShowNotification());
    recorder->Clear();
    Step(3);
    EXPECT_TRUE(CampaignNotes().empty());

    auto* onboarding =
        facade->RetrieveMediator<Bikeloft::OnboardingViewMediator>(Bikeloft::OnboardingViewMediator::NAME);
    onboarding->OnClickHandler("skip");
    // Skipping already ends the first start, yet the link goes on waiting. It is the continue
    // click below that lets the campaign run.
    EXPECT_FALSE(Settings().FirstStartup);
    EXPECT_TRUE(recorder->Has(Bikeloft::ViewNotes::SHOW_NEW_USER_WELCOME_MESSAGE));
    EXPECT_EQ(Campaign().GetProgress(), DeepLinkProgress::LinkReceived) << "skip ends no campaign wait";
    onboarding->OnClickHandler("continue");
    ASSERT_TRUE(StepUntil([this] { return Campaign().GetProgress() == DeepLinkProgress::Completed; }))
        << Bikeloft::DeepLinkProgressName(Campaign().GetProgress());
    EXPECT_EQ(Current(), "BikeSelect:default");
    EXPECT_FALSE(Campaign().GetShowNotification());
    // The recorder was last cleared before the skip, so this counts the welcomes of the whole way
    // through onboarding, download and entering.
    EXPECT_EQ(Welcomes(), 1);

    // Leaving and entering again: the campaign is over, no second welcome.
    recorder->Clear();
    Request("Home", "CityOverview");
    Step(2);
    Request("BikeSelect");
    Step(2);
    EXPECT_EQ(Welcomes(), 0);
}

TEST_F(CampaignModeTest, EnteringTheBikeSelectionOfAnotherSegmentEndsTheCampaignBeforeTheDownloadCompletes)
{
    Settings().FirstStartup = false;
    DeepLinkService::Instance().Receive(LINK);
    ASSERT_EQ(Campaign().GetProgress(), DeepLinkProgress::SegementDownloadRequested);
    // The user goes elsewhere while the download is still running. The progress is checked right
    // after the request for bike select, so entering with another segment must end the campaign
    // without waiting for a frame.
    facade->SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, Segments::STREETAX);
    Request("BikeSelect");
    EXPECT_EQ(Campaign().GetProgress(), DeepLinkProgress::Completed);
    recorder->Clear();
    // The checks below are about things that must not happen. Without waiting for the download's
    // result they would pass simply because nothing had arrived yet.
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT); }));
    Step(3);
    // The finished download takes nobody to the campaign's bike. The showroom
    // of SX is not stored, so the world map sends the user back to the city.
    const auto requests = recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
    // State requests are allowed here, since the app returns to the city by itself; none of them
    // may name bike select.
    for (const std::string& request : requests) {
        EXPECT_EQ(request.find("BikeSelect"), std::string::npos) << request;
    }
    EXPECT_FALSE(recorder->Has(BikeloftNotes::BIKE_FILTER_SELECT));
    EXPECT_FALSE(recorder->Has(BikeloftNotes::BIKE_FILTER_GOTO));
    EXPECT_FALSE(recorder->Has(ModelNotes::REQUEST_DOWLOAD_MODELS));
    EXPECT_EQ(Current(), "Home:default");
}

} // namespace
