#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Reads built-in text resources synchronously; both callbacks run before Load returns.
class ResourceLoader {
public:
    using SuccessCallback =
        std::function<void(const std::string& aId, const std::string& aPath, const std::string& aText)>;
    using FailureCallback = std::function<void(const std::string& aMessage)>;

    // aPath is a resource path without extension, e.g. "Segments/Global/Resources/Data/appdata".
    static void Load(const std::string& aId, const std::string& aPath, const SuccessCallback& aSuccess,
                     const FailureCallback& aFailure);

    // The text of a built-in resource (the engine's text resources), or
    // nothing when it is missing or empty.
    static std::optional<std::string> ReadText(const std::string& aPath);

    // The engine's resource folder ($BIKELOFT_CONTENT_DIR, else the folder set
    // here, else <executable folder>/../content, else the source tree's content/).
    static std::filesystem::path GetContentRoot();
    // An empty path returns to the default search.
    static void SetContentRoot(const std::filesystem::path& aFolder);
    // Lets the default search find an installed content folder beside the
    // executables' folder by its "Segments" tree (the applications' mains).
    static void UseInstalledContent();
};
