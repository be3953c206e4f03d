#include "src/utilities/resources/ResourceLoader.h"

#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"

#include "platform/engine/JsonLimits.h"
#include "platform/os/Files.h"
#include "src/utilities/logging/AppLogger.h"

#include <typeindex>

std::filesystem::path ResourceLoader::GetContentRoot()
{
    return Engine::Resources::GetRoot();
}

void ResourceLoader::SetContentRoot(const std::filesystem::path& aFolder)
{
    Engine::Resources::SetRoot(aFolder);
}

void ResourceLoader::UseInstalledContent()
{
    Engine::Resources::SetInstalledContentMarker("Segments");
}

std::optional<std::string> ResourceLoader::ReadText(const std::string& aPath)
{
    // The engine's look-up of text resources, read afresh: these texts are
    // read once or twice a run and need not stay in the resource cache.
    const std::filesystem::path file = Engine::Resources::FindFile(aPath, std::type_index(typeid(Engine::TextAsset)));
    if (file.empty()) {
        return std::nullopt;
    }
    // Every text read here is JSON data (feeds, application data, themes):
    // one longer than a feed may be is refused before it is read.
    std::string error;
    std::optional<std::string> text =
        Os::ReadFileLimited(file, Engine::ReaderLimits::Get(Engine::JsonKind::Feed).MaxBytes, &error);
    if (!text) {
        AppLogger::LogWarning("Resource {0} could not be read: {1}", aPath, error);
        return std::nullopt;
    }
    if (text->empty()) {
        return std::nullopt;
    }
    return text;
}

void ResourceLoader::Load(const std::string& aId, const std::string& aPath, const SuccessCallback& aSuccess,
                          const FailureCallback& aFailure)
{
    if (std::optional<std::string> text = ReadText(aPath)) {
        if (aSuccess) {
            aSuccess(aId, aPath, *text);
        }
        return;
    }
    if (aFailure) {
        aFailure("loading failed: " + aPath);
    }
}
