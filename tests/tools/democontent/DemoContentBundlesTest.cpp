/*
 * Opens the asset bundles the build generated and checks them against the catalogue and the asset
 * file manifest. The mapping and the segments in the fixture's catalogue say which bundles,
 * templates, materials, scenes and pictures must exist; each test loads the bundles through the
 * engine and asks for those by name. ReadManifest supplies the manifest side, and the hash test
 * compares it with the bytes on disk. Bundles opened inside a loop are unloaded at the end of each
 * pass, so the next pass starts without them.
 */
#include "DemoContentFixture.h"

#include "src/toolkit/effects/EnvironmentProbe.h"
#include "src/toolkit/effects/LightingSettings.h"

#include "tools/bundlebuilder/Sha256.h"
#include "tools/democontent/ContentGenerator.h"
#include "tools/democontent/ShowroomContent.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/SceneLoader.h"
#include "platform/content/SceneLoadOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Ascii.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace DemoContentTest {
namespace {

using Engine::AssetBundle;
using Engine::GameObject;

// Binary mode keeps the bytes as they are on disk, which the size and hash comparisons depend on.
// A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One asset of the manifest. A field missing from the JSON becomes an empty string or 0, so it
// shows up as a mismatch in the comparisons and not as a parse error.
struct ManifestEntry {
    std::string Type;
    std::string Hash;
    long long Size = 0;
    std::string FilePath;
};

// Maps bundle name to entry; when a name occurs twice the later item replaces the earlier one. An
// unreadable file, invalid JSON or a missing "assets" gives an empty map, which the callers notice
// through their count() checks.
std::map<std::string, ManifestEntry> ReadManifest(const std::filesystem::path& aPath)
{
    std::map<std::string, ManifestEntry> entries;
    const nlohmann::json doc = nlohmann::json::parse(ReadText(aPath), nullptr, false);
    if (!doc.is_object() || !doc.contains("assets"))
        return entries;
    for (const auto& item : doc["assets"])
        entries[item.value("bundleName", "")] = {item.value("type", ""), item.value("hash", ""),
                                                 item.value("size", 0LL), item.value("filePath", "")};
    return entries;
}

class DemoContentBundles : public Fixture {};

TEST_F(DemoContentBundles, EveryTemplateAndMaterialOfTheMappingIsInItsBundles)
{
    const auto manifest = ReadManifest(BundleRoot() / "assetfilesmanifest.json");
    ASSERT_FALSE(catalogue.GetMapping().empty());
    int templates = 0;
    for (const DemoContent::MappingEntry& entry : catalogue.GetMapping()) {
        SCOPED_TRACE(entry.Model);
        ASSERT_FALSE(entry.Bundles.empty());
        std::vector<AssetBundle*> bundles;
        // All the bundles of the entry are opened before anything is looked up, because a part's
        // template and its materials may sit in different ones.
        for (const std::string& name : entry.Bundles) {
            EXPECT_EQ(manifest.count(name), 1u) << name << " is not in the asset file manifest";
            AssetBundle* bundle = AssetBundle::LoadFromFile(BundleFile(name));
            ASSERT_TRUE(bundle) << name;
            bundles.push_back(bundle);
        }
        // Takes the file name with its extension and returns the first bundle, in mapping order,
        // that contains it, or null.
        const auto find = [&](const std::string& aAsset) -> AssetBundle* {
            for (AssetBundle* bundle : bundles) {
                if (bundle->Contains(aAsset))
                    return bundle;
            }
            return nullptr;
        };
        for (const DemoContent::MappingPart& part : entry.Parts) {
            // Collects the part's own template and those of its colours; an empty colour template
            // adds none. Materials are checked at once, templates in the loop below.
            std::vector<std::string> names = {part.Prefab};
            for (const DemoContent::MappingColour& colour : part.Colours) {
                if (!colour.Prefab.empty())
                    names.push_back(colour.Prefab);
                for (const std::string& material : colour.Materials) {
                    // An empty name stands for a slot without a material of its own and is no
                    // error.
                    if (material.empty())
                        continue;
                    // The search uses the name with ".mat", while LoadAsset takes the bare name
                    // and the wanted type.
                    AssetBundle* bundle = find(material + ".mat");
                    ASSERT_TRUE(bundle) << "material " << material << " of " << part.Prefab;
                    EXPECT_TRUE(bundle->LoadAsset<Render::Material>(material)) << material;
                }
            }
            for (const std::string& name : names) {
                AssetBundle* bundle = find(name + ".prefab");
                ASSERT_TRUE(bundle) << "template " << name;
                GameObject* root = bundle->LoadAsset<GameObject>(name);
                ASSERT_TRUE(root) << name;
                EXPECT_EQ(root->GetName(), name);
                // Counts loaded templates over the whole mapping, so that the final check fails if
                // the mapping shrinks to a few entries that happen to load.
                ++templates;
                // A template with a mesh gives every submesh a material.
                if (auto* filter = root->GetComponent<Render::MeshFilter>()) {
                    ASSERT_TRUE(filter->GetSharedMesh()) << name;
                    auto* renderer = root->GetComponent<Render::MeshRenderer>();
                    ASSERT_TRUE(renderer) << name;
                    const auto& materials = renderer->GetSharedMaterials();
                    // A mesh with three submeshes needs exactly three materials; a surplus fails
                    // as well as a shortage.
                    EXPECT_EQ(static_cast<int>(materials.size()), filter->GetSharedMesh()->GetSubMeshCount()) << name;
                    for (const auto& material : materials)
                        EXPECT_TRUE(material) << name;
                }
            }
        }
        for (AssetBundle* bundle : bundles)
            bundle->Unload(true);
    }
    EXPECT_GT(templates, 100);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DemoContentBundles, ManifestsDescribeTheBuiltFilesAndTheFallbackIsTheSame)
{
    const std::filesystem::path built = BundleRoot() / "assetfilesmanifest.json";
    const std::filesystem::path fallback = OutDir() / "resources" / DemoContent::kFallbackManifestResource;
    ASSERT_TRUE(std::filesystem::exists(fallback)) << fallback;
    // Compares the raw text, so even a different order of the same entries counts as a difference.
    EXPECT_EQ(ReadText(built), ReadText(fallback)) << "the built-in fallback must describe the bundles that were built";

    const auto manifest = ReadManifest(built);
    // The platform's own manifest bundle must be listed as an asset too.
    ASSERT_EQ(manifest.count("Linux"), 1u);
    EXPECT_EQ(manifest.at("Linux").Type, "manifest");
    for (const auto& [name, entry] : manifest) {
        SCOPED_TRACE(name);
        // The file path must have at least one character, and the first is cut off. A leading
        // slash left in place would make the path absolute, and operator/ would then drop
        // BundleRoot().
        const std::string bytes = ReadText(BundleRoot() / entry.FilePath.substr(1));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(static_cast<long long>(bytes.size()), entry.Size);
        // The hash is taken over the whole file just read, so a bundle rebuilt without its
        // manifest fails here even if its size stayed the same.
        EXPECT_EQ(BundleBuilder::Sha256Hex(bytes), entry.Hash);
    }
    // Every segment has its two showroom bundles; the image bundles are typed.
    for (const DemoContent::CatalogueSegment& segment : catalogue.GetSegments()) {
        const std::string scene = DemoContent::ShowroomContent::SceneBundleName(segment.Name);
        const std::string assets = DemoContent::ShowroomContent::AssetsBundleName(segment.Name);
        // These checks must stop the test on failure, since at() below throws for a name that is
        // not in the map.
        ASSERT_EQ(manifest.count(scene), 1u) << scene;
        ASSERT_EQ(manifest.count(assets), 1u) << assets;
        EXPECT_EQ(manifest.at(assets).Type, "images");
    }
    ASSERT_EQ(manifest.count(DemoContent::kPartImagesBundle), 1u);
    EXPECT_EQ(manifest.at(DemoContent::kPartImagesBundle).Type, "images");
}

TEST_F(DemoContentBundles, EverySegmentSceneLoadsWithTheObjectsItsScriptsDress)
{
    for (const DemoContent::CatalogueSegment& segment : catalogue.GetSegments()) {
        SCOPED_TRACE(segment.Name);
        AssetBundle* bundle =
            AssetBundle::LoadFromFile(BundleFile(DemoContent::ShowroomContent::SceneBundleName(segment.Name)));
        ASSERT_TRUE(bundle);
        ASSERT_FALSE(bundle->GetAllScenePaths().empty());
        const std::string path = bundle->GetAllScenePaths().front();
        EXPECT_EQ(std::filesystem::path(path).stem().string(), segment.Name) << "a segment's scene is named after it";

        // Additive loading keeps the scene made by the fixture, so the showroom can be unloaded by
        // itself at the end of the pass.
        auto operation = Engine::SceneLoader::LoadSceneAsync(path, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(operation);
        // The operation advances only while frames are stepped. Being done does not mean it
        // worked, so the failure is asked for separately before the scene is used.
        ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }));
        ASSERT_FALSE(operation->HasFailed()) << operation->GetError();
        const Engine::Scene scene = operation->GetScene();
        const auto roots = scene.GetRootGameObjects();
        ASSERT_FALSE(roots.empty());
        GameObject* environment = roots.front();
        EXPECT_EQ(environment->GetName(), "Environment") << "the first root holds the whole showroom";
        Engine::Transform* root = environment->GetTransform();
        for (const char* child : {"Floor", "Backdrop", "Turntable", "CameraAnchor"})
            EXPECT_TRUE(root->Find(child)) << child;
        EXPECT_EQ(environment->GetComponentsInChildren<Render::Light>(true).size(), 4u);
        // The showroom's own lighting, which the bike takes when it is shown there.
        auto* probe = environment->GetComponent<EnvironmentProbe>();
        ASSERT_TRUE(probe);
        ASSERT_TRUE(probe->OutputSettings);
        EXPECT_TRUE(probe->OutputSettings->LightingMap);
        ASSERT_EQ(probe->OutputSettings->ReflectionMaps.size(), 3u);
        for (const auto& map : probe->OutputSettings->ReflectionMaps)
            EXPECT_TRUE(map.Cubemap);

        // Checks one object that the scripts dress: its first aMaterials slots must be filled, and
        // the last of them must have a main texture (slot 0 for 1, slot 3 for 4). The path starts
        // with "Environment/", which is cut off because Find already starts at that object;
        // "Environment/Floor" would be looked up as "Floor". A failed ASSERT leaves only the
        // lambda, and the test goes on to the unloading below.
        const auto dressed = [&](const std::string& aPath, std::size_t aMaterials) {
            Engine::Transform* object = root->Find(aPath.substr(std::string("Environment/").size()));
            ASSERT_TRUE(object) << aPath;
            auto* renderer = object->GetGameObject()->GetComponent<Render::MeshRenderer>();
            ASSERT_TRUE(renderer) << aPath;
            ASSERT_GE(renderer->GetSharedMaterials().size(), aMaterials) << aPath;
            for (std::size_t slot = 0; slot < aMaterials; ++slot)
                ASSERT_TRUE(renderer->GetSharedMaterials()[slot]) << aPath << " slot " << slot;
            // The pictured slots show a texture the scripts replace.
            EXPECT_TRUE(renderer->GetSharedMaterials()[aMaterials == 1 ? 0 : aMaterials - 1]->GetMainTexture())
                << aPath;
        };
        // Lower case makes the comparison independent of how the catalogue spells the segment.
        // Segments other than these three have no dressed object to check.
        const std::string key = Text::ToLowerAscii(segment.Name);
        if (key == "circuita")
            dressed(DemoContent::ShowroomPaths::HologramScreen, 1);
        if (key == "longhaul")
            dressed(DemoContent::ShowroomPaths::LonghaulAccessories, 4);
        if (key == "dunerig")
            dressed(DemoContent::ShowroomPaths::SideBySideAccessories, 4);

        // The scene is unloaded, and waited for, before its bundle, so that none of its objects
        // still uses the bundle's assets when they go.
        auto unload = Engine::SceneLoader::UnloadSceneAsync(scene);
        ASSERT_TRUE(unload);
        ASSERT_TRUE(StepUntil([&] { return unload->IsDone(); }));
        bundle->Unload(true);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DemoContentBundles, ImageBundlesHoldThePicturesOfEveryModelAndPart)
{
    for (const DemoContent::CatalogueSegment& segment : catalogue.GetSegments()) {
        SCOPED_TRACE(segment.Name);
        AssetBundle* bundle =
            AssetBundle::LoadFromFile(BundleFile(DemoContent::ShowroomContent::AssetsBundleName(segment.Name)));
        ASSERT_TRUE(bundle);
        const std::string key = Text::ToLowerAscii(segment.Name);
        for (const DemoContent::MappingEntry& entry : catalogue.GetMapping()) {
            const DemoContent::CatalogueModel* model = catalogue.FindModel(entry.Model);
            // The mapping is gone through once per segment; models of other segments, and entries
            // the catalogue has no model for, are left out of this pass.
            if (!model || model->Segment != segment.Name)
                continue;
            const std::string code = Text::ToLowerAscii(entry.Model);
            // For the code sx890 these are bikeImage_sx890, logo_left_sx890 and
            // logo_centered_sx890. A circuita model has one more picture, four in all, and a
            // longhaul or dunerig model three more, six in all.
            std::vector<std::string> names = {"bikeImage_" + code, "logo_left_" + code, "logo_centered_" + code};
            if (key == "circuita")
                names.push_back("BigScreen_" + code);
            if (key == "longhaul" || key == "dunerig") {
                for (int n = 1; n <= 3; ++n)
                    names.push_back("LH_Painting" + std::to_string(n) + "_" + code);
            }
            for (const std::string& name : names) {
                // The scripts ask for lower-case names; the bundles answer any case.
                auto sprite = bundle->LoadAsset<Render::Sprite>(Text::ToLowerAscii(name));
                // Each picture must be available under one name as a sprite and as a texture. The
                // sprite is asked for in lower case and the texture in the mixed-case spelling, so
                // both ways of naming are exercised.
                ASSERT_TRUE(sprite) << name;
                EXPECT_TRUE(bundle->LoadAsset<Render::Texture2D>(name)) << name;
            }
        }
        bundle->Unload(true);
    }

    AssetBundle* parts = AssetBundle::LoadFromFile(BundleFile(DemoContent::kPartImagesBundle));
    ASSERT_TRUE(parts);
    for (const DemoContent::CataloguePart& part : catalogue.GetParts()) {
        EXPECT_TRUE(parts->LoadAsset<Render::Sprite>(Text::ToLowerAscii(part.Code))) << part.Code;
        for (const DemoContent::CatalogueColour& colour : part.Colours) {
            // A colour without a variant has no picture of its own, so nothing is looked up for
            // it.
            if (!colour.Variant.empty()) {
                EXPECT_TRUE(parts->LoadAsset<Render::Sprite>(Text::ToLowerAscii(colour.Variant))) << colour.Variant;
            }
        }
    }
}

} // namespace
} // namespace DemoContentTest
