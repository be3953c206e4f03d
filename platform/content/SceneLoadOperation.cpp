/*
 * Turns a scene document into a scene over repeated Advance calls: parse, build the objects in
 * batches, apply their properties, hold until activation is allowed, finish. Some stages run on
 * into the next within one call; only the batches, the step before the properties and the hold
 * give the frame back. The parsed JSON and the reader live side by side across calls, as the
 * reader keeps pointers into the JSON until it is released. Failures, returned or thrown, end in
 * Fail, which marks the operation done.
 */
#include "platform/content/SceneLoadOperation.h"

#include "platform/engine/JsonLimited.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/BundleResolver.h"
#include "platform/content/ResourceResolver.h"
#include "platform/content/TemplateReader.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Objects built per frame before the rest waits for the next one.
constexpr int kObjectsPerStep = 256;
constexpr float kBuiltProgress = 0.8f;
// Loaders wait "while progress < 0.9"; 0.9f itself lies below the double 0.9,
// so the held value is the next float up, which passes both comparisons.
constexpr float kHeldProgress = 0.9000001f;

} // namespace

SceneLoadOperation::SceneLoadOperation(std::string aName, std::string aPath, std::string aDocument, LoadSceneMode aMode,
                                       AssetBundle* aBundle)
    : _name(std::move(aName)), _path(std::move(aPath)), _document(std::move(aDocument)), _mode(aMode)
{
    if (aBundle)
        _resolver = std::make_unique<BundleResolver>(aBundle);
    else
        _resolver = std::make_unique<ResourceResolver>(_path);
}

SceneLoadOperation::~SceneLoadOperation() = default;

// Can run at any stage, so both parts are optional: a throw while parsing comes before there is a
// reader, a wrong format before there is a scene. The built roots go first, then the scene that
// held them.
void SceneLoadOperation::Fail(const std::string& aError)
{
    _error = aError;
    Log::Error("Scene '" + _name + "' (" + _path + ") could not be loaded: " + aError);
    if (_reader)
        _reader->DestroyBuilt();
    if (_scene.IsValid())
        SceneManager::UnloadScene(_scene);
    _scene = Scene();
    _stage = Stage::Done;
    // Callers wait for 0.9 before they allow activation; a failure must not keep them waiting.
    _progress = 1.0f;
}

bool SceneLoadOperation::Advance()
{
    try {
        return Step();
    } catch (const std::exception& e) {
        Fail(e.what());
        return true;
    }
}

bool SceneLoadOperation::Step()
{
    if (_stage == Stage::Start) {
        std::string error;
        _json = std::make_unique<nlohmann::json>(ReadJsonLimited(_document, JsonKind::Scene, "", &error));
        _document.clear();
        _reader = std::make_unique<TemplateReader>(*_resolver, "scene " + _path);
        if (_json->is_discarded()) {
            Fail("the document " + error);
            return true;
        }
        const nlohmann::json* roots = _reader->OpenScene(*_json);
        if (!roots) {
            Fail(_reader->GetError());
            return true;
        }
        _rootCount = roots->size();
        _scene = SceneManager::BeginLoadScene(_name, _path);
        _stage = Stage::Build;
    }
    if (_stage == Stage::Build) {
        if (!_scene.IsValid()) {
            Fail("the scene was unloaded while it loaded");
            return true;
        }
        // The budget is tested between roots, not inside one: with 200 objects built in this step,
        // a next root of 500 is still built whole and the step ends at 700.
        const nlohmann::json& roots = (*_json)["roots"];
        const int start = _reader->GetBuiltObjectCount();
        while (_nextRoot < _rootCount && _reader->GetBuiltObjectCount() - start < kObjectsPerStep) {
            if (!_reader->BuildObject(roots[_nextRoot], _scene, nullptr)) {
                Fail(_reader->GetError());
                return true;
            }
            ++_nextRoot;
        }
        // With 1 of 4 roots built this gives 0.8 * 1 / 4 = 0.2. A scene without roots goes
        // straight to 0.8, which avoids dividing by zero.
        _progress = _rootCount ? kBuiltProgress * float(_nextRoot) / float(_rootCount) : kBuiltProgress;
        if (_nextRoot < _rootCount)
            return false;
        _stage = Stage::Properties;
        return false;
    }
    if (_stage == Stage::Properties) {
        if (!_scene.IsValid()) {
            Fail("the scene was unloaded while it loaded");
            return true;
        }
        if (!_reader->ApplyProperties()) {
            Fail(_reader->GetError());
            return true;
        }
        // Drops the reader's pointers into the JSON. From here a failure no longer destroys the
        // roots through the reader; unloading the scene has to remove them.
        _reader->Release();
        _progress = kHeldProgress;
        _stage = Stage::Waiting;
    }
    if (_stage == Stage::Waiting) {
        if (!_scene.IsValid()) {
            Fail("the scene was unloaded while it loaded");
            return true;
        }
        // Activation is allowed by default, so an unheld load passes through here in the same call
        // that applied the properties.
        if (!_allowActivation)
            return false;
        if (!SceneManager::FinishLoadScene(_scene, _mode)) {
            Fail("the engine refused to finish the scene");
            return true;
        }
        _json.reset();
        _reader.reset();
        _progress = 1.0f;
        _stage = Stage::Done;
    }
    return _stage == Stage::Done;
}

bool SceneUnloadOperation::Advance()
{
    // Read before the unload, while the handle can still name the scene for the message.
    const std::string name = _scene.GetName();
    _failed = !_scene.IsValid() || !SceneManager::UnloadScene(_scene);
    if (_failed)
        Log::Error("Scene '" + name + "' could not be unloaded");
    _done = true;
    return true;
}

} // namespace Engine
