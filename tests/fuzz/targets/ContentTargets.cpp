// Fuzz entry points of the platform's readers: bundle files, their manifests
// and asset tables, templates, scenes, images, glTF meshes and audio clips.

#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/NoAssets.h"

#include "platform/audio/DecodedClip.h"
#include "platform/content/AudioClip.h"
#include "platform/content/AssetBundleManifest.h"
#include "platform/content/AssetTable.h"
#include "platform/content/BundleArchive.h"
#include "platform/content/TemplateAsset.h"
#include "platform/content/TemplateReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Player.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderComponents.h"

#include <string>
#include <string_view>

namespace Fuzz {

namespace {

// The view points straight into the input without copying it, so it is good only while that buffer
// lives. It has no terminating zero and may hold zero bytes, hence the explicit length.
std::string_view Text(const std::uint8_t* aData, std::size_t aSize)
{
    return {reinterpret_cast<const char*>(aData), aSize};
}

// Every reference names nothing: the reader's own checks are what is fuzzed.
class NoAssets : public Engine::Testing::NoAssets {
public:
    NoAssets() : Engine::Testing::NoAssets("no assets while fuzzing", "no templates while fuzzing") {}
};

// The static's initialiser runs on the first call only, so components are registered once per
// process, however many inputs follow.
void RegisterComponents()
{
    static const bool registered = [] {
        Render::RenderComponents::Register();
        return true;
    }();
    (void)registered;
}

} // namespace

void BundleManifest(const std::uint8_t* aData, std::size_t aSize)
{
    std::string error;
    const auto manifest = Engine::AssetBundleManifest::Parse(Text(aData, aSize), error);
    if (!manifest) {
        return;
    }
    // The names come from the manifest itself, so each lookup is for a listed bundle. The results
    // are dropped: the calls only have to return.
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        manifest->GetAllDependencies(name);
        manifest->GetAssetBundleHash(name);
    }
    manifest->Serialize();
}

void AssetTable(const std::uint8_t* aData, std::size_t aSize)
{
    std::string error;
    if (const auto table = Engine::AssetTable::Parse(Text(aData, aSize), error)) {
        table->Serialize();
    }
}

void BundleArchive(const std::uint8_t* aData, std::size_t aSize)
{
    std::string error;
    const auto archive = Engine::BundleArchive::ReadMemory(std::string(Text(aData, aSize)), error);
    if (!archive) {
        return;
    }
    // The asset table inside the bundle is parsed as well, so one input can reach both readers. A
    // bundle without that entry ends here.
    if (const std::string* table = archive->Find(Engine::AssetTable::kEntryName)) {
        Engine::AssetTable::Parse(*table, error);
    }
}

void Template(const std::uint8_t* aData, std::size_t aSize)
{
    // Comes before the build, so that the render components are known when the template is read.
    RegisterComponents();
    const NoAssets assets;
    std::string error;
    if (Engine::GameObject* object =
            Engine::BuildTemplateAsset(Text(aData, aSize), "fuzz", "template fuzz", assets, error)) {
        Engine::DestroyImmediate(object);
    }
    // Frees what was destroyed.
    Engine::Player::Reset();
}

void Scene(const std::uint8_t* aData, std::size_t aSize)
{
    RegisterComponents();
    const nlohmann::json document = Engine::ReadJsonLimited(Text(aData, aSize), Engine::JsonKind::Scene, "scene fuzz");
    // A refused text comes back as a discarded value, not as an exception. Nothing has been
    // created yet, so leaving without the reset is enough.
    if (document.is_discarded()) {
        return;
    }
    const NoAssets assets;
    Engine::TemplateReader reader(assets, "scene fuzz");
    if (const nlohmann::json* roots = reader.OpenScene(document)) {
        const Engine::Scene scene = Engine::SceneManager::BeginLoadScene("fuzz", "fuzz.scene");
        for (const nlohmann::json& root : *roots) {
            // The first root that fails ends the loop. With roots A, B and C and a bad B, A stays
            // built and C is not tried.
            if (!reader.BuildObject(root, scene, nullptr)) {
                break;
            }
        }
        // Also runs after a break, on the roots built so far, which DestroyBuilt then removes.
        reader.ApplyProperties();
        reader.DestroyBuilt();
    }
    Engine::Player::Reset();
}

void Image(const std::uint8_t* aData, std::size_t aSize)
{
    Render::ImageData image;
    // Both calls fill the same image, so the second decodes into an object the first may already
    // have filled.
    Render::ImageFile::Decode(aData, aSize, image, 4);
    Render::ImageFile::Decode(aData, aSize, image, 3);
}

void Gltf(const std::uint8_t* aData, std::size_t aSize)
{
    Render::GltfLoader::LoadFromMemory(std::vector<std::uint8_t>(aData, aData + aSize), "fuzz");
}

// A clip from a downloaded bundle as a source plays it: read, decoded, mixed.
void AudioClip(const std::uint8_t* aData, std::size_t aSize)
{
    std::string error;
    auto clip = Engine::AudioClip::FromBytes("fuzz", std::string(reinterpret_cast<const char*>(aData), aSize), error);
    if (!clip) {
        return;
    }
    if (auto decoded = Audio::DecodedClip::Get(clip, error)) {
        // Volatile keeps the sum, and with it the sample reads, from being optimised away.
        volatile float sum = 0.0f;
        // Counts samples over all channels: 1000 stereo frames give 2000 reads, while 3000 give
        // 6000, cut to 4096.
        const long long count = std::min<long long>(decoded->GetFrames() * decoded->GetChannels(), 4096);
        for (long long i = 0; i < count; ++i) {
            sum = sum + decoded->GetData()[i];
        }
    }
    // Keeps decoded clips from piling up from one input to the next.
    Audio::DecodedClip::ClearCache();
}

} // namespace Fuzz
