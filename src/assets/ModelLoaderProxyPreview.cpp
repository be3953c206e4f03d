// The configurator's preview branch "temp": candidate parts beside the bike and the
// renderers of highlighted parts.

#include "src/assets/ModelLoaderProxy.h"

#include "src/catalogue/PartVO.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace {

// Builds a temporary branch of candidate parts beside the bike and takes it down again.
// CreatePartsBranchOfPartVO and GetRenderersOfParts both clear the previous preview first, then
// place objects through AddPartToBranch and AddPrefabToBranch. Each placed object is recorded in
// _tempList with its former parent, and bike objects hidden meanwhile go into
// _tempDefaultPartList. ClearTempBranches works from these two lists, so an object moved or hidden
// without a record would not be brought back.
void AddRendererOnce(ModelLoaderProxy::RendererList& aList, Render::MeshRenderer* aRenderer)
{
    if (aRenderer &&
        std::none_of(aList.begin(), aList.end(), [aRenderer](const auto& aRef) { return aRef.Get() == aRenderer; })) {
        aList.emplace_back(aRenderer);
    }
}

// Walks depth first, so an object's own renderer comes before those of its children. Inactive
// objects are included, and one that is gone ends its branch of the walk.
void CollectRenderers(Engine::GameObject* aObject, ModelLoaderProxy::RendererList& aList)
{
    if (!aObject || !aObject->IsAlive()) {
        return;
    }
    AddRendererOnce(aList, aObject->GetComponent<Render::MeshRenderer>());
    Engine::Transform* transform = aObject->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        CollectRenderers(transform->GetChild(i)->GetGameObject(), aList);
    }
}

} // namespace

// Template names may occur in several entries; the first whose colour matches the bike wins, and
// null means there is none.
std::shared_ptr<AssetPartVO> ModelLoaderProxy::GetAssetOfPrefabName(const std::string& aPrefab) const
{
    for (const auto& entry : GetConfigParts()) {
        if (entry && IsColourMatching(*entry) && entry->Prefab == aPrefab) {
            return entry;
        }
    }
    return nullptr;
}

// Prefers the entry whose template is on the bike. For entries a, b and c of one part, all with
// their ShowIf met, b is returned if just b is on the bike, and c, the last, if none is.
std::shared_ptr<AssetPartVO> ModelLoaderProxy::GetAssetOfPartId(const std::string& aPartId) const
{
    std::shared_ptr<AssetPartVO> last;
    for (const auto& entry : GetConfigParts()) {
        if (!entry || !IsSamePartId(entry->ID, aPartId) || !IsShowIfMet(*entry)) {
            continue;
        }
        if (GetBikeObject(entry->Prefab.value_or(""))) {
            return entry;
        }
        last = entry;
    }
    return last;
}

// Returns null when ShowIf is not met, as it does for a template that cannot be found, so callers
// have to test the result.
Engine::GameObject* ModelLoaderProxy::AddPartToBranch(const AssetPartVO& theAsset, bool aClone)
{
    if (!IsShowIfMet(theAsset)) {
        AppLogger::Log("Skipping {1} because {0} is not visible", theAsset.ShowIf.value_or(""),
                       theAsset.Prefab.value_or(""));
        return nullptr;
    }
    return AddPrefabToBranch(theAsset.Prefab.value_or(""), aClone);
}

// Without aClone the real object moves into the branch, be it a bike part or a cached template,
// and is missing from its old place until ClearTempBranches runs.
Engine::GameObject* ModelLoaderProxy::AddPrefabToBranch(const std::string& aPrefab, bool aClone)
{
    Engine::GameObject* object = GetBikeObject(aPrefab);
    if (!object) {
        object = getPrefab(aPrefab, true);
    }
    if (!object) {
        return nullptr;
    }
    object->SetName(aPrefab);
    if (aClone) {
        object = Engine::Instantiate(object);
    }
    // The branch is made when the first object is placed. It hangs below the bike, if there is
    // one, and so disappears together with it.
    if (!_tempPartBranch) {
        Engine::GameObject* branch = Engine::GameObject::Create(TEMP_BRANCH_NAME);
        if (Engine::GameObject* bike = _currentBike.Get()) {
            branch->GetTransform()->SetParent(bike->GetTransform(), true);
        }
        _tempPartBranch = branch;
    }
    Engine::Transform* transform = object->GetTransform();
    // The parent must be read before the move below; afterwards it would be the branch itself, and
    // the way back would be lost.
    _tempList.emplace_back(object, transform->GetParent(), aClone);
    transform->SetPosition(glm::vec3(0.0f));
    transform->SetParent(_tempPartBranch->GetTransform(), true);
    return object;
}

// A part with one colour or none has nothing to choose and keeps its materials, as does one whose
// selected index is out of range.
void ModelLoaderProxy::CheckDefaultPartColor(const PartVO* aPart, const AssetPartVO* aAssetPart,
                                             Engine::GameObject* aObject)
{
    if (!aPart || !aAssetPart || !aObject || !aObject->IsAlive() || aPart->Colors.size() <= 1) {
        return;
    }
    const int index = aPart->GetSelectedColorIndex();
    if (index < 0 || index >= static_cast<int>(aPart->Colors.size()) || !aPart->Colors[index]) {
        return;
    }
    // Skipping the prefabs keeps a preview from showing or hiding the colour's templates on the
    // bike.
    SetPartColor(aObject, aAssetPart, aPart, aPart->Colors[index]->Key, true);
}

// Unless aSkipDefaultParts is set, the result starts with a leading object for the state without
// the candidates: the default part they replace or, failing that, an inactive copy of the first
// accessory that can be placed. The candidates follow in the order of aParts and the mapping.
ModelLoaderProxy::ObjectList ModelLoaderProxy::CreatePartsBranchOfPartVO(const PartList& aParts, bool aSkipDefaultParts)
{
    ClearTempBranches(true);
    ObjectList result;
    if (!_currentBikeMappingVO) {
        return result;
    }
    // Copied: placing templates may not disturb the walk over the entries.
    const std::vector<std::shared_ptr<AssetPartVO>> entries = GetConfigParts();
    bool leading = false;

    if (!aSkipDefaultParts) {
        std::shared_ptr<AssetPartVO> defaultPart;
        for (const auto& part : aParts) {
            if (defaultPart) {
                break;
            }
            if (!part) {
                continue;
            }
            for (const auto& entry : entries) {
                if (defaultPart) {
                    break;
                }
                if (!entry || !IsSamePartId(entry->ID, part->ID) || entry->Replaces.empty() || !IsShowIfMet(*entry)) {
                    continue;
                }
                // The first usable name ends the whole search. If a part replaces "x" and "y" and
                // just "y" has an entry that matches the colour and has its ShowIf met, "y"
                // becomes the default part and later parts are not examined.
                for (const std::string& name : entry->Replaces) {
                    std::shared_ptr<AssetPartVO> replaced = GetAssetOfPrefabName(name);
                    if (replaced && IsShowIfMet(*replaced)) {
                        defaultPart = replaced;
                        break;
                    }
                }
            }
        }
        if (defaultPart) {
            // If the default part cannot be placed, leading stays false and the loop below
            // supplies the inactive copy instead.
            if (Engine::GameObject* object = AddPartToBranch(*defaultPart, false)) {
                AppLogger::Log("found default branch part {0} - {1}", defaultPart->ID.value_or(""),
                               defaultPart->Prefab.value_or(""));
                result.emplace_back(object);
                leading = true;
            }
        }
    }

    for (const auto& part : aParts) {
        if (!part || part->DefaultPart) {
            continue;
        }
        for (const auto& entry : entries) {
            if (!entry || !IsSamePartId(entry->ID, part->ID) || entry->IsDefault) {
                continue;
            }
            if (!IsShowIfMet(*entry)) {
                AppLogger::Log("acc part {0} skipped because {1} is not visible", entry->Prefab.value_or(""),
                               entry->ShowIf.value_or(""));
                continue;
            }
            if (!IsBlank(entry->ModelColor) && entry->ModelColor != _currentBikeColor) {
                continue;
            }
            // A copy is needed because the same entry is placed for real just below. For
            // accessories a and b without a default part, the result is the inactive copy of a,
            // then a, then b.
            if (!aSkipDefaultParts && !leading) {
                if (Engine::GameObject* empty = AddPartToBranch(*entry, true)) {
                    AppLogger::Log("Adding empty part {0} - {1}", entry->ID.value_or(""), entry->Prefab.value_or(""));
                    result.emplace_back(empty);
                    empty->SetActive(false);
                    leading = true;
                }
            }
            if (Engine::GameObject* object = AddPartToBranch(*entry, false)) {
                AppLogger::Log("Adding branch part {0} - {1}", entry->ID.value_or(""), entry->Prefab.value_or(""));
                result.emplace_back(object);
                CheckDefaultPartColor(part.get(), entry.get(), object);
            }
        }
    }
    return result;
}

// Returns the renderers to highlight and also keeps them in _tempRenderers with their part type,
// until the next ClearTempBranches.
ModelLoaderProxy::RendererList ModelLoaderProxy::GetRenderersOfParts(const PartList& aParts,
                                                                     const PartList* aRemovedParts)
{
    ClearTempBranches(true);
    RendererList result;
    ObjectList toHide;
    std::vector<std::string> names;
    if (!_currentBikeMappingVO) {
        return result;
    }

    for (const auto& part : aParts) {
        if (!part) {
            continue;
        }
        std::shared_ptr<AssetPartVO> entry = GetAssetOfPartId(part->ID);
        if (!entry) {
            continue;
        }
        for (const std::string& name : entry->Replaces) {
            // Just noted for now. Hiding waits until all parts are placed, so a copy of a bike
            // object is made before this method deactivates its source.
            if (Engine::GameObject* replaced = GetBikeObject(name)) {
                toHide.emplace_back(replaced);
            }
        }
        // A part already on the bike is highlighted as a copy while the bike object is hidden.
        Engine::GameObject* onBike = GetBikeObject(entry->Prefab.value_or(""));
        if (onBike) {
            toHide.emplace_back(onBike);
        }
        Engine::GameObject* placed = AddPartToBranch(*entry, onBike != nullptr);
        if (!placed) {
            continue;
        }
        names.push_back(placed->GetName());
        for (const auto& renderer : FindRenderers(placed)) {
            if (renderer) {
                _tempRenderers.emplace_back(renderer.Get(), part->PartType);
                result.push_back(renderer);
            }
        }
    }

    if (aRemovedParts) {
        for (const auto& part : *aRemovedParts) {
            if (!part) {
                continue;
            }
            std::shared_ptr<AssetPartVO> entry = GetAssetOfPartId(part->ID);
            // A removed part whose template has just been placed for highlighting is left alone,
            // so one template is not treated as both added and removed.
            if (!entry || std::find(names.begin(), names.end(), entry->Prefab.value_or("")) != names.end()) {
                continue;
            }
            Engine::GameObject* hide = nullptr;
            // At most one object is hidden for a removed part. With Replaces {"a", "b"} and just
            // "b" on the bike, that is "b"; if neither is there, it is the part's own template.
            for (const std::string& name : entry->Replaces) {
                if ((hide = GetBikeObject(name))) {
                    break;
                }
            }
            if (!hide) {
                hide = GetBikeObject(entry->Prefab.value_or(""));
            }
            if (hide) {
                toHide.emplace_back(hide);
            }
        }
    }

    // An object may be listed twice, for instance when two parts replace the same template; hiding
    // it and showing it again twice does no harm.
    for (const auto& object : toHide) {
        if (Engine::GameObject* hidden = object.Get()) {
            hidden->SetActive(false);
            _tempDefaultPartList.push_back(object);
        }
    }
    return result;
}

// Covers all that was placed in the branch, copies included. An object that is gone adds nothing.
ModelLoaderProxy::RendererList ModelLoaderProxy::GetHighlightsParts() const
{
    RendererList result;
    for (const TMP_PART& part : _tempList) {
        for (const auto& renderer : FindRenderers(part.part.Get())) {
            result.push_back(renderer);
        }
    }
    return result;
}

// The result begins with the live entries of aRenderers, followed by those found below aObject,
// each renderer once. A null aObject adds none.
ModelLoaderProxy::RendererList ModelLoaderProxy::FindRenderers(Engine::GameObject* aObject,
                                                               const RendererList* aRenderers)
{
    RendererList list;
    if (aRenderers) {
        for (const auto& renderer : *aRenderers) {
            AddRendererOnce(list, renderer.Get());
        }
    }
    CollectRenderers(aObject, list);
    return list;
}

// An empty property block takes the overrides off a renderer and leaves its materials as they are.
// The walk follows the bike table, so bike objects moved to the preview are reached, but its
// copies are not.
void ModelLoaderProxy::ClearAllRenderers()
{
    const Render::MaterialPropertyBlock empty;
    for (const auto& shown : _currentBikeList) {
        for (const auto& renderer : FindRenderers(shown.second.Get())) {
            if (renderer) {
                renderer->SetPropertyBlock(empty);
            }
        }
    }
}

// Looks for an entry of this part that replaces something; whether the replaced template can be
// found is not checked.
bool ModelLoaderProxy::HasDefaultPart(const PartVO& aPart) const
{
    const auto& entries = GetConfigParts();
    return std::any_of(entries.begin(), entries.end(), [&aPart](const auto& aEntry) {
        return aEntry && IsSamePartId(aEntry->ID, aPart.ID) && !aEntry->Replaces.empty();
    });
}

void ModelLoaderProxy::PutBackFromBranch(const TMP_PART& aPart)
{
    Engine::GameObject* object = aPart.part.Get();
    // An object outside the bike table came from the template cache and goes back there.
    if (!BikeListHoldsObject(object)) {
        returnPrefab(object);
        return;
    }
    // A bike object goes back where it hung, as long as that place outlives the branch.
    Engine::Transform* previous = aPart.parent.Get();
    Engine::GameObject* branch = _tempPartBranch.Get();
    // An object placed twice has the branch as parent in its second record. Going back there would
    // destroy it with the branch, so the bike root takes its place, or no parent if there is no
    // bike.
    if (!previous || (branch && (previous == branch->GetTransform() || previous->IsChildOf(branch->GetTransform())))) {
        previous = _currentBike ? _currentBike->GetTransform() : nullptr;
    }
    object->GetTransform()->SetParent(previous, true);
}

// With aResetParts, bike objects go to the origin directly below the bike root; without it, they
// return to the parent they were recorded with. Hidden objects are shown again either way, even if
// the branch is already gone.
void ModelLoaderProxy::ClearTempBranches(bool aResetParts)
{
    _tempRenderers.clear();
    const ObjectList hidden = std::move(_tempDefaultPartList);
    // A vector that was moved from has no guaranteed content, so it is emptied explicitly before
    // new objects are recorded.
    _tempDefaultPartList.clear();
    for (const auto& object : hidden) {
        if (Engine::GameObject* live = object.Get()) {
            live->SetActive(true);
        }
    }
    Engine::GameObject* branch = _tempPartBranch.Get();
    if (!branch) {
        // A branch that went with its bike leaves nothing to put back; its records must not
        // move templates of a later bike.
        _tempList.clear();
        _tempPartBranch.Reset();
        return;
    }

    const std::vector<TMP_PART> placed = _tempList;
    for (const TMP_PART& part : placed) {
        Engine::GameObject* object = part.part.Get();
        // Copies stay below the branch and are destroyed with it.
        if (!object || part.clone) {
            continue;
        }
        if (!aResetParts) {
            // Templates and bike objects must outlive the branch, which takes only the copies with it.
            PutBackFromBranch(part);
            continue;
        }
        object->GetTransform()->SetPosition(glm::vec3(0.0f));
        if (BikeListHoldsObject(object)) {
            object->GetTransform()->SetParent(_currentBike ? _currentBike->GetTransform() : nullptr, true);
        } else {
            returnPrefab(object);
        }
    }
    // Must come after the loop, since destroying the branch takes along whatever still hangs below
    // it.
    Engine::Destroy(branch);
    _tempList.clear();
    // Destruction may wait until the end of the frame; without the reset, a preview built in the
    // same frame would still find the old branch and place its parts there.
    _tempPartBranch.Reset();
}
