#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Engine {

class AssetBundle;
class GameObject;
struct BundleReadResult;

// AssetBundle::LoadFromFileAsync's operation: done once the file was read on
// a worker thread and the bundle registered (or refused) on the main thread.
class AssetBundleCreateRequest final : public AsyncOperation {
public:
    explicit AssetBundleCreateRequest(std::filesystem::path aPath);
    ~AssetBundleCreateRequest() override;

    bool IsDone() const override { return _done; }
    float GetProgress() const override { return _done ? 1.0f : 0.0f; }

    // The bundle, or null when the load failed or the bundle has been unloaded since.
    AssetBundle* GetAssetBundle() const { return _bundle.Get(); }
    // Why the load failed; empty after success.
    const std::string& GetError() const { return _error; }
    const std::filesystem::path& GetPath() const { return _path; }

    // Main thread: registers the read bundle once the worker is through.
    bool Advance();

private:
    std::filesystem::path _path;
    std::future<std::unique_ptr<BundleReadResult>> _reading;
    Ref<AssetBundle> _bundle;
    std::string _error;
    bool _done = false;
};

// AssetBundle::LoadAssetAsync's operation.
class AssetBundleRequest final : public AsyncOperation {
public:
    AssetBundleRequest(AssetBundle* aBundle, std::string aName, std::type_index aType);

    bool IsDone() const override { return _done; }
    float GetProgress() const override { return _done ? 1.0f : 0.0f; }

    template <class T>
    auto GetAsset() const
    {
        if constexpr (std::is_same_v<T, GameObject>) {
            return _prefab.Get();
        } else {
            return std::static_pointer_cast<T>(_asset);
        }
    }

    bool Advance();

private:
    Ref<AssetBundle> _bundle;
    std::string _name;
    std::type_index _type;
    std::shared_ptr<void> _asset;
    Ref<GameObject> _prefab;
    bool _done = false;
};

} // namespace Engine
