#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Engine {

class AssetBundle;
class AssetResolver;
class TemplateReader;

// A scene being loaded by SceneLoader::LoadSceneAsync. Progress runs from 0
// to 0.9 while the objects are built (not yet awake); with activation held it
// stays at 0.9 until SetAllowSceneActivation(true); then the scene's objects
// wake, SceneManager::sceneLoaded is raised and the operation is done. A
// document that fails leaves no scene behind: the operation ends as done with
// progress 1, HasFailed() and a logged error.
class SceneLoadOperation final : public AsyncOperation {
public:
    SceneLoadOperation(std::string aName, std::string aPath, std::string aDocument, LoadSceneMode aMode,
                       AssetBundle* aBundle);
    ~SceneLoadOperation() override;

    bool IsDone() const override { return _stage == Stage::Done; }
    float GetProgress() const override { return _progress; }

    bool GetAllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool aAllow) { _allowActivation = aAllow; }

    // The scene being filled (not loaded yet), then the loaded scene; invalid
    // before the first step and after a failure.
    Scene GetScene() const { return _scene; }
    const std::string& GetSceneName() const { return _name; }
    const std::string& GetScenePath() const { return _path; }
    bool HasFailed() const { return !_error.empty(); }
    const std::string& GetError() const { return _error; }

    // One frame's step; true when done.
    bool Advance();

private:
    enum class Stage { Start, Build, Properties, Waiting, Done };

    bool Step();
    void Fail(const std::string& aError);

    std::string _name;
    std::string _path;
    std::string _document;
    LoadSceneMode _mode;
    std::unique_ptr<AssetResolver> _resolver;
    std::unique_ptr<TemplateReader> _reader;
    std::unique_ptr<nlohmann::json> _json;
    Stage _stage = Stage::Start;
    Scene _scene;
    size_t _nextRoot = 0;
    size_t _rootCount = 0;
    float _progress = 0.0f;
    bool _allowActivation = true;
    std::string _error;
};

// SceneLoader::UnloadSceneAsync's operation: the scene goes in the next frame.
class SceneUnloadOperation final : public AsyncOperation {
public:
    explicit SceneUnloadOperation(const Scene& aScene) : _scene(aScene) {}

    bool IsDone() const override { return _done; }
    float GetProgress() const override { return _done ? 1.0f : 0.0f; }
    bool HasFailed() const { return _failed; }

    bool Advance();

private:
    Scene _scene;
    bool _done = false;
    bool _failed = false;
};

} // namespace Engine
