/*
 * Checks the course of a load by the notifications it sends and by the state it leaves behind.
 * CatalogueLines filters the recorder down to the catalogue's own announcements, and ExpectedLines
 * gives the sequence they must have, with or without the static feeds. The tests compare a first
 * load, a reload of the segments feed through LoadProductData and a reload of everything through
 * LoadFeedData. The others break or remove one input and check whether the catalogue still
 * completes and what remains in it.
 */
#include "tests/src/catalogue/loading/CatalogueFixture.h"

#include <algorithm>

using namespace CatalogueLoadingTest;

namespace {

class LoadingTest : public CatalogueFixture {
protected:
    // The catalogue's own announcements and the loader's end, in send order.
    std::vector<std::string> CatalogueLines() const
    {
        std::vector<std::string> lines;
        for (const auto& line : _recorder->GetLines()) {
            for (std::string_view name : std::initializer_list<std::string_view>{
                     CoreNotes::CAMERA_DATA_LOADED, CoreNotes::ADDITIONAL_DATA_LOADED, CoreNotes::PRODUCT_DATA_LOADED,
                     CoreNotes::PRODUCT_DATA_COMPLETE, CoreNotes::LOADING_FINISH}) {
                // A recorded line is the notification's name, a bar and its body. rfind with
                // position 0 is a prefix test, and the bar in the prefix keeps a name from
                // matching a longer one that begins the same way.
                if (line.rfind(std::string(name) + "|", 0) == 0) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }

    static std::vector<std::string> ExpectedLines(bool aWithStaticFeeds)
    {
        std::vector<std::string> lines;
        // The camera data belongs to the static feeds, so its announcement appears only when those
        // are read. The rest of the sequence is the same for each successful load.
        if (aWithStaticFeeds) {
            lines.push_back("CoreNotes.CameraDataLoaded|");
        }
        for (const char* line : {"CoreNotes.AdditionalDataLoaded|6", "CoreNotes.AdditionalDataLoaded|4",
                                 "CoreNotes.AdditionalDataLoaded|5", "CoreNotes.ProductDataLoaded|",
                                 "CoreNotes.ProductDataComplete|", "CoreNotes.LoadingFinish|CachingLoaderProxy"}) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(LoadingTest, TheFirstLoadReadsEveryFeedAndCompletesOnce)
{
    Start();

    EXPECT_EQ(CatalogueLines(), ExpectedLines(true)) << _recorder->Dump();
    EXPECT_TRUE(Catalogue().IsComplete());
    EXPECT_TRUE(Catalogue().isProductDataComplete);
    EXPECT_EQ(Catalogue().GetParts().size(), 8u);
    EXPECT_EQ(Catalogue().GetAccessorySummaries().size(), 8u);
    EXPECT_EQ(Mapping().GetAssetMaps().size(), 4u);
    EXPECT_EQ(Mapping().GetAssetAudioMaps().size(), 1u);
    // The superseded ID is written in capitals here while the result is the lower-case ID of the
    // part that replaces it.
    EXPECT_EQ(Mapping().GetSupersededMapOfPart("MIR-OLD"), "mir");
    EXPECT_EQ(CameraData().GetCameraData().size(), 10u);
    EXPECT_EQ(Catalogue().KeyFeatureMapping.size(), 2u);
    // The loader was left on the last segment it read.
    EXPECT_EQ(_facade->Retrieve<CachingLoaderProxy>()->GetCurrentSegmentFolder(), "dunerig");
}

TEST_F(LoadingTest, ALanguageChangeReadsOnlyTheSegmentsFeedAgainAndCompletesAgain)
{
    Start();
    // Holding the old model keeps its address in use, so the inequality below really proves that a
    // new object was built.
    const auto before = Model("VN1");
    const auto mapsBefore = Mapping().GetAssetMaps();
    // Drops the lines of the first load; otherwise the comparison below would see both sequences.
    _recorder->Clear();

    Segments["Segment"][0]["Models"][0]["ProductName"] = "Modell VN1";
    WriteContent();
    Catalogue().LoadProductData(true);

    EXPECT_EQ(CatalogueLines(), ExpectedLines(false)) << _recorder->Dump();
    const auto after = Model("VN1");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "new records";
    EXPECT_EQ(after->ModelDetails->ProductName, "Modell VN1");
    EXPECT_EQ(Mapping().GetAssetMaps(), mapsBefore) << "the static feeds are not read again";
    EXPECT_EQ(after->FilterIndex, 2) << "the filters of the first load apply to the new models";
    EXPECT_EQ(after->KeyFeatures[1]->CameraPresetID, "kf_bags");
    EXPECT_TRUE(Catalogue().IsComplete());

    // Without the override the segments feed is not read a third time.
    _recorder->Clear();
    // With false and the data already loaded, nothing is read, so no second completion may be
    // announced.
    Catalogue().LoadProductData(false);
    EXPECT_FALSE(_recorder->Has(CoreNotes::PRODUCT_DATA_COMPLETE));
}

TEST_F(LoadingTest, APublicationChangeReadsEveryFeedAgainAndCompletesAgain)
{
    Start();
    _recorder->Clear();

    // Changes two static feeds, which a reload of the segments feed alone would not pick up.
    BikeMapping[0]["assetBundles"] = {"b/VN1-v2"};
    Filters["types"][0]["button_index"] = 7;
    WriteContent();
    Catalogue().LoadFeedData();

    EXPECT_EQ(CatalogueLines(), ExpectedLines(true)) << _recorder->Dump();
    // Four again and not eight: the new mappings replace the old ones instead of being added to
    // them. The camera count of ten below shows the same for the camera data.
    EXPECT_EQ(Mapping().GetAssetMaps().size(), 4u) << "a re-read replaces the mapping";
    EXPECT_EQ(Mapping().GetAssetMapOfBike("VN1", 2024)->AssetBundles, std::vector<std::string>{"b/VN1-v2"});
    EXPECT_EQ(Model("VN1")->FilterIndex, 7);
    EXPECT_EQ(CameraData().GetCameraData().size(), 10u);
}

TEST_F(LoadingTest, FailedStaticFeedsStillLeadToTheCompleteCatalogue)
{
    // Five feeds are made to fail at once. None of them is needed for completion; a model merely
    // loses what the feed would have given it, such as its filter index, which then reads -1.
    Filters = nullptr;
    KeyFeatures = nullptr;
    CameraFeed = nullptr;
    AudioMapping = nullptr;
    Superseded = nullptr;
    Start();

    EXPECT_EQ(_recorder->Count(CoreNotes::PRODUCT_DATA_COMPLETE), 1) << _recorder->Dump();
    EXPECT_TRUE(_log.WarnedAbout("ProductDataProxy::onDataLoadingFailed -> FILTERS"));
    EXPECT_TRUE(_log.WarnedAbout("ProductDataProxy::onDataLoadingFailed -> SUPERSEDED"));
    EXPECT_EQ(Model("VN1")->FilterIndex, -1);
    EXPECT_TRUE(Catalogue().KeyFeatureMapping.empty());
}

TEST_F(LoadingTest, WithoutTheBikeMappingNoModelStays)
{
    // A JSON text where a list is expected leaves no mappings, and a model without a mapping is
    // removed. The load still has to complete, only with no models in it.
    BikeMapping = "not a list";
    Start();

    EXPECT_EQ(_recorder->Count(CoreNotes::PRODUCT_DATA_COMPLETE), 1);
    EXPECT_TRUE(Catalogue().GetModels(true).empty());
    // Segments that had models stay; the parent stays too.
    EXPECT_NE(Catalogue().GetSegmentByName("Vintaro"), nullptr);
    EXPECT_NE(Catalogue().GetSegmentByName("Quadruns"), nullptr);
}

TEST_F(LoadingTest, ASegmentsFeedThatIsNoObjectCompletesWithoutModels)
{
    // Unlike the missing bike mapping, this leaves segments that never had a model entry. They are
    // dropped, and only the parent segment survives.
    Segments = json::array({"not", "an", "object"});
    Start();

    EXPECT_EQ(_recorder->Count(CoreNotes::PRODUCT_DATA_COMPLETE), 1);
    EXPECT_EQ(_recorder->Count(CoreNotes::ADDITIONAL_DATA_LOADED), 0);
    EXPECT_TRUE(Catalogue().GetModels(true).empty());
    // Only the parent is left of the segments.
    ASSERT_EQ(Catalogue().GetSegments().size(), 1u);
    EXPECT_EQ(Catalogue().GetSegments()[0]->Name, "Quadruns");
}

TEST_F(LoadingTest, WithoutTheMappingProxyTheCatalogueDoesNotComplete)
{
    // The proxies are registered by hand here so that the mapping proxy can be left out. The
    // recorder is created before the load starts, or it would miss the notifications.
    WriteContent();
    _facade = ApplicationFacade::GetInstance();
    _recorder = std::make_unique<NotificationRecorder>(*_facade);
    auto catalogue = std::make_shared<ProductDataProxy>();
    _facade->RegisterProxy(std::make_shared<CachingLoaderProxy>());
    _facade->RegisterProxy(catalogue);
    auto* loader = _facade->Retrieve<CachingLoaderProxy>();
    // No internet and a forced fallback make the loader use the local files that WriteContent has
    // just written.
    loader->SetHasInternet(false);
    loader->SetForceFallback(true);
    catalogue->LoadFeedData();

    // The product data itself is read and announced, but completion depends on the mapping proxy.
    // Without it the load ends in an error and the complete flag stays false.
    EXPECT_TRUE(_recorder->Has(CoreNotes::PRODUCT_DATA_LOADED));
    EXPECT_FALSE(_recorder->Has(CoreNotes::PRODUCT_DATA_COMPLETE));
    ASSERT_FALSE(_log.Errors.empty());
    EXPECT_EQ(_log.Errors[0], "Error loading data. The Application cannot start!");
    EXPECT_FALSE(catalogue->isProductDataComplete);
}

} // namespace
