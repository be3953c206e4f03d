#pragma once

#include "platform/content/SceneLoadOperation.h"

#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <memory>
#include <filesystem>
#include <string>
#include <utility>

namespace Engine {

// Asynchronous loading and unloading of scene documents
// (docs/formats/templates.md): the scenes of the loaded bundles, by path or
// name, and the built-in scenes below the content folder (by path, with or
// without ".scene", or by a bare name of the "Scenes" folder: "Environment"
// is "Scenes/Environment.scene"). The work is done at the
// start of the following frames; SceneManager holds the scene list, the active
// scene and the loaded and unloaded events.
class SceneLoader {
public:
    // Null with a logged error when no loaded bundle and no built-in scene
    // has that name or path.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& aNameOrPath,
                                                              LoadSceneMode aMode = LoadSceneMode::Single);
    // Null with a logged error for a scene that is not valid.
    static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(const Scene& aScene);
    // By name, then by path.
    static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(const std::string& aNameOrPath);

    // The built-in scene document for a name or path, relative to the content
    // folder or the generated resources ("Scenes/Environment.scene"); empty
    // when there is none.
    static std::string FindBuiltInScene(const std::string& aNameOrPath);

    // For a routine that loads with the activation held back: waits a frame
    // at a time until the load holds at 0.9, allows the activation and waits
    // until the load is done (`co_await SceneLoader::FinishHeldLoad(operation)`).
    static Routine FinishHeldLoad(std::shared_ptr<SceneLoadOperation> aOperation);

private:
    // The relative path and the file it was found at.
    static std::pair<std::string, std::filesystem::path> FindBuiltInSceneFile(const std::string& aNameOrPath);
};

} // namespace Engine
