/*
 * Checks what the asset manager keeps on disk and in its bundle cache after downloads, deletes,
 * bad bodies, refused manifests, reloads and cache clears. Tests that need a different manifest
 * edit the served copy before loading it, since the load fixes the sizes, hashes and paths that
 * later requests are held to. Most results are read from the list of store folders. Loading the
 * manifests already stores the manifest bundle, so "Linux_Linux" is what remains when nothing else
 * is stored.
 */
#include "AssetStoreFixture.h"

#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/shared/MessageBoxParams.h"

#include "platform/content/AssetBundle.h"
#include "platform/os/Files.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace AssetTest {
namespace {

class AssetStoreTest : public AssetStoreFixture {};

TEST_F(AssetStoreTest, DownloadedBundlesLandInTheStoreByFlattenedPathAndHash)
{
    ASSERT_TRUE(LoadManifests());
    EXPECT_TRUE(_manager->IsInitialized());
    EXPECT_EQ(_manager->GetAssetFileVersion(), "v1.0");
    EXPECT_TRUE(IsStored("Linux")) << "the manifest bundle is stored as it is fetched";

    NotificationRecorder recorder(*_facade);
    // Goes through the model notification and not through a request, so the download and the model
    // results are checked together.
    _facade->SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS, std::vector<std::string>{"bikes/alpha"});
    ASSERT_TRUE(StepUntil([&] { return recorder.Has(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT); }));
    // Lets notifications that follow the result arrive before they are counted below.
    StepFrames(2);

    const fs::path alpha = StoredFile("bikes/alpha");
    EXPECT_EQ(alpha.parent_path().filename(), "Linux_bikes_alpha");
    EXPECT_EQ(alpha.filename(), Entry("bikes/alpha")["hash"].get<std::string>());
    EXPECT_EQ(Os::ReadFile(alpha), Os::ReadFile(ServedFile("bikes/alpha")));
    EXPECT_TRUE(IsStored("shared/common")) << "its dependency comes with it";
    // The whole list is compared, so a leftover folder would fail too. Capitals sort before small
    // letters, which puts "Linux_Linux" first.
    EXPECT_THAT(StoredFolders(), ElementsAre("Linux_Linux", "Linux_bikes_alpha", "Linux_shared_common"));
    EXPECT_TRUE(_manager->IsAssetDownloaded("bikes/alpha"));
    EXPECT_FALSE(_manager->IsAssetDownloaded("bikes/beta"));
    // The size comes from the manifest, so it is known for beta although beta is not stored. An
    // unknown name gives -1.
    EXPECT_EQ(_manager->GetAssetFileSize("bikes/beta", true, true, false), Entry("bikes/beta")["size"].get<int>());
    EXPECT_EQ(_manager->GetAssetFileSize("nothing/here", true, true, false), -1);

    EXPECT_EQ(recorder.Count(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT), 1);
    EXPECT_EQ(recorder.Count(ModelNotes::MODEL_ASSETS_UPDATED), 1);
    EXPECT_EQ(recorder.Count(AssetManagerNotes::DOWNLOAD_STARTED), 1);
    EXPECT_FALSE(recorder.Has(AssetManagerNotes::ASSET_REQUEST_ERROR)) << recorder.Dump();

    // The stored files load; a second load of the same bundle is a cache hit.
    NotificationRecorder loads(*_facade);
    auto request = MakeRequest(RequestType::ASSETBUNDLE_AND_LOAD, {"bikes/alpha"});
    SendAndWait(request, loads);
    const auto result = LastResult(loads);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->GetBundle("bikes/alpha"));
    EXPECT_TRUE(result->GetBundle("bikes/alpha")->Contains("alpha/alpha.bytes"));
    EXPECT_TRUE(_manager->HasCachedBundleByName("shared/common"));
    // The look-up itself adds a reference, so another look-up of alpha placed before this line
    // would change the expected count.
    EXPECT_EQ(_manager->GetCachedBundleByName("bikes/alpha")->RefCount, 2) << "1 on load, 1 for this look-up";
}

// Each case breaks one condition. The first three change what the manifest says about an intact
// file, the other two change how the file is served.
TEST_F(AssetStoreTest, ABodyThatIsNotTheManifestsFileFailsAndNothingStays)
{
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        ContentStub::FailMode serve;
    };
    const std::string common = "shared/common";
    // Turns a change of one entry into a change of the manifest, applied to shared/common only.
    // The inner function is copied because the returned one outlives this call; the name can be
    // held by reference, as it lives until the test ends.
    auto edit = [&common](const std::function<void(nlohmann::json&)>& aEdit) {
        return [&common, aEdit](nlohmann::json& aManifest) {
            for (auto& asset : aManifest["assets"]) {
                if (asset["bundleName"] == common) {
                    aEdit(asset);
                }
            }
        };
    };
    // The labels describe the body as seen from the manifest. Listing 997 for a file of 1000 bytes
    // makes the body three too long, one more than the two bytes allowed.
    const Case cases[] = {
        {"size + 3", edit([](nlohmann::json& a) { a["size"] = a["size"].get<int>() - 3; }),
         ContentStub::FailMode::None},
        {"size - 3", edit([](nlohmann::json& a) { a["size"] = a["size"].get<int>() + 3; }),
         ContentStub::FailMode::None},
        {"wrong hash", edit([](nlohmann::json& a) { a["hash"] = std::string(64, 'a'); }), ContentStub::FailMode::None},
        {"cut short", [](nlohmann::json&) {}, ContentStub::FailMode::CloseEarly},
        {"not found", [](nlohmann::json&) {}, ContentStub::FailMode::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting over gives every case an empty store and an unedited manifest.
        TearDown();
        SetUp();
        EditManifest(c.change);
        // The manifests still load, because the edits touch only shared/common and not the
        // manifest bundle.
        ASSERT_TRUE(LoadManifests());
        const std::string path = "v1.2" + Entry(common)["filePath"].get<std::string>();
        // For the first three cases the mode is None, so the file is served normally and only the
        // manifest is at odds with it.
        _stub->FailPath(path, c.serve);

        NotificationRecorder recorder(*_facade);
        SendAndWait(MakeRequest(RequestType::DOWNLOAD_AND_LOAD, {common}), recorder);
        EXPECT_THAT(recorder.GetLines("Test.RequestComplete"), ElementsAre("Test.RequestComplete|"));
        EXPECT_THAT(recorder.GetLines(AssetManagerNotes::ASSET_REQUEST_ERROR),
                    ElementsAre(std::string(AssetManagerNotes::ASSET_REQUEST_ERROR) + "|DOWNLOAD_FAILED"));
        EXPECT_THAT(recorder.GetLines(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR),
                    ElementsAre(std::string(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR) + "|DOWNLOAD_ERROR"));
        EXPECT_EQ(recorder.Count(MessageBoxNotes::SHOW_MESSAGE_BOX), 1);
        // The exact list also rules out an empty folder left behind for the failed file.
        EXPECT_THAT(StoredFolders(), ElementsAre("Linux_Linux")) << "nothing of the failed file stays";
        EXPECT_FALSE(_manager->IsAssetDownloaded(common));
    }
}

// The other side of the limit tested above: two bytes off is accepted, three is not. The hash is
// left alone, so it still matches the body.
TEST_F(AssetStoreTest, ABodyTwoBytesOffTheManifestSizeIsStoredWhenItsHashMatches)
{
    EditManifest([](nlohmann::json& aManifest) {
        for (auto& asset : aManifest["assets"]) {
            if (asset["bundleName"] == "shared/common") {
                asset["size"] = asset["size"].get<int>() - 2;
            }
        }
    });
    ASSERT_TRUE(LoadManifests());
    Download({"shared/common"});
    EXPECT_TRUE(IsStored("shared/common"));
}

// A dependency goes only with the last stored bike that needs it. Alpha's delete leaves
// shared/common for beta, and beta's delete then takes it along.
TEST_F(AssetStoreTest, DeletingABikeKeepsTheDependencyAnotherStoredBikeNeeds)
{
    ASSERT_TRUE(LoadManifests());
    Download({"bikes/alpha", "bikes/beta"});
    ASSERT_TRUE(IsStored("bikes/alpha") && IsStored("bikes/beta") && IsStored("shared/common"));

    NotificationRecorder recorder(*_facade);
    _facade->SendNotification(ModelNotes::REQUEST_DELETE_MODELS, std::vector<std::string>{"bikes/alpha"});
    // A delete completes inside the send.
    EXPECT_EQ(recorder.Count(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT), 1);
    // The entry's folder has to go, not just the file in it.
    EXPECT_FALSE(fs::exists(StoredFile("bikes/alpha").parent_path()));
    EXPECT_TRUE(IsStored("shared/common"));
    EXPECT_TRUE(IsStored("bikes/beta"));

    _facade->SendNotification(ModelNotes::REQUEST_DELETE_MODELS, std::vector<std::string>{"bikes/beta"});
    EXPECT_THAT(StoredFolders(), ElementsAre("Linux_Linux"));
    EXPECT_FALSE(recorder.Has(AssetManagerNotes::ASSET_REQUEST_ERROR));
}

TEST_F(AssetStoreTest, AManifestWithAnUnsafePathIsRefused)
{
    // One entry with such a path is enough to refuse the manifest as a whole, which is why the
    // manager's list is empty below.
    EditManifest([](nlohmann::json& aManifest) { aManifest["assets"][1]["filePath"] = "/Linux/../x"; });
    NotificationRecorder recorder(*_facade);
    EXPECT_FALSE(LoadManifests());
    EXPECT_TRUE(recorder.Has(AssetManagerNotes::MANIFEST_LOADING_FAILED));
    EXPECT_TRUE(_log->Contains(Engine::LogType::Warning, "Asset Manifest file corrupt or missing"));
    EXPECT_TRUE(_manager->IsInitialized()) << "a failed load counts as done";
    EXPECT_TRUE(_manager->GetAssetFileManifest().empty());
    // Not even the manifest bundle is fetched once the file manifest has been refused.
    EXPECT_TRUE(StoredFolders().empty());

    // Requests then fail at once; only a reload tries again.
    recorder.Clear();
    // Sent without waiting: the error and the completion are expected inside the send.
    Send(MakeRequest(RequestType::DOWNLOAD, {"bikes/alpha"}));
    EXPECT_THAT(recorder.GetLines(AssetManagerNotes::ASSET_REQUEST_ERROR),
                ElementsAre(std::string(AssetManagerNotes::ASSET_REQUEST_ERROR) + "|MANIFEST_NOT_FOUND"));
    EXPECT_THAT(recorder.GetLines(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR),
                ElementsAre(std::string(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR) + "|NO_INTERNET"));
    EXPECT_EQ(recorder.Count("Test.RequestComplete"), 1);
    EXPECT_TRUE(StoredFolders().empty());
}

TEST_F(AssetStoreTest, AManifestBundleThatDoesNotMatchItsHashIsNotKept)
{
    // Relies on entry 0 being the manifest bundle. The hash is well-formed hex, so the file
    // manifest itself is accepted, and the load fails only when the fetched bundle is compared
    // with it. That is why the warning differs from the one for a refused manifest.
    EditManifest([](nlohmann::json& aManifest) { aManifest["assets"][0]["hash"] = std::string(64, 'b'); });
    EXPECT_FALSE(LoadManifests());
    EXPECT_TRUE(_log->Contains(Engine::LogType::Warning, "No AssetBundleManifest loaded!"));
    EXPECT_TRUE(StoredFolders().empty());
}

TEST_F(AssetStoreTest, TheFirstStoreAccessDeletesOtherStructureVersions)
{
    // Planted before the manifests load, because storing the manifest bundle is the first access
    // to the store.
    const fs::path old = _data / "assetbundles" / "v1.1" / "Linux_bikes_alpha";
    fs::create_directories(old);
    std::ofstream(old / "0abc") << "old bundle";
    ASSERT_TRUE(LoadManifests());
    EXPECT_FALSE(fs::exists(_data / "assetbundles" / "v1.1"));
    EXPECT_TRUE(fs::is_directory(StoreFolder()));
    EXPECT_TRUE(_log->Contains(Engine::LogType::Warning, "should be deleted"));
}

TEST_F(AssetStoreTest, TheStagingStoreIsAFolderOfItsOwn)
{
    // Has to be set before the load, which already writes to the store. The normal folder is then
    // never created.
    _manager->SetIsStaging(true);
    ASSERT_TRUE(LoadManifests());
    EXPECT_TRUE(fs::is_directory(_data / "assetbundles_staging" / "v1.2" / "Linux_Linux"));
    EXPECT_FALSE(fs::exists(_data / "assetbundles"));
}

TEST_F(AssetStoreTest, AReloadReleasesTheManifestBundleAndLoadsAgain)
{
    ASSERT_TRUE(LoadManifests());
    ASSERT_TRUE(_manager->HasCachedBundleByName("Linux"));
    NotificationRecorder recorder(*_facade);
    _manager->ReloadManifests();
    // Checked before any frame is stepped, so the reset and the release must happen inside
    // ReloadManifests.
    EXPECT_FALSE(_manager->IsInitialized());
    EXPECT_FALSE(_manager->HasCachedBundleByName("Linux")) << "released before the new load";
    // A reload announces MANIFEST_RELOADED and not MANIFEST_LOADED, so the LoadManifests helper
    // could not wait for it.
    ASSERT_TRUE(StepUntil([&] { return _manager->IsInitialized(); }));
    EXPECT_EQ(recorder.Count(AssetManagerNotes::MANIFEST_RELOADED), 1);
    EXPECT_FALSE(recorder.Has(AssetManagerNotes::MANIFEST_LOADED));
    EXPECT_TRUE(_manager->HasCachedBundleByName("Linux"));
}

TEST_F(AssetStoreTest, AClearWithoutForceReleasesNothing)
{
    ASSERT_TRUE(LoadManifests());
    Download({"bikes/alpha"});
    NotificationRecorder recorder(*_facade);
    SendAndWait(MakeRequest(RequestType::ASSETBUNDLE, {"bikes/alpha"}), recorder);
    // Asks for the dependencies as well but without force, and neither alpha nor shared/common
    // leaves the cache.
    _manager->ClearAssetBundleCache({"bikes/alpha"}, true, false);
    EXPECT_TRUE(_manager->HasCachedBundleByName("bikes/alpha"));
    EXPECT_TRUE(_manager->HasCachedBundleByName("shared/common"));

    // This look-up adds a reference of its own, so the forced clear has to release the bundle
    // while it is still counted as used. The Ref turns false once the bundle is unloaded, even
    // though the test still holds it.
    Engine::Ref<Engine::AssetBundle> bundle = _manager->GetCachedBundleByName("bikes/alpha")->Bundle;
    _manager->ClearAssetBundleCache({"bikes/alpha"}, false, true);
    EXPECT_FALSE(_manager->HasCachedBundleByName("bikes/alpha"));
    EXPECT_FALSE(bundle) << "a forced release unloads the bundle";
    EXPECT_TRUE(_manager->HasCachedBundleByName("shared/common")) << "dependencies only when asked";
}

} // namespace
} // namespace AssetTest
