#pragma once

#include "platform/content/AssetKind.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class AssetResolver;

// The bytes of one asset and where they came from.
struct AssetSource {
    std::string Name; // asset name in its bundle, or resource path
    const std::string& Bytes;
    std::filesystem::path File;    // the file of a built-in resource; empty in a bundle
    const AssetResolver& Resolver; // for assets this one names
};

// The asset types that Resources::Load and AssetBundle::LoadAsset know, other
// than templates: which table kinds and file extensions (in the order they
// are tried) give each, and how it is made from bytes.
class AssetTypes {
public:
    using Loader = std::function<std::shared_ptr<void>(const AssetSource&, std::string& aError)>;
    // For types that come by name rather than from a file (built-in shaders):
    // asked with the resource path when no file of the type's extensions exists.
    using NamedLoader = std::function<std::shared_ptr<void>(const std::string& aPath, std::string& aError)>;

    struct Type {
        std::type_index Id = typeid(void);
        std::string Label;
        std::vector<AssetKind> Kinds;
        std::vector<std::string> Extensions;
        Loader Load;
        NamedLoader LoadNamed;
    };

    template <class T>
    static void Register(std::string aLabel, std::vector<AssetKind> aKinds, std::vector<std::string> aExtensions,
                         Loader aLoad)
    {
        Add(Type{typeid(T), std::move(aLabel), std::move(aKinds), std::move(aExtensions), std::move(aLoad), {}});
    }

    // A later registration of a type replaces the earlier one.
    static void Add(Type aType);
    // Null for a type nobody registered.
    static const Type* Find(std::type_index aType);
    static bool Accepts(const Type& aType, AssetKind aKind);
    // The platform's own types and the template hooks of the components
    // whose properties name them; done once, before the first use.
    static void RegisterBuiltIns();
};

// The loaders of the platform's own asset types, called once by
// AssetTypes::RegisterBuiltIns. The render ones live apart (render/) so that
// the rest works without the renderer.
void RegisterCoreAssetTypes();
void RegisterRenderAssetTypes();

} // namespace Engine
