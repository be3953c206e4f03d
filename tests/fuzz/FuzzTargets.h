#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

// The readers of outside data as fuzz entry points. Each target takes any
// bytes and must neither crash nor grow without bound; the libFuzzer driver
// (FuzzMain.cpp, clang build) and the seed test of the normal suite
// (SeedsTest.cpp) run the same functions.
namespace Fuzz {

using Entry = void (*)(const std::uint8_t* aData, std::size_t aSize);

struct Target {
    const char* Name; // also the folder of its seeds and regression inputs
    Entry Run;
};

// Test names and failures show the target's name.
inline void PrintTo(const Target& aTarget, std::ostream* aOut)
{
    *aOut << aTarget.Name;
}

const std::vector<Target>& GetTargets();
const Target* FindTarget(std::string_view aName);

// Silences the loggers and keeps them from throwing; called once before any input.
void Prepare();

// A folder of the fuzzing process's own below /tmp, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The entry points, grouped by layer.
void BundleManifest(const std::uint8_t* aData, std::size_t aSize);
void AssetTable(const std::uint8_t* aData, std::size_t aSize);
void BundleArchive(const std::uint8_t* aData, std::size_t aSize);
void Template(const std::uint8_t* aData, std::size_t aSize);
void Scene(const std::uint8_t* aData, std::size_t aSize);
void Image(const std::uint8_t* aData, std::size_t aSize);
void Gltf(const std::uint8_t* aData, std::size_t aSize);
void AudioClip(const std::uint8_t* aData, std::size_t aSize);

void CameraPresets(const std::uint8_t* aData, std::size_t aSize);
void LocaleFeed(const std::uint8_t* aData, std::size_t aSize);
void BikeMapping(const std::uint8_t* aData, std::size_t aSize);
void AudioMapping(const std::uint8_t* aData, std::size_t aSize);
void SupersededMapping(const std::uint8_t* aData, std::size_t aSize);
void SegmentsFeed(const std::uint8_t* aData, std::size_t aSize);
void AssetFileManifest(const std::uint8_t* aData, std::size_t aSize);
void ConfigDocument(const std::uint8_t* aData, std::size_t aSize);
void RenderRequest(const std::uint8_t* aData, std::size_t aSize);
void HttpRequestHeadTarget(const std::uint8_t* aData, std::size_t aSize);
void BearerToken(const std::uint8_t* aData, std::size_t aSize);
void ConfiguratorScript(const std::uint8_t* aData, std::size_t aSize);
void DealerInfo(const std::uint8_t* aData, std::size_t aSize);
void TransferReply(const std::uint8_t* aData, std::size_t aSize);
void AccountReply(const std::uint8_t* aData, std::size_t aSize);

void ReviewReply(const std::uint8_t* aData, std::size_t aSize);
void AuthReply(const std::uint8_t* aData, std::size_t aSize);
void DeepLink(const std::uint8_t* aData, std::size_t aSize);
void KeySet(const std::uint8_t* aData, std::size_t aSize);
void AppSettings(const std::uint8_t* aData, std::size_t aSize);

void UserSettings(const std::uint8_t* aData, std::size_t aSize);
void ConsumerAppSettings(const std::uint8_t* aData, std::size_t aSize);
void Publications(const std::uint8_t* aData, std::size_t aSize);
void IdToken(const std::uint8_t* aData, std::size_t aSize);
void SignInReply(const std::uint8_t* aData, std::size_t aSize);
void LoginData(const std::uint8_t* aData, std::size_t aSize);
void OfflineStorage(const std::uint8_t* aData, std::size_t aSize);
void ConfigurationsList(const std::uint8_t* aData, std::size_t aSize);
void ServiceConfigurationList(const std::uint8_t* aData, std::size_t aSize);
void DiscoveryDocument(const std::uint8_t* aData, std::size_t aSize);

void FeedCache(const std::uint8_t* aData, std::size_t aSize);
void HandOverSocketTarget(const std::uint8_t* aData, std::size_t aSize);
void WebPageMessages(const std::uint8_t* aData, std::size_t aSize);

} // namespace Fuzz
