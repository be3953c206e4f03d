// The part logic's queries and the command's list operations.

#include "src/configurator/ChangePartCommand.h"
#include "src/configurator/ChangePartLists.h"

#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorProxy.h"

#include "platform/mvc/Facade.h"

#include <algorithm>

namespace {

// Below the requesting part, at most this depth lists further parts.
constexpr int kMaxDepth = 2;

using ChangePartLists::HoldsId;
using ChangePartLists::HoldsObject;

// Appends what aBelow finds for each part of aResult but aPart, after the
// parts found so far, each part once and never aPart itself.
template <class F>
void AppendDeeper(ChangePartCommand::PartList& aResult, const PartVO& aPart, F aBelow)
{
    // Deeper finds gather here and join aResult only after the loop, so direct finds stay in
    // front. With aResult {B, C}, where B leads to D and C leads to D and B, collected becomes {D,
    // B} and aResult ends as {B, C, D}.
    ChangePartCommand::PartList collected;
    for (const auto& found : ChangePartCommand::PartList(aResult)) {
        if (found.get() == &aPart) {
            continue;
        }
        for (const auto& deeper : aBelow(*found)) {
            if (deeper.get() != &aPart && !HoldsObject(collected, deeper)) {
                collected.push_back(deeper);
            }
        }
    }
    for (const auto& deeper : collected) {
        if (!HoldsObject(aResult, deeper)) {
            aResult.push_back(deeper);
        }
    }
}

} // namespace

// Lists the direct requirements first, then those below them. Calls at aDepth 0, 1 and 2 walk on;
// a call at 3 returns its direct requirements alone. Parts are left out as configured only when
// aCheckConfigured and aSkipConfigured are both true, so the removal's calls, which pass false for
// the second, get configured parts too.
ChangePartCommand::PartList ChangePartCommand::GetRequiredParts(const PartVO& aPart, bool aCheckConfigured,
                                                                bool aSkipConfigured, int aDepth,
                                                                std::vector<std::string>* aSeenTypes)
{
    // One list of types met serves the whole walk; it ends cycles too.
    std::vector<std::string> ownSeen;
    std::vector<std::string>& seen = aSeenTypes ? *aSeenTypes : ownSeen;
    // The part's own type is entered before its requirements are read, even when it has none, so a
    // requirement of that type is left out here and further down. Types are entered when a part is
    // walked, not when it is listed: two direct requirements of one new type are both kept.
    if (std::find(seen.begin(), seen.end(), aPart.PartType) == seen.end()) {
        seen.push_back(aPart.PartType);
    }
    PartList result;
    if (aPart.Required.empty()) {
        return result;
    }
    for (const auto& required : aPart.Required) {
        if (!required || std::find(seen.begin(), seen.end(), required->PartType) != seen.end() ||
            HoldsObject(result, required)) {
            continue;
        }
        if (aCheckConfigured && aSkipConfigured && ConfigProxy() && ConfigProxy()->getPartConfigured(required->ID)) {
            continue;
        }
        result.push_back(required);
    }
    if (aDepth > kMaxDepth) {
        return result;
    }
    // Passing the address of seen makes the deeper calls add to this same list; with null each
    // would start its own and could come back to types already walked.
    AppendDeeper(result, aPart, [&](const PartVO& aFound) {
        return GetRequiredParts(aFound, aCheckConfigured, aSkipConfigured, aDepth + 1, &seen);
    });
    return result;
}

// Returns only conflicting parts that are configured now, as the objects the proxy finds for the
// listed IDs. No list of seen types is kept here, so two parts that name each other are followed
// until the depth limit ends the walk.
ChangePartCommand::PartList ChangePartCommand::GetConflictingParts(const PartVO& aPart, int aDepth)
{
    PartList result;
    ConfiguratorProxy* proxy = ConfigProxy();
    if (!proxy) {
        return result;
    }
    for (const std::string& id : aPart.Conflicting) {
        PartPtr configured = proxy->getPartConfigured(id);
        if (configured && !HoldsObject(result, configured)) {
            result.push_back(configured);
        }
    }
    if (aDepth > kMaxDepth) {
        return result;
    }
    AppendDeeper(result, aPart, [&](const PartVO& aFound) { return GetConflictingParts(aFound, aDepth + 1); });
    return result;
}

// Looks one level deep only. An ID listed twice gives two entries, so a caller that needs each
// part once must filter, as the removal does by ID.
ChangePartCommand::PartList ChangePartCommand::GetStreetLegalizedParts(const PartVO& aPart, bool aConfiguredOnly)
{
    PartList result;
    ConfiguratorProxy* proxy = ConfigProxy();
    if (!proxy) {
        return result;
    }
    const std::shared_ptr<ModelVO> model = proxy->GetCurrentModelData();
    for (const std::string& id : aPart.ComponentsToMakeStreetLegal) {
        // The configured part or the model's own part is returned, depending on aConfiguredOnly;
        // an ID that the chosen source does not have is passed over.
        PartPtr legal = aConfiguredOnly ? proxy->getPartConfigured(id) : (model ? model->GetPartOfId(id) : nullptr);
        if (legal) {
            result.push_back(legal);
        }
    }
    return result;
}

void ChangePartCommand::AddPart(const PartPtr& aPart)
{
    if (aPart && !HasAddedPart(*aPart)) {
        // The list holds what CopyOf returns, not aPart itself, which is why the test for
        // duplicates goes by ID.
        AddedParts.push_back(PartVO::CopyOf(aPart));
    }
}

void ChangePartCommand::RemovePart(const PartPtr& aPart)
{
    // AddedParts is left alone, so one ID can stand on both lists.
    if (aPart && !HasRemovedPart(*aPart)) {
        RemovedParts.push_back(PartVO::CopyOf(aPart));
    }
}

bool ChangePartCommand::HasAddedPart(const PartVO& aPart) const
{
    return HoldsId(AddedParts, aPart.ID);
}

bool ChangePartCommand::HasRemovedPart(const PartVO& aPart) const
{
    return HoldsId(RemovedParts, aPart.ID);
}

bool ChangePartCommand::HasAddedParts(const PartList& aParts) const
{
    // One match is enough; null entries are passed over and an empty list gives false.
    return std::any_of(aParts.begin(), aParts.end(),
                       [this](const auto& aPart) { return aPart && HasAddedPart(*aPart); });
}

bool ChangePartCommand::HasRemovedParts(const PartList& aParts) const
{
    return std::any_of(aParts.begin(), aParts.end(),
                       [this](const auto& aPart) { return aPart && HasRemovedPart(*aPart); });
}

bool ChangePartCommand::HasRemovedPartsIn(const PartList& aReplaced, const PartList& aParts)
{
    // Searches the list handed in, not the command's own RemovedParts.
    return std::any_of(aParts.begin(), aParts.end(),
                       [&aReplaced](const auto& aPart) { return aPart && HoldsId(aReplaced, aPart->ID); });
}

ConfiguratorProxy* ChangePartCommand::ConfigProxy()
{
    // Looked up on first use and then kept. A failed lookup leaves the pointer null, so the next
    // call tries again, and callers have to expect null.
    if (!_ConfigProxy) {
        if (Mvc::Facade* facade = GetFacade()) {
            _ConfigProxy = facade->Retrieve<ConfiguratorProxy>();
        }
    }
    return _ConfigProxy;
}

ModelLoaderProxy* ChangePartCommand::ModelProxy()
{
    if (!_ModelProxy) {
        if (Mvc::Facade* facade = GetFacade()) {
            _ModelProxy = facade->Retrieve<ModelLoaderProxy>();
        }
    }
    return _ModelProxy;
}

std::shared_ptr<ModelConfigVO> ChangePartCommand::Config()
{
    ConfiguratorProxy* proxy = ConfigProxy();
    return proxy ? proxy->GetCurrentConfig() : nullptr;
}
