#pragma once

#include "src/catalogue/AssetMapVO.h"
#include "src/catalogue/AssetPartVO.h"

#include "platform/engine/Ref.h"
#include "platform/mvc/Proxy.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class AssetBundle;
class GameObject;
class Transform;
} // namespace Engine

namespace Render {
class Material;
class MeshRenderer;
} // namespace Render

class LightingSettings;
class PartVO;

// Owner of the one assembled bike of the application and of the templates it
// is assembled from. Every template of the latest bundle result exists once,
// inactive below "cachedAssets"; showing a template moves that very object
// below the bike root, hiding it moves it back. The only copies are the saved
// originals of recoloured parts and those of the preview branch "temp".
//
// Template names compare exactly; catalogue part ids compare with mapping ids
// ignoring case, everywhere, so that the dependency rules and the part
// operations always agree on which entries belong to a part.
class ModelLoaderProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ModelLoaderProxy";
    static constexpr const char* CACHE_NODE_NAME = "cachedAssets";
    static constexpr const char* TEMP_BRANCH_NAME = "temp";

    class CACHED_PREFAB {
    public:
        CACHED_PREFAB(Engine::GameObject* aPrefab, Engine::Transform* aParent);

        Engine::Ref<Engine::GameObject> prefab;
        Engine::Ref<Engine::Transform> parent;
    };

    class PART_RENDERER {
    public:
        PART_RENDERER(Render::MeshRenderer* aRenderer, std::string aPartType);

        Engine::Ref<Render::MeshRenderer> renderer;
        std::string partType;
    };

    class TMP_PART {
    public:
        TMP_PART(Engine::GameObject* aPart, Engine::Transform* aParent, bool aClone);

        Engine::Ref<Engine::GameObject> part;
        Engine::Ref<Engine::Transform> parent;
        bool clone;
    };

    using PartList = std::vector<std::shared_ptr<PartVO>>;
    using AssetPartList = std::vector<std::shared_ptr<AssetPartVO>>;
    using ObjectList = std::vector<Engine::Ref<Engine::GameObject>>;
    using RendererList = std::vector<Engine::Ref<Render::MeshRenderer>>;
    // Template name to the object shown under it, in the order names were added.
    using BikeList = std::vector<std::pair<std::string, Engine::Ref<Engine::GameObject>>>;

    ModelLoaderProxy();

    // --- Read-only state ---------------------------------------------------------
    Engine::GameObject* GetCurrentBike() const { return _currentBike.Get(); }
    const std::shared_ptr<AssetMapVO>& GetCurrentBikeMapping() const { return _currentBikeMappingVO; }
    const std::string& GetCurrentBikeModel() const { return _currentBikeModel; }
    // Templates the current bike asked for that no cached bundle holds (a
    // part whose bundle entry failed to load), in the order asked.
    const std::vector<std::string>& GetMissingPrefabs() const { return _missingPrefabs; }
    // Unset from the start of a default-model build until a colour is applied.
    const std::optional<std::string>& GetCurrentBikeColor() const { return _currentBikeColor; }
    const std::vector<PART_RENDERER>& GetPartRenderers() const { return _tempRenderers; }
    // The bike table; an entry's object may be gone.
    const BikeList& GetCurrentBikeList() const { return _currentBikeList; }
    // Whether the bike table holds the name (the "shown" of the dependency rules).
    bool IsShown(const std::string& aPrefab) const;

    // --- Template cache ----------------------------------------------------------
    void CacheAssetBundle(const std::string& aBundleName, Engine::AssetBundle* aBundle);
    void ClearCachedAssetBundles();
    bool IsAssetBundleCached(const std::string& aBundleName) const;
    Engine::GameObject* getPrefab(const std::string& aId, bool aReparent);
    void returnPrefab(Engine::GameObject* aPrefab);
    // The showroom's lighting and reflection cubes for the bike's materials:
    // handed to every cached template and material now and to every bundle
    // cached later. Null goes back to the default showroom's settings.
    void SetLightingSettings(std::shared_ptr<LightingSettings> aSettings);
    const std::shared_ptr<LightingSettings>& GetLightingSettings();
    // Compiles the shader programs of every cached material and template
    // and of the shown bike as they would draw now (Render::Renderer).
    void PrepareShaders();
    static constexpr const char* DEFAULT_LIGHTING_SETTINGS = "Effects/Lighting/Showroom";

    // --- The bike ----------------------------------------------------------------
    Engine::GameObject* AddAsset(const std::string& aPrefab, const std::optional<std::string>& aParent);
    void RemoveAsset(const std::string& aPrefab);
    Engine::GameObject* LoadDefaultModel(const std::string& aModel, int aModelYear, bool aOverride);
    void ClearBikeAssets();
    void AddParts(const PartList& aParts);
    void RemoveParts(const PartList& aParts);
    Engine::GameObject* GetPartObject(const std::string& aId) const;
    std::shared_ptr<Render::Material> getMaterial(const std::string& aId) const;

    // --- Dependencies and colours ------------------------------------------------
    void SetModelColor(const std::optional<std::string>& aColor, const PartList* aAllParts);
    void CheckDependencies(const PartList& aAllParts);
    AssetPartList GetDependingAssetsOfPart(const PartVO& aPart) const;
    AssetPartList GetDependingAssetsOnBike(const PartList& aAllParts) const;
    static bool IsConfigured(const PartList* aAllParts, const std::optional<std::string>& aPartID);
    void SetPartColor(Engine::GameObject* aPartObject, const AssetPartVO* aAssetPartVO, const PartVO* aPartVO,
                      const std::optional<std::string>& aColorKey, bool aSkipPrefabs);
    void SetPartPreviewColor(const std::string& aColor, const PartVO& aPart, Engine::GameObject* aObject = nullptr);
    void ColorizePart(const AssetPartVO& aPart, Engine::GameObject* aPrefab, const std::string& aColor);
    void CopyMaterials(Engine::GameObject* aPartObject, Engine::GameObject* aNewPartObject, bool aCheckForInstance);

    // --- Preview branches --------------------------------------------------------
    ObjectList CreatePartsBranchOfPartVO(const PartList& aParts, bool aSkipDefaultParts);
    RendererList GetRenderersOfParts(const PartList& aParts, const PartList* aRemovedParts);
    RendererList GetHighlightsParts() const;
    void ClearTempBranches(bool aResetParts);
    void ClearAllRenderers();
    bool HasDefaultPart(const PartVO& aPart) const;
    Engine::GameObject* AddPartToBranch(const AssetPartVO& theAsset, bool aClone);
    Engine::GameObject* AddPrefabToBranch(const std::string& aPrefab, bool aClone);
    std::shared_ptr<AssetPartVO> GetAssetOfPrefabName(const std::string& aPrefab) const;
    std::shared_ptr<AssetPartVO> GetAssetOfPartId(const std::string& aPartId) const;
    void CheckDefaultPartColor(const PartVO* aPart, const AssetPartVO* aAssetPart, Engine::GameObject* aObject);
    static RendererList FindRenderers(Engine::GameObject* aObject, const RendererList* aRenderers = nullptr);

private:
    static bool IsBlank(const std::optional<std::string>& aText) { return !aText || aText->empty(); }
    // Catalogue part id against a mapping id: set, and equal ignoring case.
    static bool IsSamePartId(const std::optional<std::string>& aMappingId, const std::string& aPartId);

    bool IsColourNeutral(const AssetPartVO& aEntry) const { return IsBlank(aEntry.ModelColor); }
    bool IsColourMatching(const AssetPartVO& aEntry) const;
    // A blank ShowIf, or one naming a shown template.
    bool IsShowIfMet(const AssetPartVO& aEntry) const;
    bool IsDefaultOrConfigured(const AssetPartVO& aEntry, const PartList* aAllParts) const;
    // The live object the bike table holds under the name, else null.
    Engine::GameObject* GetBikeObject(const std::string& aPrefab) const;
    BikeList::iterator FindBikeEntry(const std::string& aPrefab);
    BikeList::const_iterator FindBikeEntry(const std::string& aPrefab) const;
    bool BikeListHoldsObject(const Engine::GameObject* aObject) const;
    Engine::GameObject* AddAssetOf(const AssetPartVO& aEntry);
    const std::vector<std::shared_ptr<AssetPartVO>>& GetConfigParts() const;
    void PutBackFromBranch(const TMP_PART& aPart);
    void ApplyLightingTo(Engine::GameObject* aRoot);

    std::map<std::string, std::shared_ptr<Render::Material>> _materialCache;
    BikeList _currentBikeList;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _currentPartsList;
    Engine::Ref<Engine::GameObject> _tempPartBranch;
    std::vector<TMP_PART> _tempList;
    std::vector<PART_RENDERER> _tempRenderers;
    ObjectList _tempDefaultPartList;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _tempInstancesOfOriginalParts;
    Engine::Ref<Engine::GameObject> _currentBike;
    std::shared_ptr<AssetMapVO> _currentBikeMappingVO;
    std::string _currentBikeModel;
    std::vector<std::string> _missingPrefabs;
    std::optional<std::string> _currentBikeColor = std::string();
    std::map<std::string, std::map<std::string, CACHED_PREFAB>> _cachedPrefabs;
    Engine::Ref<Engine::GameObject> _cachedPrefabTree;
    std::shared_ptr<LightingSettings> _lightingSettings;
    bool _defaultLightingTried = false;
};
