#pragma once

#include "platform/content/AssetTable.h"

#include "platform/engine/Object.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;
class BundleArchive;
class GameObject;

// A loaded bundle file (docs/formats/bundles.md). The engine keeps every
// loaded bundle until it is unloaded; hold it by Ref<AssetBundle>, which turns
// null once Unload has destroyed it. Asset names are found case-insensitively,
// with or without folder and extension. Templates come back as the not-awake
// original that Instantiate copies, other assets as shared records. A missing
// name gives null quietly; a malformed asset gives null and a logged error.
class AssetBundle final : public Object {
public:
    // The file is read and checked on a worker thread; the bundle is
    // registered when the operation completes. A damaged or truncated file,
    // or a bundle whose name is already loaded, fails with a logged reason and
    // registers nothing.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& aPath);
    static AssetBundle* LoadFromFile(const std::filesystem::path& aPath);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool aUnloadAllLoadedObjects);

    ~AssetBundle() override;

    const std::filesystem::path& GetFilePath() const { return _file; }
    // Names of the assets other than scenes, in table order, lower case.
    std::vector<std::string> GetAllAssetNames() const;
    // Scene paths as the source tree wrote them.
    std::vector<std::string> GetAllScenePaths() const;
    bool IsStreamedSceneAssetBundle() const;
    bool Contains(std::string_view aName) const;

    template <class T>
    auto LoadAsset(std::string_view aName)
    {
        if constexpr (std::is_same_v<T, GameObject>) {
            return LoadTemplate(aName);
        } else {
            return std::static_pointer_cast<T>(LoadShared(aName, typeid(T)));
        }
    }
    // Every asset that loads as a T, in table order.
    template <class T>
    auto LoadAllAssets()
    {
        if constexpr (std::is_same_v<T, GameObject>) {
            return LoadAllTemplates();
        } else {
            std::vector<std::shared_ptr<T>> out;
            for (auto& asset : LoadAllShared(typeid(T)))
                out.push_back(std::static_pointer_cast<T>(asset));
            return out;
        }
    }
    // Loads in the next frame.
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view aName)
    {
        return LoadAssetAsync(aName, typeid(T));
    }

    GameObject* LoadTemplate(std::string_view aName);
    std::shared_ptr<void> LoadShared(std::string_view aName, std::type_index aType);
    std::vector<GameObject*> LoadAllTemplates();
    std::vector<std::shared_ptr<void>> LoadAllShared(std::type_index aType);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view aName, std::type_index aType);

    // Takes the bundle out of the loaded bundles and destroys it (Refs to it
    // turn null; raw pointers must not be used afterwards). With true, the
    // templates loaded from it are destroyed too; with false they stay usable.
    // Either way the bundle's own references to its other assets are dropped;
    // holders of those keep working copies.
    void Unload(bool aUnloadAllLoadedObjects);

    // The scene document for a scene path or name; null when the bundle has no
    // such scene. aPath receives the scene's path.
    const std::string* FindSceneDocument(std::string_view aNameOrPath, std::string& aPath) const;

private:
    friend class AssetBundleCreateRequest;

    struct Loaded {
        std::map<std::type_index, std::shared_ptr<void>> shared;
        Ref<GameObject> prefab;
        bool loading = false;
    };

    AssetBundle(std::string aName, std::filesystem::path aFile, std::unique_ptr<BundleArchive> aArchive,
                AssetTable aTable);
    // Registers a bundle read from a file; null (logged) when its name is taken.
    static AssetBundle* Register(std::filesystem::path aFile, std::unique_ptr<BundleArchive> aArchive,
                                 AssetTable aTable);
    int FindEntry(std::string_view aName, const std::vector<AssetKind>* aKinds) const;
    std::shared_ptr<void> LoadSharedAt(int aIndex, std::type_index aType);
    GameObject* LoadTemplateAt(int aIndex);

    std::filesystem::path _file;
    std::unique_ptr<BundleArchive> _archive;
    AssetTable _table;
    std::vector<Loaded> _loaded;
};

} // namespace Engine
