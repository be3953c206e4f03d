// Part colours: colour variants, colour-specific templates and material lists.

#include "src/assets/ModelLoaderProxy.h"

#include "src/catalogue/PartVO.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

// Gives a part the look of one colour key by one of two routes. If the catalogue part has a
// variation code for the key and the mapping entry has no Colors, SetPartColor finds the variant's
// template and lets CopyMaterials take over its materials. Otherwise it shows or hides the
// templates tied to the colours, unless told to skip them, and ColorizePart writes the listed
// materials. A variant without a template also ends in ColorizePart, which does nothing without
// Colors. CopyMaterials saves a part's first look in _tempInstancesOfOriginalParts, so that a
// later call can bring it back.
void ModelLoaderProxy::SetPartColor(Engine::GameObject* aPartObject, const AssetPartVO* aAssetPartVO,
                                    const PartVO* aPartVO, const std::optional<std::string>& aColorKey,
                                    bool aSkipPrefabs)
{
    AppLogger::Log("SetPartColor: {0} - {1} - {2} - {3}", aColorKey.value_or(""),
                   aAssetPartVO ? aAssetPartVO->ID.value_or("") : std::string(),
                   aAssetPartVO ? aAssetPartVO->Prefab.value_or("") : std::string(), aSkipPrefabs);
    if (!aColorKey || !aPartObject || !aAssetPartVO) {
        return;
    }

    // Without a catalogue part the code is empty, so aPartVO is known to be set inside the branch
    // below.
    const std::string variant = aPartVO ? aPartVO->GetVariationCodeOfColor(*aColorKey) : std::string();
    if (!variant.empty() && !aAssetPartVO->Colors) {
        AppLogger::Log("Set Part Variation Color: {0} - {1} - {2}", *aColorKey, aPartVO->ID, variant);
        Engine::GameObject* variantTemplate = nullptr;
        for (const auto& entry : GetConfigParts()) {
            if (!entry || !IsSamePartId(entry->ID, variant)) {
                continue;
            }
            AppLogger::Log("Found variant prefab: {0}", entry->Prefab.value_or(""));
            variantTemplate = getPrefab(entry->Prefab.value_or(""), false);
            // An entry whose template cannot be had does not end the search; the next entry with
            // the same id gets its turn.
            if (variantTemplate) {
                break;
            }
        }
        if (variantTemplate) {
            Engine::GameObject* copy = Engine::Instantiate(variantTemplate);
            // Lives to the end of the frame; it must not be drawn meanwhile.
            copy->SetActive(false);
            // CopyMaterials compares this name with the part's own to notice a return to the
            // original look, so the copy must carry the exact template name.
            copy->SetName(variantTemplate->GetName());
            CopyMaterials(aPartObject, copy, true);
            // The part's renderers hold the materials by shared pointer, so these outlive the
            // copy.
            Engine::Destroy(copy);
            return;
        }
    }

    if (aAssetPartVO->Colors && !aSkipPrefabs) {
        // Copied: showing or hiding a template must not disturb the walk.
        const std::vector<std::shared_ptr<AssetMaterialVO>> colors = *aAssetPartVO->Colors;
        for (const auto& color : colors) {
            if (!color || !color->Prefab) {
                continue;
            }
            // With records for red and blue and the key red, the red template is added and the
            // blue one removed.
            if (color->ColorKey == aColorKey) {
                AddAsset(*color->Prefab, std::nullopt);
            } else {
                RemoveAsset(*color->Prefab);
            }
        }
    }
    ColorizePart(*aAssetPartVO, aPartObject, *aColorKey);
}

// Uses the first mapping entry of the part and ignores later ones with the same id. Without
// aObject the part's object is looked up; if there is none, SetPartColor returns without a change.
void ModelLoaderProxy::SetPartPreviewColor(const std::string& aColor, const PartVO& aPart, Engine::GameObject* aObject)
{
    for (const auto& entry : GetConfigParts()) {
        if (!entry || !IsSamePartId(entry->ID, aPart.ID)) {
            continue;
        }
        Engine::GameObject* object = aObject ? aObject : GetPartObject(aPart.ID);
        SetPartColor(object, entry.get(), &aPart, aColor, false);
        return;
    }
}

// Applies each colour record whose key equals aColor exactly, so one colour may recolour several
// children through several records. A record without a Child acts on the object itself.
void ModelLoaderProxy::ColorizePart(const AssetPartVO& aPart, Engine::GameObject* aPrefab, const std::string& aColor)
{
    if (!aPart.Colors || aColor.empty() || !aPrefab || !aPrefab->IsAlive()) {
        return;
    }
    for (const auto& color : *aPart.Colors) {
        if (!color || color->ColorKey != aColor) {
            continue;
        }
        std::vector<Engine::GameObject*> targets;
        if (color->Child) {
            Engine::Transform* root = aPrefab->GetTransform();
            // Direct children may share a name, and all of those that match are recoloured.
            for (int i = 0; i < root->GetChildCount(); ++i) {
                Engine::Transform* child = root->GetChild(i);
                if (child->GetGameObject()->GetName() == *color->Child) {
                    targets.push_back(child->GetGameObject());
                }
            }
            // Find is the fallback for when no direct child bears the name; it adds one target at
            // most.
            if (targets.empty()) {
                if (Engine::Transform* found = root->Find(*color->Child)) {
                    targets.push_back(found->GetGameObject());
                }
            }
        } else {
            targets.push_back(aPrefab);
        }
        if (targets.empty()) {
            AppLogger::LogWarning("Colorable part {0} not found", color->Child.value_or(""));
            continue;
        }
        for (Engine::GameObject* target : targets) {
            auto* renderer = target->GetComponent<Render::MeshRenderer>();
            if (!renderer) {
                continue;
            }
            std::vector<std::shared_ptr<Render::Material>> materials = renderer->GetSharedMaterials();
            // The shorter list sets the limit. With materials {"", "red"} on a renderer of three
            // slots, two are visited: slot 0 keeps its material because the name is empty, slot 1
            // takes "red" if getMaterial finds it, and slot 2 is not touched.
            const std::size_t slots = std::min(color->Materials.size(), materials.size());
            for (std::size_t i = 0; i < slots; ++i) {
                if (color->Materials[i].empty()) {
                    continue;
                }
                if (std::shared_ptr<Render::Material> material = getMaterial(color->Materials[i])) {
                    materials[i] = material;
                }
            }
            // The loop above changed a local list; the renderer takes the new materials with this
            // call.
            renderer->SetSharedMaterials(std::move(materials));
        }
    }
}

void ModelLoaderProxy::CopyMaterials(Engine::GameObject* aPartObject, Engine::GameObject* aNewPartObject,
                                     bool aCheckForInstance)
{
    if (!aPartObject || !aNewPartObject) {
        return;
    }
    Engine::GameObject* source = aNewPartObject;
    if (aCheckForInstance) {
        const std::string& name = aPartObject->GetName();
        // The first recolouring saves an inactive copy of the part under its name, before any
        // material is written below. Later calls find that entry and leave it alone, so it keeps
        // the look from before the first change.
        auto saved = _tempInstancesOfOriginalParts.find(name);
        if (saved != _tempInstancesOfOriginalParts.end()) {
            // The part's own template as its variant: its original materials come back.
            if (source->GetName() == name && saved->second) {
                source = saved->second.Get();
            }
        } else {
            Engine::GameObject* original = Engine::Instantiate(aPartObject);
            original->SetActive(false);
            _tempInstancesOfOriginalParts.emplace(name, Engine::Ref<Engine::GameObject>(original));
        }
    }

    // Materials move between the two roots and between direct children of equal name. Deeper
    // descendants are not visited, and a child without a counterpart keeps what it has.
    auto* targetRenderer = aPartObject->GetComponent<Render::MeshRenderer>();
    auto* sourceRenderer = source->GetComponent<Render::MeshRenderer>();
    if (targetRenderer && sourceRenderer) {
        targetRenderer->SetSharedMaterials(sourceRenderer->GetSharedMaterials());
    }
    Engine::Transform* target = aPartObject->GetTransform();
    Engine::Transform* from = source->GetTransform();
    for (int i = 0; i < target->GetChildCount(); ++i) {
        Engine::GameObject* child = target->GetChild(i)->GetGameObject();
        auto* childRenderer = child->GetComponent<Render::MeshRenderer>();
        if (!childRenderer) {
            continue;
        }
        // The search does not stop at a match, so among source children of the same name the last
        // one decides.
        for (int j = 0; j < from->GetChildCount(); ++j) {
            Engine::GameObject* sourceChild = from->GetChild(j)->GetGameObject();
            auto* sourceChildRenderer = sourceChild->GetComponent<Render::MeshRenderer>();
            if (sourceChildRenderer && sourceChild->GetName() == child->GetName()) {
                childRenderer->SetSharedMaterials(sourceChildRenderer->GetSharedMaterials());
            }
        }
    }
}
