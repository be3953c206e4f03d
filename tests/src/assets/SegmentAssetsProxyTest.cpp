/*
 * Checks how SegmentAssetsProxy turns models, bundle mapping, manifest and stored bundles into
 * bike groups, download sizes, update requests and segment images. SetUp enters the models in
 * ProductDataProxy, collects their bundles in _mapping and hands that to AssetMappingProxy as feed
 * text. The proxy keeps its computed status, so a test that changes the stored bundles with
 * Download calls ResetAssetCache before it reads the figures again. Images work only after the
 * loaded bundles are passed to ImageAssetBundles.
 */
#include "AssetStoreFixture.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/assets/commands/UpdateAssetsCommand.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/shared/widgets/SegmentImageAccess.h"
#include "src/utilities/formatting/FormatUtil.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace AssetTest {
namespace {

// Circuita: "Alpha" (beta and alpha bundles) and "Alpha S" (alpha) share a
// group; "Beta Classic" (beta) is out of stock. Longhaul: "Tourer" (alpha) and
// the out-of-stock "Tourer Old" (beta). Vintaro has no models; Dunerig is inactive.
class SegmentAssetsProxyTest : public AssetStoreFixture {
protected:
    void SetUp() override
    {
        AssetStoreFixture::SetUp();
        _segments = _facade->Retrieve<SegmentAssetsProxy>();
        ASSERT_TRUE(_segments);
        auto* productData = _facade->Retrieve<ProductDataProxy>();
        ASSERT_TRUE(productData);
        // Beta stands before alpha on purpose: the group takes over the first model's list, and
        // the later checks expect this order.
        AddModel(productData, Segments::CIRCUITA, "M1", "Alpha", false, {"bikes/beta", "bikes/alpha"});
        AddModel(productData, Segments::CIRCUITA, "M2", "Alpha S", false, {"bikes/alpha"});
        AddModel(productData, Segments::CIRCUITA, "M3", "Beta Classic", true, {"bikes/beta"});
        // Without bundles this model gets no mapping entry. It joins no group, and asking for its
        // bundle names gives no value.
        AddModel(productData, Segments::CIRCUITA, "M9", "Unmapped", false, {});
        AddModel(productData, Segments::LONGHAUL, "L1", "Tourer", false, {"bikes/alpha"});
        AddModel(productData, Segments::LONGHAUL, "L2", "Tourer Old", true, {"bikes/beta"});
        AddModel(productData, Segments::DUNERIG, "D1", "Digger", false, {"bikes/alpha"});
        // Dunerig has a model with a mapped bundle, so only this flag can keep it out of the
        // status list.
        productData->GetSegmentByEnum(Segments::DUNERIG)->IsActive = false;
        // The title differs from the prefix in the bundle names, which shows that the segment name
        // is taken from the title.
        productData->GetSegmentByEnum(Segments::CIRCUITA)->Title = "Circuit";
        auto* mapping = _facade->Retrieve<AssetMappingProxy>();
        ASSERT_TRUE(mapping);
        // dump() takes the text as it stands now, so each AddModel call has to come before this
        // line; entries added later would not reach the proxy.
        mapping->OnDataLoaded("", FeedTypes::BIKEMAPPING, _mapping.dump());
    }

    // Adds a model to the in-stock or out-of-stock list of its segment and, if it has bundles, a
    // mapping entry for the same code. Both sides use the year 2025 so that model and entry match.
    void AddModel(ProductDataProxy* aProductData, Segments aSegment, const std::string& aCode, const std::string& aName,
                  bool aOutOfStock, std::vector<std::string> aBundles)
    {
        auto model = std::make_shared<ModelVO>();
        model->Code = aCode;
        model->ModelDetails = std::make_shared<ModelDetailsVO>();
        model->ModelDetails->ProductName = aName;
        model->ModelDetails->ProductModelYear = 2025;
        auto segment = aProductData->GetSegmentByEnum(aSegment);
        (aOutOfStock ? segment->OutOfStockModels : segment->Models).push_back(model);
        if (!aBundles.empty()) {
            _mapping.push_back({{"modelCode", aCode}, {"modelYears", {2025}}, {"assetBundles", aBundles}});
        }
    }

    // Reads the manifest size as an int, which is enough for the ordinary test bundles; the test
    // with huge sizes compares against its own 64-bit constant instead.
    int Size(const std::string& aBundleName) const { return Entry(aBundleName)["size"].get<int>(); }

    SegmentAssetsProxy* _segments = nullptr;
    // Starts as an array so that it would dump as an empty list, not as null, if no model had
    // bundles.
    nlohmann::json _mapping = nlohmann::json::array();
};

TEST_F(SegmentAssetsProxyTest, ModelsWithOverlappingBundlesFormOneGroupAndOutOfStockModelsTheirOwn)
{
    const auto& mapping = _segments->GetSegmentAssetBikeMapping();
    const auto& circuita = mapping.at(Segments::CIRCUITA);
    // M1 {beta, alpha} and M2 {alpha} overlap in alpha and become one group. M3 is out of stock
    // and stays alone, and M9 has no bundles, which leaves two groups.
    ASSERT_EQ(circuita.size(), 2u);
    EXPECT_EQ(circuita[0]->Name, "Alpha / Alpha S");
    EXPECT_THAT(circuita[0]->ModelCodes, ElementsAre("M1", "M2"));
    EXPECT_THAT(circuita[0]->AssetBundles, ElementsAre("bikes/beta", "bikes/alpha")) << "the first model's list";
    EXPECT_FALSE(circuita[0]->OutOfStock);
    EXPECT_EQ(circuita[1]->Name, "Beta Classic");
    EXPECT_TRUE(circuita[1]->OutOfStock) << "though it shares a bundle with the in-stock group";
    // Tourer and Digger use this bundle as well, but the answer names only the Circuita group.
    EXPECT_EQ(_segments->GetModelNamesOfAssetBundle("bikes/alpha"), "Alpha / Alpha S");
    EXPECT_EQ(_segments->GetModelNamesOfAssetBundle(""), "");
    EXPECT_EQ(_segments->GetSegmentNameOfAssetBundle("circuita/scene"), "Circuit");
    EXPECT_EQ(_segments->GetSegmentNameOfAssetBundle("nowhere/scene"), "");
}

TEST_F(SegmentAssetsProxyTest, StatusCountsWhatEachGroupAndSegmentStillNeeds)
{
    EXPECT_TRUE(_segments->GetSegmentsStatus().empty()) << "nothing is known before the manifests";
    ASSERT_TRUE(LoadManifests());
    EXPECT_TRUE(_segments->GetSegmentsStatus().empty()) << "kept until the cache is reset";
    Download({"bikes/alpha"});
    // The call before the download left an empty status list in the cache, so without this reset
    // the checks below would still see it.
    _segments->ResetAssetCache();

    const auto& statuses = _segments->GetSegmentsStatus();
    std::vector<Segments> listed;
    for (const auto& status : statuses) {
        listed.push_back(status->Segment);
    }
    EXPECT_THAT(listed, ElementsAre(Segments::CIRCUITA, Segments::LONGHAUL)) << "only active segments with models";

    const auto circuita = _segments->GetSingleSegmentStatus(Segments::CIRCUITA);
    ASSERT_TRUE(circuita);
    ASSERT_EQ(circuita->SegmentBikes.size(), 2u);
    const auto& group = *circuita->SegmentBikes[0];
    EXPECT_FALSE(group.Downloaded) << "its beta bundle is missing, though its last bundle is stored";
    EXPECT_EQ(group.Size, Size("bikes/beta")) << "what is left to fetch of all its bundles";
    EXPECT_EQ(_segments->GetStoredSizeOfBikes(group), Size("bikes/alpha")) << "what deleting it frees";
    EXPECT_EQ(_segments->GetStoredSceneSize(Segments::CIRCUITA), 0) << "the showroom is not stored yet";
    EXPECT_EQ(circuita->SegmentBikes[1]->Size, Size("bikes/beta"));
    // Beta's size is counted once, for the Alpha group, although Beta Classic needs the same
    // bundle.
    EXPECT_EQ(circuita->NotDownloadedSize, Size("bikes/beta")) << "out-of-stock groups not counted";
    EXPECT_EQ(circuita->DownloadedSize, Size("bikes/alpha"));
    EXPECT_EQ(circuita->Status, SEGMENT_ASSETS_STATUS::PARTIALLY_DOWNLOADED);
    EXPECT_EQ(circuita->ShortName, "cr");
    // M2 itself maps only to alpha, which is stored. It is still unavailable, because its group
    // also needs beta.
    EXPECT_FALSE(_segments->IsBikeAvailable(Segments::CIRCUITA, "M2"));
    EXPECT_EQ(_segments->GetBikeStatusOfSegment(Segments::CIRCUITA, true).size(), 2u);

    const auto longhaul = _segments->GetSingleSegmentStatus(Segments::LONGHAUL);
    EXPECT_EQ(longhaul->Status, SEGMENT_ASSETS_STATUS::FULLY_DOWNLOADED) << "only an out-of-stock bike is missing";
    EXPECT_TRUE(_segments->IsBikeAvailable(Segments::LONGHAUL, "L1"));

    // Circuita's scene is listed and missing; Longhaul's is not listed at all.
    EXPECT_FALSE(_segments->IsSceneAvailable(Segments::CIRCUITA));
    EXPECT_TRUE(_segments->IsSceneAvailable(Segments::LONGHAUL));
    EXPECT_THAT(_segments->GetRequiredBundlesOfSegment(Segments::CIRCUITA, true),
                ElementsAre("circuita/scene", "circuita/assets"));
    const int scene = Size("circuita/scene") + Size("circuita/assets");
    EXPECT_EQ(circuita->DependencySize, scene) << "the bikes' shared dependency is stored";
    // The total ignores what is stored and adds the shared bundle twice, while DependencySize
    // above leaves it out.
    EXPECT_EQ(circuita->TotalDependencySize, scene + Size("shared/common") * 2);
    // M2 gets the bundles of its whole group in M1's order, behind the two scene bundles.
    EXPECT_THAT(_segments->GetAssetBundleNamesOfModel(Segments::CIRCUITA, "M2", true).value(),
                ElementsAre("circuita/scene", "circuita/assets", "bikes/beta", "bikes/alpha"));
    EXPECT_FALSE(_segments->GetAssetBundleNamesOfModel(Segments::CIRCUITA, "M9", true));
    // Scene bundles plus beta; alpha is already stored and adds nothing.
    EXPECT_EQ(_segments->GetDownloadSizeOfModel(Segments::CIRCUITA, "M2"), scene + Size("bikes/beta"));

    Download({"bikes/beta"});
    _segments->ResetAssetCache();
    // The status is fetched again after the reset, as the earlier object still describes the state
    // without beta.
    const auto complete = _segments->GetSingleSegmentStatus(Segments::CIRCUITA);
    EXPECT_TRUE(complete->SegmentBikes[0]->Downloaded);
    EXPECT_EQ(complete->SegmentBikes[0]->Size, 0);
    EXPECT_EQ(_segments->GetStoredSizeOfBikes(*complete->SegmentBikes[0]), Size("bikes/alpha") + Size("bikes/beta"))
        << "a stored group frees its whole size, though nothing is left to fetch";
    // The scene bundles are still missing here, so the status speaks for the bikes alone.
    EXPECT_EQ(complete->Status, SEGMENT_ASSETS_STATUS::FULLY_DOWNLOADED);
    EXPECT_EQ(_segments->GetDownloadSizeOfModel(Segments::CIRCUITA, "M2"), scene);

    Download({"circuita/scene", "circuita/assets"});
    _segments->ResetAssetCache();
    EXPECT_EQ(_segments->GetStoredSceneSize(Segments::CIRCUITA), scene) << "its own bundles, not the shared one";
}

TEST_F(SegmentAssetsProxyTest, SizesPastTwoGibibytesAddUpAndRead)
{
    // Two bundles of 1.5 GiB each: a group of 3 GiB, past what 32 bits hold.
    constexpr std::int64_t half = 3LL * 1024 * 1024 * 1024 / 2;
    // The sizes are changed before LoadManifests so that the loaded manifest carries them. One
    // bundle is 1,610,612,736 bytes and fits a signed 32-bit integer; the sum of 3,221,225,472
    // does not, since the limit is 2,147,483,647. Only adding up in 64 bits gives the right
    // result.
    EditManifest([half](nlohmann::json& aManifest) {
        for (auto& asset : aManifest["assets"]) {
            if (asset["bundleName"] == "bikes/alpha" || asset["bundleName"] == "bikes/beta") {
                asset["size"] = half;
            }
        }
    });
    ASSERT_TRUE(LoadManifests());
    _segments->ResetAssetCache();
    const auto circuita = _segments->GetSingleSegmentStatus(Segments::CIRCUITA);
    ASSERT_TRUE(circuita);
    ASSERT_FALSE(circuita->SegmentBikes.empty());
    EXPECT_EQ(circuita->SegmentBikes[0]->Size, 2 * half);
    EXPECT_EQ(circuita->NotDownloadedSize, 2 * half);
    // 3,221,225,472 / 1024³ is exactly 3, so the text counts in steps of 1024 though it says GB.
    EXPECT_EQ(FormatUtil::BytesToString(static_cast<double>(circuita->NotDownloadedSize)), "3 GB");
    // A lower bound, because the scene bundles add to the size of the bikes.
    EXPECT_GE(_segments->GetDownloadSizeOfModel(Segments::CIRCUITA, "M1"), 2 * half) << "no wrap to a negative count";
}

TEST_F(SegmentAssetsProxyTest, UpdateAssetsRequestsEveryMissingBundleOnceAndThenNothing)
{
    ASSERT_TRUE(LoadManifests());
    // One command class answers all three notes. The forced update below is expected to pass
    // through MANIFEST_RELOADED, so that note is registered too.
    for (const auto& name : {ModelNotes::REQUEST_UPDATE_ASSETS, ModelNotes::REQUEST_FORCE_UPDATE_ASSETS,
                             AssetManagerNotes::MANIFEST_RELOADED}) {
        _facade->RegisterCommand<UpdateAssetsCommand>(name);
    }
    Download({"bikes/alpha"});

    // Created after the download of alpha, so the notes of that download do not enter the counts.
    NotificationRecorder recorder(*_facade);
    _facade->SendNotification(ModelNotes::REQUEST_UPDATE_ASSETS);
    ASSERT_TRUE(StepUntil([&] { return recorder.Has(ModelNotes::MODEL_ASSETS_UPDATED); })) << recorder.Dump();
    // Alpha is listed although it is already stored: the request names the group's full list. Beta
    // appears once, even though out-of-stock models use it too.
    EXPECT_THAT(recorder.GetLines(ModelNotes::REQUEST_DOWLOAD_MODELS_UPDATE),
                ElementsAre(std::string(ModelNotes::REQUEST_DOWLOAD_MODELS_UPDATE) +
                            "|[circuita/scene,circuita/assets,bikes/beta,bikes/alpha]"));
    EXPECT_EQ(recorder.Count(ModelNotes::UPDATED_MODELS_RESULT), 1);
    // shared/common was not named in the request; it is stored as a dependency of the bikes.
    for (const char* bundle : {"circuita/scene", "circuita/assets", "bikes/beta", "bikes/alpha", "shared/common"}) {
        EXPECT_TRUE(IsStored(bundle)) << bundle;
    }

    // The first run left a REQUEST_DOWLOAD_MODELS_UPDATE in the recorder, which would make the
    // check for its absence fail.
    recorder.Clear();
    _facade->SendNotification(ModelNotes::REQUEST_FORCE_UPDATE_ASSETS);
    // The finish note comes even when there is nothing to fetch, so it can mark the end of the
    // forced run.
    ASSERT_TRUE(StepUntil([&] { return recorder.Has(AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED); }));
    EXPECT_THAT(recorder.GetNames(), testing::Contains(std::string(AssetManagerNotes::MANIFEST_RELOADED)));
    EXPECT_FALSE(recorder.Has(ModelNotes::REQUEST_DOWLOAD_MODELS_UPDATE));
    EXPECT_FALSE(recorder.Has(AssetManagerNotes::DOWNLOAD_STARTED));
}

TEST_F(SegmentAssetsProxyTest, ImagesComeFromTheSegmentsImageBundles)
{
    ASSERT_TRUE(LoadManifests());
    Download({"circuita/assets"});
    NotificationRecorder recorder(*_facade);
    // The request covers the bundles of type "images", and its result carries the loaded bundles
    // that the proxy needs.
    SendAndWait(MakeRequest(RequestType::ASSETBUNDLE_AND_LOAD, _manager->GetAssetBundleNamesOfType("images")),
                recorder);
    const auto images = LastResult(recorder);
    ASSERT_TRUE(images);
    // Hands the loaded bundles to the proxy; the lookups below find their pictures in them.
    _segments->ImageAssetBundles(images->AssetBundles);

    const auto sprite = SpriteLoaderUtility::LoadSegmentSprite("BikeImage_Alpha", Segments::CIRCUITA, false);
    ASSERT_TRUE(sprite);
    // The same picture in lower case: names are matched without regard to case.
    const auto again = _segments->GetImageAsset("bikeimage_alpha", Segments::CIRCUITA, false);
    ASSERT_TRUE(again);
    EXPECT_NE(sprite, again) << "every caller gets a copy";
    // The copies are separate sprites but share one texture.
    EXPECT_EQ(sprite->GetTexture(), again->GetTexture());
    EXPECT_TRUE(SpriteLoaderUtility::LoadSegmentTexture("bikeimage_alpha", Segments::CIRCUITA));
    // The shared widgets, built before the asset layer, reach the same proxy.
    SegmentImageAccess* access = SegmentImageAccess::Find();
    // Both sides are compared as SegmentImageAccess pointers, since a base part may have another
    // address than the whole object.
    ASSERT_EQ(access, static_cast<SegmentImageAccess*>(_segments));
    const auto shared = access->GetImageAsset("BikeImage_Alpha", Segments::CIRCUITA, false);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->GetTexture(), sprite->GetTexture());

    EXPECT_FALSE(_segments->GetImageAsset("missing", Segments::CIRCUITA, false));
    // Only the last argument differs from the call above: with true a missing name gives the
    // fallback, with false it gives null.
    EXPECT_TRUE(_segments->GetImageAsset("missing", Segments::CIRCUITA, true)) << "the built-in fallback picture";
    EXPECT_FALSE(_segments->GetImageAsset("bikeimage_alpha", Segments::LONGHAUL, false)) << "another segment's images";
    EXPECT_FALSE(_segments->GetTextureAsset("bikeimage_alpha", Segments::LONGHAUL));
}

} // namespace
} // namespace AssetTest
