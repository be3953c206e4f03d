#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Engine {

class GameObject;
class Object;

// The built-in resources: the files below the content folder, loaded by path
// without extension ("Prefabs/Views/LoginView"). Each type tries its
// extensions in a fixed order (docs/formats/templates.md, "Resources").
// Engine objects (templates) come back as pointers to the not-awake original
// that Instantiate copies; other assets as shared records. Results are cached
// by path. A missing or malformed resource gives null and a logged reason.
class Resources {
public:
    template <class T>
    static auto Load(std::string_view aPath)
    {
        if constexpr (std::is_same_v<T, GameObject>) {
            return LoadTemplate(aPath);
        } else {
            return std::static_pointer_cast<T>(LoadShared(aPath, typeid(T)));
        }
    }
    static GameObject* LoadTemplate(std::string_view aPath);
    static std::shared_ptr<void> LoadShared(std::string_view aPath, std::type_index aType);

    // Drops cached assets that nothing outside the cache holds any more.
    static void UnloadUnusedAssets();
    // Forgets every cached asset; templates are destroyed (tests).
    static void Clear();

    // The content folder: $BIKELOFT_CONTENT_DIR, else the folder set here,
    // else <executable folder>/../content (an installed layout, see below),
    // else the source tree's content/.
    static std::filesystem::path GetRoot();
    static void SetRoot(const std::filesystem::path& aFolder);
    // The resources the build generates, searched after the root; may be empty.
    static std::filesystem::path GetGeneratedRoot();
    // The folder every content folder of the application holds: it tells an
    // installed content folder beside the executables' folder from other
    // folders named content. Empty, the default: none is looked for.
    static void SetInstalledContentMarker(const std::string& aFolder);

    // The file a path would load for a type, or empty.
    static std::filesystem::path FindFile(std::string_view aPath, std::type_index aType);
};

} // namespace Engine
