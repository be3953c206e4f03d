/*
 * Builds the bike from templates that move between a hidden cache tree and the bike's root instead
 * of being copied for each use. CacheAssetBundle fills the tree with inactive instances;
 * LoadDefaultModel picks a mapping and shows its default entries, and AddParts and RemoveParts
 * then change that set through AddAsset and RemoveAsset. Underneath, getPrefab moves a template
 * onto the bike and returnPrefab moves it back, while _currentBikeList records what is shown.
 * Bundles have to be cached before a bike is loaded, since getPrefab finds nothing else. Materials
 * are cached by name apart from the tree.
 */
#include "src/assets/ModelLoaderProxy.h"
#include "platform/text/Ascii.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/PartVO.h"
#include "src/toolkit/effects/LightingSettings.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* NO_MAPPING = "no bike mapping is assembled";

} // namespace

ModelLoaderProxy::CACHED_PREFAB::CACHED_PREFAB(Engine::GameObject* aPrefab, Engine::Transform* aParent)
    : prefab(aPrefab), parent(aParent)
{}

ModelLoaderProxy::PART_RENDERER::PART_RENDERER(Render::MeshRenderer* aRenderer, std::string aPartType)
    : renderer(aRenderer), partType(std::move(aPartType))
{}

ModelLoaderProxy::TMP_PART::TMP_PART(Engine::GameObject* aPart, Engine::Transform* aParent, bool aClone)
    : part(aPart), parent(aParent), clone(aClone)
{}

ModelLoaderProxy::ModelLoaderProxy() : Mvc::Proxy(NAME)
{}

// --- Helpers -----------------------------------------------------------------------

bool ModelLoaderProxy::IsSamePartId(const std::optional<std::string>& aMappingId, const std::string& aPartId)
{
    // ASCII case is ignored, so "AB1" and "ab1" are the same part. An entry without an id matches
    // no part, not even one with an empty id.
    return aMappingId && Text::ToLowerAscii(*aMappingId) == Text::ToLowerAscii(aPartId);
}

bool ModelLoaderProxy::IsColourMatching(const AssetPartVO& aEntry) const
{
    // A neutral entry fits whatever the bike's colour is. Any other needs an exact match, so an
    // entry for "red" fails while no colour is set.
    return IsColourNeutral(aEntry) || aEntry.ModelColor == _currentBikeColor;
}

bool ModelLoaderProxy::IsShowIfMet(const AssetPartVO& aEntry) const
{
    // A blank ShowIf is no condition at all and counts as met.
    return IsBlank(aEntry.ShowIf) || IsShown(*aEntry.ShowIf);
}

bool ModelLoaderProxy::IsDefaultOrConfigured(const AssetPartVO& aEntry, const PartList* aAllParts) const
{
    return aEntry.IsDefault || IsConfigured(aAllParts, aEntry.ID);
}

bool ModelLoaderProxy::IsShown(const std::string& aPrefab) const
{
    // An empty name never names a shown template.
    return !aPrefab.empty() && FindBikeEntry(aPrefab) != _currentBikeList.end();
}

ModelLoaderProxy::BikeList::iterator ModelLoaderProxy::FindBikeEntry(const std::string& aPrefab)
{
    return std::find_if(_currentBikeList.begin(), _currentBikeList.end(),
                        [&aPrefab](const auto& aEntry) { return aEntry.first == aPrefab; });
}

ModelLoaderProxy::BikeList::const_iterator ModelLoaderProxy::FindBikeEntry(const std::string& aPrefab) const
{
    return std::find_if(_currentBikeList.begin(), _currentBikeList.end(),
                        [&aPrefab](const auto& aEntry) { return aEntry.first == aPrefab; });
}

Engine::GameObject* ModelLoaderProxy::GetBikeObject(const std::string& aPrefab) const
{
    // Null covers two cases: the prefab is not listed, or it is listed but its object is gone.
    // AddAsset needs to tell them apart and therefore uses FindBikeEntry itself.
    auto entry = FindBikeEntry(aPrefab);
    return entry == _currentBikeList.end() ? nullptr : entry->second.Get();
}

bool ModelLoaderProxy::BikeListHoldsObject(const Engine::GameObject* aObject) const
{
    return std::any_of(_currentBikeList.begin(), _currentBikeList.end(),
                       [aObject](const auto& aEntry) { return aEntry.second.Get() == aObject; });
}

const std::vector<std::shared_ptr<AssetPartVO>>& ModelLoaderProxy::GetConfigParts() const
{
    // The result is a reference, so the case without a mapping needs a vector that outlives the
    // call. Callers can then loop without testing for a mapping.
    static const std::vector<std::shared_ptr<AssetPartVO>> none;
    return _currentBikeMappingVO ? _currentBikeMappingVO->ConfigParts : none;
}

Engine::GameObject* ModelLoaderProxy::AddAssetOf(const AssetPartVO& aEntry)
{
    return AddAsset(aEntry.Prefab.value_or(""), aEntry.Parent);
}

// --- Template cache ----------------------------------------------------------------

void ModelLoaderProxy::CacheAssetBundle(const std::string& aBundleName, Engine::AssetBundle* aBundle)
{
    if (!aBundle || aBundleName.empty()) {
        AppLogger::LogWarning("AssetBundle: {0} is null", aBundleName);
        return;
    }
    // The first load of a bundle name stays. To refresh its templates, ClearCachedAssetBundles has
    // to run first.
    if (_cachedPrefabs.count(aBundleName) > 0) {
        AppLogger::Log("AssetBundle: {0} already cached", aBundleName);
        return;
    }
    if (!_cachedPrefabTree) {
        _cachedPrefabTree = Engine::GameObject::Create(CACHE_NODE_NAME);
    }
    Engine::GameObject* node = Engine::GameObject::Create(aBundleName);
    node->GetTransform()->SetParent(_cachedPrefabTree->GetTransform());

    const std::vector<std::string> theAssetNames = aBundle->GetAllAssetNames();
    // A bundle without assets gets no record, so IsAssetBundleCached keeps answering false for it.
    if (theAssetNames.empty()) {
        AppLogger::Log("theAssetNames: {0} is empty", aBundleName);
        return;
    }

    std::map<std::string, CACHED_PREFAB> records;
    for (const std::string& assetName : theAssetNames) {
        if (assetName.find(".prefab") != std::string::npos) {
            if (Engine::GameObject* original = aBundle->LoadAsset<Engine::GameObject>(assetName)) {
                const std::string ownName = original->GetName();
                // Stems of templates in different folders may collide; the first one stays.
                if (records.count(ownName) == 0) {
                    Engine::GameObject* instance = Engine::Instantiate(original, node->GetTransform());
                    // The name has to equal the record's key, because returnPrefab finds the way
                    // back to the cache by the object's name.
                    instance->SetName(ownName);
                    instance->SetActive(false);
                    records.emplace(ownName, CACHED_PREFAB(instance, node->GetTransform()));
                }
            }
        }
        if (assetName.find(".mat") != std::string::npos) {
            if (std::shared_ptr<Render::Material> material = aBundle->LoadAsset<Render::Material>(assetName)) {
                // Kept for the whole run: the first material of a name serves every later colouring.
                if (_materialCache.count(material->GetName()) == 0) {
                    // The cache gets a copy of its own because it outlives the bundle, which
                    // ModelLoadCommand may have released when the next model is requested.
                    std::shared_ptr<Render::Material> copy = material->Clone();
                    copy->SetName(material->GetName());
                    _materialCache.emplace(material->GetName(), std::move(copy));
                }
            }
        }
    }
    _cachedPrefabs.emplace(aBundleName, std::move(records));
    // Without the showroom's cubes the product materials see only the dim
    // default ambient: chrome and paint render dark and flat.
    ApplyLightingTo(node);
}

const std::shared_ptr<LightingSettings>& ModelLoaderProxy::GetLightingSettings()
{
    // The default is tried once. If it is missing, the flag keeps later calls from loading and
    // warning again, and they return null.
    if (!_lightingSettings && !_defaultLightingTried) {
        _defaultLightingTried = true;
        _lightingSettings = Engine::Resources::Load<LightingSettings>(DEFAULT_LIGHTING_SETTINGS);
        if (!_lightingSettings) {
            AppLogger::LogWarning("Lighting settings not found: {0}", DEFAULT_LIGHTING_SETTINGS);
        }
    }
    return _lightingSettings;
}

void ModelLoaderProxy::SetLightingSettings(std::shared_ptr<LightingSettings> aSettings)
{
    _lightingSettings = std::move(aSettings);
    // With the flag cleared, passing null falls back to the default settings: the ApplyLightingTo
    // call right below loads them.
    _defaultLightingTried = false;
    ApplyLightingTo(_cachedPrefabTree.Get());
    // Needed besides the cache tree, because a template that is shown hangs below the bike and is
    // not reached from the tree.
    ApplyLightingTo(_currentBike.Get());
}

void ModelLoaderProxy::PrepareShaders()
{
    // A cached material may not be worn by a renderer yet, so walking the two trees alone could
    // miss it.
    for (const auto& [name, material] : _materialCache) {
        if (material) {
            Render::Renderer::PrepareShader(*material);
        }
    }
    for (Engine::GameObject* root : {_cachedPrefabTree.Get(), _currentBike.Get()}) {
        if (root) {
            Render::Renderer::PrepareShaders(*root);
        }
    }
}

void ModelLoaderProxy::ApplyLightingTo(Engine::GameObject* aRoot)
{
    const std::shared_ptr<LightingSettings>& settings = GetLightingSettings();
    if (!settings) {
        return;
    }
    for (const auto& [name, material] : _materialCache) {
        if (material) {
            settings->ApplyTo(*material);
        }
    }
    // Tested only after the materials, so new settings reach the material cache even when there is
    // no tree or bike yet.
    if (!aRoot) {
        return;
    }
    for (Render::MeshRenderer* renderer : aRoot->GetComponentsInChildren<Render::MeshRenderer>(true)) {
        settings->ApplyTo(renderer->GetSharedMaterials());
    }
}

void ModelLoaderProxy::ClearCachedAssetBundles()
{
    // Templates on the bike hang below its root and not in this tree, so they stay visible, but
    // their records are gone. _materialCache is left alone, as its materials serve later bikes
    // too.
    if (Engine::GameObject* tree = _cachedPrefabTree.Get()) {
        Engine::Destroy(tree);
    }
    _cachedPrefabTree.Reset();
    _cachedPrefabs.clear();
}

bool ModelLoaderProxy::IsAssetBundleCached(const std::string& aBundleName) const
{
    return _cachedPrefabs.count(aBundleName) > 0;
}

Engine::GameObject* ModelLoaderProxy::getPrefab(const std::string& aId, bool aReparent)
{
    if (!_currentBikeMappingVO) {
        AppLogger::LogWarning("Prefab not found: {0} : {1}", aId, NO_MAPPING);
        return nullptr;
    }
    Engine::GameObject* bike = _currentBike.Get();
    // The mapping's bundle order decides between equal names: with "seat" in both the first and
    // the second bundle, the first one's template is used. Cached bundles the mapping does not
    // name are not searched.
    for (const std::string& bundleName : _currentBikeMappingVO->AssetBundles) {
        auto bundle = _cachedPrefabs.find(bundleName);
        if (bundle == _cachedPrefabs.end()) {
            continue;
        }
        auto record = bundle->second.find(aId);
        // The bike root is required even for a plain lookup with aReparent false; without it the
        // search ends in the warning.
        if (record == bundle->second.end() || !record->second.prefab || !bike) {
            continue;
        }
        Engine::GameObject* instance = record->second.prefab.Get();
        if (aReparent) {
            instance->GetTransform()->SetParent(bike->GetTransform(), true);
            instance->SetActive(true);
        }
        return instance;
    }
    AppLogger::LogWarning("Prefab not found in _cachedPrefabs: {0}", aId);
    // Only a real attempt to show a template counts as missing, and each name is noted once,
    // however often it is asked for.
    if (aReparent && bike && std::find(_missingPrefabs.begin(), _missingPrefabs.end(), aId) == _missingPrefabs.end()) {
        _missingPrefabs.push_back(aId);
    }
    return nullptr;
}

void ModelLoaderProxy::returnPrefab(Engine::GameObject* aPrefab)
{
    if (!aPrefab || !aPrefab->IsAlive()) {
        AppLogger::LogWarning("Prefab not found in _cachedPrefabs: {0}", "unknown");
        return;
    }
    const std::string name = aPrefab->GetName();
    if (!_currentBikeMappingVO) {
        AppLogger::LogWarning("Prefab not found: {0} : {1}", name, NO_MAPPING);
        return;
    }

    // A saved copy holds the look the part had originally. It is put back before the template
    // returns to the cache, so the next use does not start with the old colouring; the copy has
    // then served its purpose.
    auto saved = _tempInstancesOfOriginalParts.find(name);
    if (saved != _tempInstancesOfOriginalParts.end()) {
        Engine::GameObject* original = saved->second.Get();
        CopyMaterials(aPrefab, original, false);
        if (original) {
            Engine::Destroy(original);
        }
        _tempInstancesOfOriginalParts.erase(saved);
    }

    for (const std::string& bundleName : _currentBikeMappingVO->AssetBundles) {
        auto bundle = _cachedPrefabs.find(bundleName);
        if (bundle == _cachedPrefabs.end()) {
            continue;
        }
        auto record = bundle->second.find(name);
        if (record == bundle->second.end() || !record->second.prefab) {
            continue;
        }
        Engine::GameObject* instance = record->second.prefab.Get();
        // Back to the bundle node the template was created under, and hidden again. Both undo what
        // getPrefab did when it moved the template onto the bike.
        instance->GetTransform()->SetParent(record->second.parent.Get(), true);
        instance->SetActive(false);
        std::erase_if(_tempDefaultPartList, [instance](const auto& aRef) { return aRef.Get() == instance; });
        return;
    }
    AppLogger::LogWarning("Prefab not found in _cachedPrefabs: {0}", name);
}

// --- The bike ------------------------------------------------------------------------

Engine::GameObject* ModelLoaderProxy::AddAsset(const std::string& aPrefab, const std::optional<std::string>& aParent)
{
    Engine::GameObject* object = nullptr;
    auto entry = FindBikeEntry(aPrefab);
    // A prefab already on the bike is reused and only hung anew, so adding it twice leaves a
    // single entry.
    if (entry != _currentBikeList.end()) {
        object = entry->second.Get();
        if (!object) {
            AppLogger::Log("Something wrong as a part was null, restoring: {0}", aPrefab);
            // The dead entry has to go, or the check at the end would find the name still listed
            // and not record the restored object.
            _currentBikeList.erase(entry);
        }
    }
    if (!object) {
        object = getPrefab(aPrefab, true);
    }
    if (!object) {
        return nullptr;
    }

    object->SetName(aPrefab);
    object->GetTransform()->SetPosition(glm::vec3(0.0f));
    // The root is the fallback: an entry whose parent "fork" is not on the bike hangs directly
    // below the root instead of being dropped.
    Engine::Transform* parent = _currentBike ? _currentBike->GetTransform() : nullptr;
    if (!IsBlank(aParent)) {
        Engine::GameObject* parentObject = GetBikeObject(*aParent);
        // A template can never hang below itself or its own children.
        if (parentObject && parentObject != object &&
            !parentObject->GetTransform()->IsChildOf(object->GetTransform())) {
            parent = parentObject->GetTransform();
        }
    }
    object->GetTransform()->SetParent(parent, true);

    // Searched again because the erase above may have invalidated the iterator.
    if (FindBikeEntry(aPrefab) == _currentBikeList.end()) {
        AppLogger::Log("AddAsset {0}", aPrefab);
        _currentBikeList.emplace_back(aPrefab, Engine::Ref<Engine::GameObject>(object));
    }
    return object;
}

void ModelLoaderProxy::RemoveAsset(const std::string& aPrefab)
{
    auto entry = FindBikeEntry(aPrefab);
    if (entry == _currentBikeList.end()) {
        AppLogger::Log("Part to be removed not found on bike: {0} or already removed", aPrefab);
        return;
    }
    // If the object is already gone there is nothing to return to the cache, but the entry is
    // still dropped below.
    if (Engine::GameObject* object = entry->second.Get()) {
        returnPrefab(object);
    }
    entry = FindBikeEntry(aPrefab);
    if (entry != _currentBikeList.end()) {
        _currentBikeList.erase(entry);
    }
    AppLogger::Log("Remove from Bike list {0}", aPrefab);
}

Engine::GameObject* ModelLoaderProxy::LoadDefaultModel(const std::string& aModel, int aModelYear, bool aOverride)
{
    // Without the override, asking for the current model changes nothing and hands back the
    // existing root.
    if (aModel == _currentBikeModel && !aOverride) {
        return _currentBike.Get();
    }
    std::shared_ptr<AssetMapVO> mapping;
    if (Mvc::Facade* facade = GetFacade()) {
        if (auto* mappings = facade->Retrieve<AssetMappingProxy>()) {
            mapping = mappings->GetAssetMapOfBike(aModel, aModelYear);
        }
    }
    // Decided before anything is cleared, so an unknown model leaves the present bike standing and
    // only the return value is null.
    if (!mapping) {
        AppLogger::Log("Unknown model or mapping not configured: {0}", aModel);
        return nullptr;
    }

    // Has to run while the old mapping is still set: returnPrefab looks for each template in the
    // bundles of _currentBikeMappingVO. With the new mapping in place first, the old bike's
    // templates would not find their way back.
    ClearBikeAssets();
    _missingPrefabs.clear();
    _currentBike = Engine::GameObject::Create(aModel);
    _currentBikeMappingVO = mapping;
    _currentBikeModel = aModel;
    _currentBikeColor.reset();

    bool hasConditions = false;
    for (const auto& entry : mapping->ConfigParts) {
        if (!entry) {
            continue;
        }
        // Defaults tied to a colour are left out here, since the bike has no colour until
        // SetModelColor is called after the loop.
        if (entry->IsDefault && IsColourNeutral(*entry)) {
            AddAssetOf(*entry);
        }
        if (entry->ShowIf || entry->HideIf) {
            hasConditions = true;
        }
    }
    SetModelColor(mapping->DefaultColor, nullptr);
    // Conditions wait until defaults and colour have been handled, because a ShowIf may name a
    // template that comes later in the mapping. A mapping without conditions skips the pass.
    if (hasConditions) {
        CheckDependencies({});
    }
    return _currentBike.Get();
}

void ModelLoaderProxy::ClearBikeAssets()
{
    _currentPartsList.clear();
    // The loop runs over a copy, so it does not depend on the list staying unchanged while
    // returnPrefab works.
    const BikeList shown = _currentBikeList;
    for (const auto& entry : shown) {
        if (Engine::GameObject* object = entry.second.Get()) {
            returnPrefab(object);
        }
    }
    // The root goes after the templates have been moved back; any still hanging below it would be
    // destroyed with it.
    if (Engine::GameObject* bike = _currentBike.Get()) {
        Engine::Destroy(bike);
    }
    // The root is gone for every later call of this frame too, not only after it.
    _currentBike.Reset();
    _currentBikeList.clear();
    // returnPrefab already dropped the copies of the parts it handled. What remains belongs to
    // parts that did not pass through it.
    for (auto& saved : _tempInstancesOfOriginalParts) {
        if (Engine::GameObject* copy = saved.second.Get()) {
            Engine::Destroy(copy);
        }
    }
    _tempInstancesOfOriginalParts.clear();
}

void ModelLoaderProxy::AddParts(const PartList& aParts)
{
    using Pending = std::pair<std::shared_ptr<PartVO>, std::shared_ptr<AssetPartVO>>;
    std::vector<Pending> pending;
    for (const auto& part : aParts) {
        if (!part) {
            continue;
        }
        for (const auto& entry : GetConfigParts()) {
            // Defaults are left to LoadDefaultModel, and entries with a ShowIf depend on what is
            // shown rather than on the part alone. A part can match several entries, and each is
            // queued.
            if (!entry || !IsSamePartId(entry->ID, part->ID) || entry->IsDefault || !IsBlank(entry->ShowIf)) {
                continue;
            }
            // An empty ModelColor is a colour of its own here, unlike in the colour-matching test.
            if (entry->ModelColor && entry->ModelColor != _currentBikeColor) {
                continue;
            }
            pending.emplace_back(part, entry);
        }
    }
    // A template whose parent is shown later in the same call waits for it, so
    // that it hangs below it whatever order the parts came in (a part and the
    // parts it requires); otherwise the given order stands.
    while (!pending.empty()) {
        auto waitsForParent = [&pending](const Pending& aItem) {
            const std::optional<std::string>& parent = aItem.second->Parent;
            return !IsBlank(parent) && std::any_of(pending.begin(), pending.end(), [&](const Pending& aOther) {
                return &aOther != &aItem && aOther.second->Prefab == parent;
            });
        };
        // For a mirror whose parent is the bar, given as mirror, bar, the mirror waits: the bar is
        // taken first and the mirror then hangs below it.
        auto next =
            std::find_if(pending.begin(), pending.end(), [&](const Pending& aItem) { return !waitsForParent(aItem); });
        // Two templates that name each other as parent would both wait for good. Taking the first
        // one breaks the tie, and since each pass removes one item the loop ends.
        if (next == pending.end()) {
            next = pending.begin();
        }
        // Copied out of the vector, because the erase on the next line would leave references into
        // it dangling.
        const auto [part, entry] = *next;
        pending.erase(next);
        Engine::GameObject* object = AddAssetOf(*entry);
        // With several entries for one part the last one added wins, even if its template was not
        // found and the reference is null.
        _currentPartsList[part->ID] = Engine::Ref<Engine::GameObject>(object);
        if (object) {
            // The catalogue writes "" for a part without a chosen colour.
            std::optional<std::string> key;
            if (!part->SelectedColorKey.empty()) {
                key = part->SelectedColorKey;
            }
            SetPartColor(object, entry.get(), part.get(), key, false);
        }
    }
}

void ModelLoaderProxy::RemoveParts(const PartList& aParts)
{
    for (const auto& part : aParts) {
        if (!part) {
            continue;
        }
        for (const auto& entry : GetConfigParts()) {
            // Broader than AddParts: colour, ShowIf and the default flag play no role, so default
            // entries of that id are taken off too. An entry that is not shown merely logs in
            // RemoveAsset.
            if (entry && IsSamePartId(entry->ID, part->ID)) {
                RemoveAsset(entry->Prefab.value_or(""));
            }
        }
    }
}

Engine::GameObject* ModelLoaderProxy::GetPartObject(const std::string& aId) const
{
    auto entry = _currentPartsList.find(aId);
    // Null both for a part that was not added and for one whose template was not found.
    return entry == _currentPartsList.end() ? nullptr : entry->second.Get();
}

std::shared_ptr<Render::Material> ModelLoaderProxy::getMaterial(const std::string& aId) const
{
    auto entry = _materialCache.find(aId);
    if (entry == _materialCache.end()) {
        AppLogger::LogWarning("Material not found: {0}", aId);
        return nullptr;
    }
    // This is the cache's own material and not a copy, so a change made to it reaches everyone
    // else who uses that name.
    return entry->second;
}
