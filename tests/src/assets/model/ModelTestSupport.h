/*
 * Supplies the shared ground of the model tests: a bike mapping as JSON, a part factory and
 * ModelFixture, which runs the proxies on fixture bundles. SetUp feeds kBikeMapping to an
 * AssetMappingProxy and registers it with a ModelLoaderProxy on one facade; Build then caches
 * bundles and assembles a model from them. The remaining helpers read the outcome back from the
 * bike table, the scene, the template cache and the materials. Log lines are collected by level
 * behind one mutex, and a line logged as an error fails the test at TearDown.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/PartVO.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace ModelTest {

// The bike mapping of the fixture bundles (tests/src/assets/model/fixtures).
//   TST  the render bike: a frame coloured per model colour, colour-specific tanks,
//        a seat with colour variants, a mirror with child colours and a colour template.
//   DEP  the worked example of the dependency rules.
//   PAR  templates hanging below other templates.
//   DEP2 the conditions beyond the worked example.
//   COL  colour swaps of colour-specific templates.
//   DUP / DUP1  two bundles holding a template of the same name, in both orders.
//   BAD  a bundle nobody has; EMPTY  no bundles at all.
inline const char* const kBikeMapping = R"([
  { "modelCode": "TST", "modelYears": [2024], "assetBundles": ["bike"], "defaultColor": "red",
    "configurableParts": [
      { "prefab": "frame", "default": true, "colors": [
          { "id": "red", "child": "Body", "materials": ["frame_red"] },
          { "id": "blue", "child": "Body", "materials": ["frame_blue"] } ] },
      { "prefab": "tank_red", "default": true, "modelColor": "red" },
      { "prefab": "tank_blue", "default": true, "modelColor": "blue" },
      { "id": "seat-std", "prefab": "seat", "default": false },
      { "id": "seat-brown", "prefab": "seat_brown", "default": false },
      { "id": "mirror-1", "prefab": "mirror", "default": false, "colors": [
          { "id": "chrome", "child": "Arm/Glass", "materials": ["chrome", "extra"] },
          { "id": "chrome", "child": "Cap", "materials": ["", "chrome"] },
          { "id": "chrome", "child": "Nowhere", "materials": ["chrome"] },
          { "id": "gold", "prefab": "mirror_gold_cap" } ] } ] },
  { "modelCode": "DEP", "modelYears": [2024], "assetBundles": ["deps"],
    "configurableParts": [
      { "prefab": "d", "default": true },
      { "id": "p", "prefab": "q", "replaces": ["d"], "default": false },
      { "id": "p", "prefab": "s", "showIf": "x", "default": false },
      { "id": "x", "prefab": "x", "default": false },
      { "prefab": "h", "hideIf": "x", "default": true },
      { "id": "e", "prefab": "rack_cover", "modelColor": "", "default": false } ] },
  { "modelCode": "DEP2", "modelYears": [2024], "assetBundles": ["deps"],
    "configurableParts": [
      { "prefab": "rack", "showIf": "x", "default": true },
      { "id": "x", "prefab": "x", "default": false },
      { "id": "bag", "prefab": "bag", "showIf": "x", "hideIf": "lamp", "default": false },
      { "id": "lamp", "prefab": "lamp", "default": false },
      { "id": "mount", "prefab": "lamp_mount", "hideIf": "x", "default": false } ] },
  { "modelCode": "COL", "modelYears": [2024], "assetBundles": ["bike"], "defaultColor": "red",
    "configurableParts": [
      { "prefab": "tank_red", "default": true, "modelColor": "red",
        "colors": [ { "id": "blue", "child": "Shell", "materials": ["frame_base"] } ] },
      { "prefab": "tank_blue", "default": true, "modelColor": "blue",
        "colors": [ { "id": "blue", "child": "Shell", "materials": ["frame_base"] } ] },
      { "prefab": "seat", "default": true, "modelColor": "red" },
      { "prefab": "seat", "default": true, "modelColor": "blue" } ] },
  { "modelCode": "BAD", "modelYears": [2024], "assetBundles": ["missing"],
    "configurableParts": [ { "prefab": "d", "default": true } ] },
  { "modelCode": "EMPTY", "modelYears": [2024], "assetBundles": [], "configurableParts": [] },
  { "modelCode": "PAR", "modelYears": [2024], "assetBundles": ["deps"],
    "configurableParts": [
      { "prefab": "rack", "default": true },
      { "id": "bag", "prefab": "bag", "parent": "rack", "default": false },
      { "id": "mount", "prefab": "lamp_mount", "default": false },
      { "id": "lamp", "prefab": "lamp", "parent": "lamp_mount", "default": false },
      { "id": "cover", "prefab": "rack_cover", "replaces": ["rack"], "default": false } ] },
  { "modelCode": "DUP", "modelYears": [2024], "assetBundles": ["second", "first"],
    "configurableParts": [ { "prefab": "dup", "default": true } ] },
  { "modelCode": "DUP1", "modelYears": [2024], "assetBundles": ["first", "second"],
    "configurableParts": [ { "prefab": "dup", "default": true } ] }
])";

// The structure-version folder the builder wrote at build time (bundles below "Linux/").
inline std::filesystem::path BundleFolder()
{
    // A macro the build has to define; this header gives it no fallback.
    return MODEL_TEST_BUNDLES;
}

// Builds a part whose colours pair aColorKeys with aVariants by position. Missing variants become
// empty codes and surplus ones are ignored: keys black and brown with the single variant seat-std
// give brown an empty VariationPartCode. No colour is selected; a test that needs one sets
// SelectedColorKey itself.
inline std::shared_ptr<PartVO> MakePart(const std::string& aId, const std::vector<std::string>& aColorKeys = {},
                                        const std::vector<std::string>& aVariants = {})
{
    auto part = std::make_shared<PartVO>();
    part->ID = aId;
    part->PartType = "type-" + aId;
    for (std::size_t i = 0; i < aColorKeys.size(); ++i) {
        auto color = std::make_shared<PartColorDetailsVO>();
        color->Key = aColorKeys[i];
        // The index check lets the variant list be shorter than the key list.
        color->VariationPartCode = i < aVariants.size() ? aVariants[i] : std::string();
        part->Colors.push_back(color);
    }
    return part;
}

// An engine, a facade with the mapping and model proxies, and the logger's
// lines by level. Bundles are loaded from the fixture files on demand.
class ModelFixture : public Engine::Testing::RuntimeTest {
protected:
    ModelFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    static constexpr const char* kFacadeKey = "ModelTest";

    void SetUp() override
    {
        // Throwing is turned off so that a logged warning or error reaches the callbacks below as
        // a line and the code under test carries on.
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        // The callbacks are set before the proxies exist, so lines logged while the mapping is
        // read are kept as well.
        AppLogger::SetLogCallback([this](const std::string& aText) { Record(_logs, aText); });
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { Record(_warnings, aText); });
        AppLogger::SetLogErrorCallback([this](const std::string& aText) { Record(_errors, aText); });
        _facade = Mvc::Facade::GetInstance(kFacadeKey);
        auto mappings = std::make_shared<AssetMappingProxy>();
        // Hands the JSON straight to the proxy, as if the feed had just arrived, so no download is
        // involved.
        mappings->OnDataLoaded("bikemapping", FeedTypes{}, kBikeMapping);
        // An empty result would mean the mapping was not understood; stopping here is clearer than
        // having each later lookup fail.
        ASSERT_FALSE(mappings->GetAssetMaps().empty());
        _facade->RegisterProxy(mappings);
        _facade->RegisterProxy(std::make_shared<ModelLoaderProxy>());
        // A borrowed pointer: the facade holds the shared one.
        _proxy = _facade->Retrieve<ModelLoaderProxy>();
    }

    void TearDown() override
    {
        // Cleared before the runtime is torn down, so that it is not left pointing at a proxy that
        // may be gone.
        _proxy = nullptr;
        RuntimeTest::TearDown();
        // Checked after the base teardown, so errors logged during shutdown count too. The
        // streamed front() is evaluated only when the expectation fails, that is, when there is a
        // first element.
        EXPECT_TRUE(_errors.empty()) << _errors.front();
    }

    // Returns the already loaded bundle of that name if there is one, so repeated calls give the
    // same pointer and the file is not opened twice. A file that cannot be loaded fails the test
    // and yields null, so tests about missing bundles have to check for the file first.
    Engine::AssetBundle* Bundle(const std::string& aName)
    {
        for (Engine::AssetBundle* loaded : Engine::AssetBundle::GetAllLoadedAssetBundles()) {
            if (loaded->GetName() == aName) {
                return loaded;
            }
        }
        Engine::AssetBundle* bundle = Engine::AssetBundle::LoadFromFile(BundleFolder() / "Linux" / aName);
        EXPECT_TRUE(bundle) << aName;
        return bundle;
    }

    // Caches the bundles as the model-load flow does and builds the bare model.
    Engine::GameObject* Build(const std::string& aModel, const std::vector<std::string>& aBundles)
    {
        // Starts from an empty cache, so only the bundles named here can supply templates.
        _proxy->ClearCachedAssetBundles();
        // Bundles are cached in the order given. That order is part of the test for DUP and DUP1,
        // whose two bundles hold a template of the same name.
        for (const std::string& name : aBundles) {
            _proxy->CacheAssetBundle(name, Bundle(name));
        }
        // The year is fixed to the one that the mapping's entries list.
        return _proxy->LoadDefaultModel(aModel, 2024, true);
    }

    // The bike table's names as they stand.
    std::set<std::string> TableNames() const
    {
        std::set<std::string> names;
        for (const auto& entry : _proxy->GetCurrentBikeList()) {
            names.insert(entry.first);
        }
        return names;
    }

    // The bike table's names, checked against the scene: every shown template is live,
    // active and below the bike root.
    std::set<std::string> Shown() const
    {
        std::set<std::string> names;
        Engine::GameObject* bike = _proxy->GetCurrentBike();
        for (const auto& [name, object] : _proxy->GetCurrentBikeList()) {
            names.insert(name);
            // An entry can outlive its object, in which case the reference tests false; the checks
            // below are then skipped instead of touching it.
            EXPECT_TRUE(object) << name << " is shown but gone";
            if (object && bike) {
                EXPECT_TRUE(object->GetTransform()->IsChildOf(bike->GetTransform())) << name << " is not on the bike";
                EXPECT_TRUE(object->IsActiveInHierarchy()) << name << " is shown but inactive";
            }
        }
        // The names are returned even when a check has failed, so the caller's comparison is
        // reported as well. Being a set, the result does not depend on the table's order.
        return names;
    }

    // Names of the objects below a bundle's node of the template cache, with whether
    // each is inactive there.
    static std::map<std::string, bool> CacheContents(const std::string& aBundle)
    {
        std::map<std::string, bool> contents;
        Engine::GameObject* tree = Engine::GameObject::Find(ModelLoaderProxy::CACHE_NODE_NAME);
        // A missing cache tree gives the same empty map as a bundle without a node, so an empty
        // result does not tell the two apart.
        if (!tree) {
            return contents;
        }
        Engine::Transform* node = nullptr;
        for (int i = 0; i < tree->GetTransform()->GetChildCount(); ++i) {
            Engine::Transform* child = tree->GetTransform()->GetChild(i);
            if (child->GetGameObject()->GetName() == aBundle) {
                node = child;
            }
        }
        // The node test in the condition skips the loop when the bundle has no node.
        for (int i = 0; node && i < node->GetChildCount(); ++i) {
            Engine::GameObject* instance = node->GetChild(i)->GetGameObject();
            // True means inactive. The object's own flag is read, not its state in the hierarchy,
            // so an inactive parent does not make a template look switched off.
            contents[instance->GetName()] = !instance->IsActiveSelf();
        }
        return contents;
    }

    // Finds the material in one slot of the object itself, or of a descendant when a path such as
    // Arm/Glass is given. Null covers a missing object, an unknown path, a target without a
    // MeshRenderer and a slot past the end, so the result of ShownObject can be passed on
    // unchecked.
    static std::shared_ptr<Render::Material> MaterialOf(Engine::GameObject* aObject, const std::string& aPath = "",
                                                        std::size_t aSlot = 0)
    {
        if (!aObject) {
            return nullptr;
        }
        Engine::Transform* target = aPath.empty() ? aObject->GetTransform() : aObject->GetTransform()->Find(aPath);
        auto* renderer = target ? target->GetGameObject()->GetComponent<Render::MeshRenderer>() : nullptr;
        // Slots count from zero: with two materials, slot 1 is the last valid one and slot 2 gives
        // null.
        if (!renderer || renderer->GetSharedMaterials().size() <= aSlot) {
            return nullptr;
        }
        return renderer->GetSharedMaterials()[aSlot];
    }

    static std::string MaterialName(Engine::GameObject* aObject, const std::string& aPath = "", std::size_t aSlot = 0)
    {
        auto material = MaterialOf(aObject, aPath, aSlot);
        // The placeholder lets a test compare strings without a null check, and a mismatch then
        // reads clearly in the output.
        return material ? material->GetName() : std::string("<none>");
    }

    // Looks the name up in the bike table, not in the scene; null when the table has no such entry
    // or its object is gone.
    Engine::GameObject* ShownObject(const std::string& aName) const
    {
        for (const auto& [name, object] : _proxy->GetCurrentBikeList()) {
            if (name == aName) {
                return object.Get();
            }
        }
        return nullptr;
    }

    // Matches a complete line, not a part of one, so a test has to spell out the full text.
    bool Logged(const std::string& aText) const { return Has(_logs, aText); }
    bool Warned(const std::string& aText) const { return Has(_warnings, aText); }
    // Returns a copy made under the lock, so the caller can walk it while new lines arrive.
    std::vector<std::string> Logs() const
    {
        std::lock_guard<std::mutex> guard(_lock);
        return _logs;
    }
    // Errors are left in place on purpose of the check in TearDown: clearing the lines midway
    // cannot hide one.
    void ClearLogs()
    {
        std::lock_guard<std::mutex> guard(_lock);
        _logs.clear();
        _warnings.clear();
    }

    Mvc::Facade* _facade = nullptr;
    ModelLoaderProxy* _proxy = nullptr;

private:
    void Record(std::vector<std::string>& aInto, const std::string& aText)
    {
        // Record, Has, Logs and ClearLogs each take this lock themselves. The mutex is not
        // recursive, so none of them may be called while it is held.
        std::lock_guard<std::mutex> guard(_lock);
        aInto.push_back(aText);
    }
    bool Has(const std::vector<std::string>& aLines, const std::string& aText) const
    {
        std::lock_guard<std::mutex> guard(_lock);
        return std::find(aLines.begin(), aLines.end(), aText) != aLines.end();
    }

    // Mutable because the const readers lock it too.
    mutable std::mutex _lock;
    std::vector<std::string> _logs;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
};

using Names = std::set<std::string>;

} // namespace ModelTest
