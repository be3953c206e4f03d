/*
 * Sets up a core application with a temporary data folder and a local content server, and offers
 * the steps the asset tests are made of. Tests load the manifests, send requests as notifications
 * and then compare the store on disk with the served manifest. The waiting helpers step player
 * frames themselves while real time passes for the network. Expected paths and hashes are read
 * from the served manifest at each call, so they follow any edit a test has made.
 */
#include "AssetStoreFixture.h"

#include "tests/support/StepUntil.h"

#include "src/assets/AssetFileChecks.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"

#include "platform/content/AssetBundle.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/net/WebClient.h"
#include "platform/os/Files.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace AssetTest {

// The folders, platform and data path are set before the application behaviour is created, and the
// server address before any manifest is loaded. One test calls TearDown and SetUp again for each
// of its cases, so both must work repeatedly within a single test.
void AssetStoreFixture::SetUp()
{
    PlayerTest::SetUp();
    _log.emplace();
    AppLogger::Reset();
    // Drops a core left by an earlier test, so that the facade fetched below belongs to the new
    // behaviour.
    Mvc::Facade::RemoveCore(ApplicationFacade::KEY);

    // Process id and test name keep tests that run at the same time apart. Removing the folder
    // first clears what an earlier run with the same name may have left.
    _base = fs::temp_directory_path() / ("bikeloft-assets-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_base);
    _data = _base / "data";
    _served = _base / "served";
    fs::create_directories(_data);
    fs::create_directories(_served);
    fs::copy(ASSET_TEST_BUNDLES, _served / "v1.2", fs::copy_options::recursive);

    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    Engine::Application::SetPersistentDataPath(_data.string());
    ResourceLoader::SetContentRoot({});

    _stub = std::make_unique<ContentStub>(_served);
    ASSERT_TRUE(_stub->Start());

    _behaviour = Engine::GameObject::Create("Application")->AddComponent<StoreBehaviour>();
    // The new behaviour gets one frame to start up before the facade and the manager are looked
    // up.
    StepFrames(1);
    _facade = ApplicationFacade::GetInstance();
    ASSERT_TRUE(_facade);
    _manager = _facade->Retrieve<AssetManagerProxy>();
    ASSERT_TRUE(_manager);
    _manager->SetServerPath(_stub->BaseUrl());
}

// The web client is shut down before the server stops, so no transfer is left running against a
// server that goes away. The bundles are unloaded before their files are deleted.
void AssetStoreFixture::TearDown()
{
    Net::WebClient::Shutdown();
    // SetUp may have ended before the stub was made, for example when copying the bundles threw;
    // TearDown runs all the same.
    if (_stub) {
        _stub->Stop();
    }
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    PlayerTest::TearDown();
    Mvc::Facade::RemoveCore(ApplicationFacade::KEY);
    AppLogger::Reset();
    _log.reset();
    // With an error code a folder that cannot be removed does not throw.
    std::error_code ec;
    fs::remove_all(_base, ec);
}

nlohmann::json AssetStoreFixture::ServedManifest() const
{
    std::ifstream in(_served / "v1.2" / "assetfilesmanifest.json");
    return nlohmann::json::parse(in);
}

// Call it before LoadManifests, as the manager does not see later edits until it reloads.
void AssetStoreFixture::EditManifest(const std::function<void(nlohmann::json&)>& aChange)
{
    nlohmann::json manifest = ServedManifest();
    aChange(manifest);
    ASSERT_TRUE(Os::WriteFileAtomic(_served / "v1.2" / "assetfilesmanifest.json", manifest.dump(2)));
}

// An unknown bundle marks the test as failed and gives a null value; reading a string from that
// throws.
nlohmann::json AssetStoreFixture::Entry(const std::string& aBundleName) const
{
    const nlohmann::json manifest = ServedManifest();
    for (const auto& asset : manifest["assets"]) {
        if (asset["bundleName"] == aBundleName) {
            return asset;
        }
    }
    ADD_FAILURE() << "no manifest entry for " << aBundleName;
    return {};
}

fs::path AssetStoreFixture::ServedFile(const std::string& aBundleName) const
{
    // The manifest path starts with a slash. Joined as it is, it would replace the folder in front
    // of it, so relative_path removes the root first.
    return _served / "v1.2" / fs::path(Entry(aBundleName)["filePath"].get<std::string>()).relative_path();
}

bool AssetStoreFixture::StepUntil(const std::function<bool()>& aDone, double aSeconds)
{
    return Engine::Testing::StepUntil(aDone, aSeconds);
}

// Always runs for the whole time, which suits checks that something does not happen. The short
// sleep leaves time to the network threads.
void AssetStoreFixture::StepFor(double aRealSeconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(aRealSeconds);
    while (std::chrono::steady_clock::now() < until) {
        Engine::Player::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool AssetStoreFixture::LoadManifests()
{
    // The recorder has to exist before the load starts, or an early outcome would be missed.
    // Waiting for either outcome lets a refused manifest return false at once and not after the
    // time limit.
    NotificationRecorder recorder(*_facade);
    _manager->LoadManifests();
    const bool ended = StepUntil([&] {
        return recorder.Has(AssetManagerNotes::MANIFEST_LOADED) ||
               recorder.Has(AssetManagerNotes::MANIFEST_LOADING_FAILED);
    });
    return ended && recorder.Has(AssetManagerNotes::MANIFEST_LOADED);
}

std::shared_ptr<AssetManagerRequest> AssetStoreFixture::MakeRequest(RequestType aType, std::vector<std::string> aNames,
                                                                    const std::string& aComplete)
{
    auto request = std::make_shared<AssetManagerRequest>();
    request->Type = aType;
    request->AssetBundleNames = std::move(aNames);
    if (!aComplete.empty()) {
        request->CompleteNotification = std::make_shared<Mvc::Notification>(aComplete);
    }
    return request;
}

void AssetStoreFixture::Send(const std::shared_ptr<AssetManagerRequest>& aRequest)
{
    _facade->SendNotification(AssetManagerNotes::ADD_REQUEST, aRequest);
}

// The request must have a completion notification. Completions are compared with the count before
// the send, so a recorder can be used again: with one already recorded, this waits for the second.
void AssetStoreFixture::SendAndWait(const std::shared_ptr<AssetManagerRequest>& aRequest,
                                    NotificationRecorder& aRecorder)
{
    const std::string name = aRequest->CompleteNotification->GetName();
    const int before = aRecorder.Count(name);
    Send(aRequest);
    EXPECT_TRUE(StepUntil([&] { return aRecorder.Count(name) > before; })) << aRecorder.Dump();
}

// Searches from the end, and returns null as well when no notification has that name.
std::shared_ptr<AssetManagerRequestResult> AssetStoreFixture::LastResult(const NotificationRecorder& aRecorder,
                                                                         const std::string& aName)
{
    const auto& notes = aRecorder.GetNotifications();
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        if (it->GetName() == aName) {
            return it->GetBody().Record<AssetManagerRequestResult>();
        }
    }
    return nullptr;
}

// A failed request completes too, so a test that depends on the files checks IsStored afterwards.
void AssetStoreFixture::Download(const std::vector<std::string>& aNames)
{
    NotificationRecorder recorder(*_facade);
    SendAndWait(MakeRequest(RequestType::DOWNLOAD, aNames), recorder);
}

fs::path AssetStoreFixture::StoreFolder() const
{
    return _data / "assetbundles" / "v1.2";
}

// The folder is the flattened path and the file name is the hash: "/Linux/bikes/alpha" lies in
// "Linux_bikes_alpha" under its hash. A file stored under another hash is therefore not found.
fs::path AssetStoreFixture::StoredFile(const std::string& aBundleName) const
{
    const nlohmann::json entry = Entry(aBundleName);
    const auto flat = AssetFileChecks::FlattenFilePath(entry["filePath"].get<std::string>());
    return StoreFolder() / flat.value_or("?") / entry["hash"].get<std::string>();
}

bool AssetStoreFixture::IsStored(const std::string& aBundleName) const
{
    return fs::is_regular_file(StoredFile(aBundleName));
}

// A missing store folder gives an empty list. The names are sorted because directory order is not
// fixed.
std::vector<std::string> AssetStoreFixture::StoredFolders() const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(StoreFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace AssetTest
