// The replace, show-if and hide-if rules of the bike mapping and the model-colour swap.

#include "src/assets/ModelLoaderProxy.h"

#include "src/catalogue/PartVO.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>

namespace {

// Decides which templates of the bike mapping are shown, from the configured parts, the model
// colour and the conditions between templates. SetModelColor exchanges the templates bound to the
// old colour for those of the new one and stores the colour last. CheckDependencies reads that
// stored colour; it first restores and replaces default templates, then judges the ShowIf and
// HideIf conditions against the bike table. Both collect their changes in lists before they touch
// the bike, and make them through AddAssetOf and RemoveAsset.
bool Contains(const std::vector<std::string>& aNames, const std::string& aName)
{
    return std::find(aNames.begin(), aNames.end(), aName) != aNames.end();
}

// Compares the pointers, so two mapping entries that name the same template remain separate
// candidates.
void AddOnce(ModelLoaderProxy::AssetPartList& aList, const std::shared_ptr<AssetPartVO>& aEntry)
{
    if (aEntry && std::find(aList.begin(), aList.end(), aEntry) == aList.end()) {
        aList.push_back(aEntry);
    }
}

} // namespace

// A missing list or an unset id counts as not configured.
bool ModelLoaderProxy::IsConfigured(const PartList* aAllParts, const std::optional<std::string>& aPartID)
{
    if (!aAllParts || !aPartID) {
        return false;
    }
    return std::any_of(aAllParts->begin(), aAllParts->end(),
                       [&aPartID](const auto& aPart) { return aPart && IsSamePartId(aPartID, aPart->ID); });
}

// Picks entries by ShowIf alone; CheckDependencies adds the part's HideIf entries itself.
ModelLoaderProxy::AssetPartList ModelLoaderProxy::GetDependingAssetsOfPart(const PartVO& aPart) const
{
    AssetPartList result;
    for (const auto& entry : GetConfigParts()) {
        if (entry && !IsBlank(entry->ShowIf) && IsSamePartId(entry->ID, aPart.ID)) {
            result.push_back(entry);
        }
    }
    return result;
}

// Starts from the names in the bike table, so a hidden template is not found here.
// CheckDependencies gathers hidden candidates from the configured parts and the default entries.
ModelLoaderProxy::AssetPartList ModelLoaderProxy::GetDependingAssetsOnBike(const PartList& aAllParts) const
{
    AssetPartList result;
    for (const auto& shown : _currentBikeList) {
        for (const auto& entry : GetConfigParts()) {
            if (entry && entry->Prefab == shown.first && (!IsBlank(entry->ShowIf) || !IsBlank(entry->HideIf)) &&
                IsDefaultOrConfigured(*entry, &aAllParts)) {
                result.push_back(entry);
            }
        }
    }
    return result;
}

void ModelLoaderProxy::SetModelColor(const std::optional<std::string>& aColor, const PartList* aAllParts)
{
    if (aColor == _currentBikeColor) {
        return;
    }
    AppLogger::Log("SetModelColor: {0}", aColor.value_or(""));
    const auto& entries = GetConfigParts();
    const bool known = aColor && std::any_of(entries.begin(), entries.end(), [&aColor](const auto& aEntry) {
                           return aEntry && aEntry->ModelColor == aColor;
                       });
    // A colour that no entry carries leaves the bike and the stored colour as they were. An unset
    // colour ends here too, so aColor can be dereferenced further down.
    if (!known) {
        AppLogger::Log("Model color: {0} not found in bike mapping; canceling color change.", aColor.value_or(""));
        return;
    }

    std::vector<std::string> removeNames;
    AssetPartList addEntries;
    for (const auto& entry : entries) {
        if (!entry) {
            continue;
        }
        const std::string prefab = entry->Prefab.value_or("");
        if (entry->ModelColor) {
            // Still compares with the old colour, which is why _currentBikeColor may change only
            // at the end. While that is unset, no entry matches it and nothing is marked for
            // removal.
            if (entry->ModelColor == _currentBikeColor && IsDefaultOrConfigured(*entry, aAllParts) &&
                !Contains(removeNames, prefab)) {
                removeNames.push_back(prefab);
            }
            if (entry->ModelColor == aColor && IsDefaultOrConfigured(*entry, aAllParts)) {
                addEntries.push_back(entry);
            }
        }
        // Recoloured before any template is swapped, so only what is shown now takes the colour.
        if (entry->Colors && IsShown(prefab)) {
            ColorizePart(*entry, GetBikeObject(prefab), *aColor);
        }
    }
    for (const auto& entry : addEntries) {
        // A template used by both colours must stay. If "frame" is listed for red and for blue, a
        // change from red to blue puts it in removeNames and in addEntries, and this step takes it
        // off the removal list. One erase is enough, because names were entered there once.
        auto kept = std::find(removeNames.begin(), removeNames.end(), entry->Prefab.value_or(""));
        if (kept != removeNames.end()) {
            removeNames.erase(kept);
        }
        AddAssetOf(*entry);
    }
    for (const std::string& name : removeNames) {
        RemoveAsset(name);
    }
    _currentBikeColor = aColor;
}

// Expects the full list of configured parts, because a default template comes back as soon as no
// part in the list replaces it.
void ModelLoaderProxy::CheckDependencies(const PartList& aAllParts)
{
    AssetPartList candidates;
    std::vector<std::string> replaced;
    std::vector<std::string> replacedOnBike;
    const auto& entries = GetConfigParts();

    for (const auto& part : aAllParts) {
        if (!part) {
            continue;
        }
        for (const auto& entry : GetDependingAssetsOfPart(*part)) {
            AddOnce(candidates, entry);
        }
        for (const auto& entry : entries) {
            if (!entry || !IsSamePartId(entry->ID, part->ID)) {
                continue;
            }
            for (const std::string& name : entry->Replaces) {
                // The full list later keeps replaced defaults from being restored or shown again,
                // whether or not they are on the bike now; replacedOnBike holds just those that
                // have to be taken off.
                replaced.push_back(name);
                if (GetBikeObject(name)) {
                    replacedOnBike.push_back(name);
                }
            }
            // A hidden hide-if template of a configured part must be judged again once its
            // condition is gone, or it would never come back.
            if (!IsBlank(entry->HideIf)) {
                AddOnce(candidates, entry);
            }
        }
    }

    AssetPartList restore;
    // Brings back unconditional defaults. If a part replacing "seat" is configured, "seat" is in
    // replaced and stays away; once that part has left aAllParts, the name is no longer there and
    // "seat" is added again, provided its colour matches.
    for (const auto& entry : entries) {
        if (entry && entry->IsDefault && !IsBlank(entry->Prefab) && !entry->ShowIf && !entry->HideIf &&
            IsColourMatching(*entry) && !Contains(replaced, *entry->Prefab) && !GetBikeObject(*entry->Prefab)) {
            restore.push_back(entry);
        }
    }
    for (const auto& entry : restore) {
        AddAssetOf(*entry);
    }
    for (const std::string& name : replacedOnBike) {
        RemoveAsset(name);
    }

    // Has to follow the restore and replace steps, since it reads the bike table they have just
    // changed.
    for (const auto& entry : GetDependingAssetsOnBike(aAllParts)) {
        AddOnce(candidates, entry);
    }
    // Default entries with a condition belong to the bare model, so they are judged even if no
    // configured part names them and they are hidden at present.
    for (const auto& entry : entries) {
        if (entry && entry->IsDefault && (!IsBlank(entry->ShowIf) || !IsBlank(entry->HideIf)) &&
            !Contains(replaced, entry->Prefab.value_or(""))) {
            AddOnce(candidates, entry);
        }
    }

    // Judged on the state after the restore and replace steps; what this pass shows or hides is
    // judged by the next pass.
    AssetPartList toShow;
    AssetPartList toHide;
    for (const auto& candidate : candidates) {
        // An entry bound to another model colour is neither shown nor hidden here.
        if (!IsBlank(candidate->ModelColor) && candidate->ModelColor != _currentBikeColor) {
            continue;
        }
        const std::string prefab = candidate->Prefab.value_or("");
        const bool shown = IsShown(prefab);
        const bool hasShowIf = candidate->ShowIf.has_value();
        const bool hasHideIf = candidate->HideIf.has_value();
        const bool showIfShown = hasShowIf && IsShown(*candidate->ShowIf);
        const bool hideIfShown = hasHideIf && IsShown(*candidate->HideIf);
        // Once ShowIf is set, it alone decides, and HideIf counts just for entries without it.
        // With ShowIf "rack", a shown template stays while "rack" is shown and goes when it is
        // not; a hidden one comes back with "rack".
        if (hasShowIf && shown && showIfShown) {
            continue;
        }
        if (hasShowIf && shown && !showIfShown) {
            toHide.push_back(candidate);
        } else if (hasHideIf && shown && hideIfShown) {
            toHide.push_back(candidate);
        } else if (hasShowIf && !shown && showIfShown) {
            toShow.push_back(candidate);
        } else if (hasHideIf && !hasShowIf && !shown && !hideIfShown && !Contains(replaced, prefab) &&
                   (candidate->IsDefault || !candidate->ModelColor || candidate->ModelColor == _currentBikeColor)) {
            // Its hide-if template has gone: back as its own part (or the bare model) shows it.
            toShow.push_back(candidate);
        }
    }
    // No template is in both lists: a hidden one can enter toShow and a shown one toHide, and the
    // bike did not change while they were filled.
    for (const auto& entry : toShow) {
        // A met condition is not enough; the entry must also be a default or belong to a
        // configured part.
        if (IsDefaultOrConfigured(*entry, &aAllParts)) {
            AddAssetOf(*entry);
        }
    }
    for (const auto& entry : toHide) {
        RemoveAsset(entry->Prefab.value_or(""));
    }
}
