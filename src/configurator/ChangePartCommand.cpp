/*
 * Runs the rules for a requested part change and applies the result to the configuration and the
 * loaded bike. HandleRequest starts a run; each rule either passes or shows a box and ends the
 * run, and the answer comes back through HandleChange, HandleSelectablePart or HandleCancel. The
 * first two seed the lists from the answer and run the rules from the top, where questions already
 * answered pass because their parts are listed. ProcessParts ends a run: ApplyParts changes the
 * data, Announce tells the rest of the application.
 */
#include "src/configurator/ChangePartCommand.h"
#include "src/configurator/ChangePartLists.h"

#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorAnalytics.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>

namespace {

using ChangePartLists::HoldsId;
using ChangePartLists::HoldsObject;

// Reads only aPart's own conflict list, so a conflict declared by the candidate alone does not
// count here.
bool ConflictsWithOneOf(const PartVO& aPart, const ChangePartCommand::PartList& aCandidates)
{
    return std::any_of(aPart.Conflicting.begin(), aPart.Conflicting.end(),
                       [&aCandidates](const std::string& aId) { return HoldsId(aCandidates, aId); });
}

ChangePartCommand::PartList PartsOfType(const ChangePartCommand::PartList& aParts, const std::string& aType)
{
    ChangePartCommand::PartList parts;
    std::copy_if(aParts.begin(), aParts.end(), std::back_inserter(parts),
                 [&aType](const auto& aPart) { return aPart->PartType == aType; });
    return parts;
}

} // namespace

void ChangePartCommand::OnRequestAddPart(const PartPtr& aPart)
{
    HandleRequest(ACTION::ADD, aPart, nullptr);
}

void ChangePartCommand::OnRequestAddPartDone(const PartPtr& aPart)
{
    // Must be set before the request runs: ProcessParts reads it to leave the editor, and a box
    // shown on the way carries it along in its answer.
    ViewState = VIEW_STATE::DONE;
    HandleRequest(ACTION::ADD, aPart, nullptr);
}

void ChangePartCommand::OnRequestAddPartBack(const PartPtr& aPart)
{
    ViewState = VIEW_STATE::BACK;
    HandleRequest(ACTION::ADD, aPart, nullptr);
}

void ChangePartCommand::OnRequestRemovePart(const PartPtr& aPart)
{
    HandleRequest(ACTION::REMOVE, aPart, nullptr);
}

void ChangePartCommand::HandleRequest(ACTION aAction, const PartPtr& aPart, const BundlePtr& aBundle)
{
    InitalAction = aAction;
    InitalPart = aPart;
    Bundle = aBundle;
    if (!InitalPart) {
        AppLogger::Log("HandleRequest InitalPart is null");
        return;
    }
    // HandleAddRequest uses ConfigProxy() without a test of its own and relies on this one.
    if (!ConfigProxy()) {
        AppLogger::LogWarning("ChangePartCommand: no ConfiguratorProxy");
        return;
    }
    if (aAction == ACTION::REMOVE) {
        HandleRemoveRequest();
    } else {
        HandleAddRequest();
    }
}

void ChangePartCommand::HandleAddRequest()
{
    const PartPtr part = InitalPart;
    // Listed before any rule runs, so a box body built by MakeBase already carries the part.
    AddPart(part);
    if (!part->DefaultPart && ConfigProxy()->getPartConfigured(part->ID)) {
        AppLogger::Log("Part {0} - {1} already configured, skipping", part->ID, part->Name);
        // Still processed, because the lists may hold parts seeded from an earlier answer and
        // ViewState may ask to leave the editor.
        ProcessParts();
        return;
    }

    // Replacement by part type; a standard part stays in place.
    const PartList old = ConfigProxy()->getPartsConfiguredByType(part->PartType);
    // Kept for the cancel bodies, which bring these parts back when a proposal is declined.
    PreviousParts->insert(PreviousParts->end(), old.begin(), old.end());
    // Configured parts have to stay in this list. A part that old and new both need may be
    // configured already, and without it here it would be taken for one that only the old part
    // needs.
    const PartList newRequired = GetRequiredParts(*part, true, false);
    PartList replaced;
    for (const auto& configured : old) {
        if (configured->DefaultPart) {
            continue;
        }
        // Collects what only the outgoing part needs. If the old part requires A and B and the new
        // one requires B, this holds just A, and A is put up for removal.
        PartList oldOnly;
        for (const auto& required : GetRequiredParts(*configured, true, false)) {
            if (HoldsId(newRequired, required->ID)) {
                AppLogger::Log("Part {0} - {1} is on the old and new as required", required->ID, required->Name);
            } else {
                oldOnly.push_back(required);
            }
        }
        // The answer puts these parts into RemovedParts, so the next run gets past this test. With
        // several outgoing parts, each run stops at the first one still unanswered.
        if (!oldOnly.empty() && !HasRemovedParts(oldOnly)) {
            RemoveRequiredPartsMessage(oldOnly);
            return;
        }
        if (!HoldsObject(replaced, configured)) {
            replaced.push_back(configured);
        }
    }

    // A standard part goes in without the checks for required, conflicting and street-legal parts.
    if (!part->DefaultPart) {
        PartList required = GetRequiredParts(*part, true, true);
        // A bundle's parts come in one run: what another part of the same
        // bundle brings needs no asking.
        if (Bundle) {
            std::erase_if(required, [this](const PartPtr& aRequired) { return HoldsId(Bundle->Parts, aRequired->ID); });
        }
        if (!required.empty() && !HasAddedParts(required)) {
            ValidateRequiredParts(required);
            return;
        }
        const PartList conflicts = GetConflictingParts(*part);
        // No box is needed when the removal is already decided or when the replacement by type
        // accounts for it.
        if (!conflicts.empty() && !HasRemovedParts(conflicts) && !HasRemovedPartsIn(replaced, conflicts)) {
            RemoveConflictingPartsMessage(conflicts);
            return;
        }
        const PartList legal = GetStreetLegalizedParts(*part, false);
        if (!legal.empty() && !HasAddedParts(legal)) {
            AddLegalizedPartsPartsMessage(legal, replaced);
            return;
        }
    }
    // The outgoing parts enter RemovedParts only after the last rule has passed. Until then no box
    // body contains them, which is why the street-legal box is given the list separately.
    for (const auto& configured : replaced) {
        RemovePart(configured);
    }
    ProcessParts();
}

// Decides between a plain yes/no box for all missing parts and a choose-one box. Options rejected
// in an earlier choose-one box are dropped first, so an answered choice shrinks to the chosen
// part.
void ChangePartCommand::ValidateRequiredParts(const PartList& aRequired)
{
    PartList candidates;
    std::copy_if(aRequired.begin(), aRequired.end(), std::back_inserter(candidates),
                 [this](const auto& aPart) { return !HoldsObject(RemovedSelectedParts, aPart); });

    PartList choice;
    for (const auto& candidate : candidates) {
        // The first conflicting candidate fixes the part type; later ones join only if they share
        // it. Fewer than two means there is nothing to choose between.
        if (ConflictsWithOneOf(*candidate, candidates) &&
            (choice.empty() || candidate->PartType == choice.front()->PartType)) {
            choice.push_back(candidate);
        }
    }
    if (choice.size() < 2) {
        AddRequiredPartsMessage(candidates);
        return;
    }
    // The box offers the first part type with several candidates.
    for (const auto& candidate : candidates) {
        // The whole type is offered, including candidates without a conflict. For C of type Y and
        // then A and B of type X, C's group has one entry and is passed over, and the box offers A
        // and B.
        const PartList group = PartsOfType(candidates, candidate->PartType);
        AppLogger::LogWarning("Part type: {0} of part {1} has count: {2}", candidate->PartType, candidate->Name,
                              group.size());
        if (group.size() > 1) {
            choice = group;
            break;
        }
    }
    AppLogger::LogWarning("Should show selectable parts message for {0} items", choice.size());
    AddRequiredPartSelectionMessage(choice);
}

// Fills this command's lists from an answer. Both lists of the body are dereferenced, so neither
// may be null. AddPart and RemovePart keep each ID once, so bodies may contain duplicates.
void ChangePartCommand::Seed(const PartChangeParams& aParams)
{
    for (const auto& part : *aParams.AddedParts) {
        AddPart(part);
    }
    for (const auto& part : *aParams.RemovedParts) {
        RemovePart(part);
    }
}

void ChangePartCommand::HandleChange(const std::shared_ptr<PartChangeParams>& aParams)
{
    if (!aParams) {
        return;
    }
    // Seeding has to come before HandleRequest, whose rules test these lists to see what has been
    // agreed.
    Seed(*aParams);
    ViewState = aParams->ViewState;
    if (aParams->Action == ACTION::ADD) {
        _bundleToComplete = aParams->Bundle;
    }
    // The bundle is not carried into the run again: its boxes are answered already.
    HandleRequest(aParams->Action, aParams->InitialPart, nullptr);
}

void ChangePartCommand::HandleSelectablePart(const std::shared_ptr<PartChangeParams>& aParams)
{
    if (!aParams) {
        return;
    }
    // The options include those rejected in earlier boxes. If B was rejected before and the box
    // now offers C and D, the list is B, C, D; choosing C records B and D as rejected.
    if (aParams->OptionId && !aParams->SelectableParts->empty()) {
        for (const auto& option : *aParams->SelectableParts) {
            if (option && option->ID != *aParams->OptionId) {
                RemovedSelectedParts.push_back(option);
            }
        }
    }
    // Runs last, because the rules it starts read RemovedSelectedParts.
    HandleChange(aParams);
}

// Applies the body's lists directly instead of running the add rules again, so declining cannot
// lead to another box.
void ChangePartCommand::HandleCancel(const std::shared_ptr<PartChangeParams>& aParams)
{
    if (!aParams) {
        return;
    }
    Seed(*aParams);
    if (aParams->Bundle && aParams->Action == ACTION::ADD) {
        for (const auto& part : aParams->Bundle->Parts) {
            RemovePart(part);
        }
        RemovePart(aParams->Bundle->GetBundlePart());
        // The bundle's parts are out again, so it must no longer be charged.
        std::shared_ptr<ModelConfigVO> config = Config();
        // The ID is compared as well as the pointer, so another object for the same bundle is also
        // recognised.
        if (config && config->Bundle &&
            (config->Bundle == aParams->Bundle || config->Bundle->ID == aParams->Bundle->ID)) {
            config->Bundle = nullptr;
        }
    }
    // The wish to leave the editor survives a declined box: ProcessParts still sends the done or
    // back notification.
    ViewState = aParams->ViewState;
    ProcessParts();
}

void ChangePartCommand::ProcessParts(const std::function<void()>& aFollowUp)
{
    AppliedChange change = ApplyParts();
    if (_bundleRun) {
        // A bundle's parts are announced together once the bundle is set.
        _bundleRun->push_back(std::move(change));
    } else {
        // The change is announced before the editor is told to close. The closing notification
        // goes out even if nothing changed.
        Announce({change});
        if (ViewState == VIEW_STATE::DONE) {
            SendNotification(Bikeloft::ViewNotes::EDITOR_DONE_EDIT_PARTS);
        } else if (ViewState == VIEW_STATE::BACK) {
            SendNotification(Bikeloft::ViewNotes::EDITOR_GO_BACK);
        }
    }
    // Cleared before the follow-up, which may start the next request on this same command and must
    // not apply these parts twice. ApplyParts has copied them into the change.
    AddedParts.clear();
    RemovedParts.clear();
    if (aFollowUp) {
        aFollowUp();
    }
}

// Adds first, then removes, then completes a waiting bundle, and returns what was done. The bike
// model is optional; without it only the configuration changes.
ChangePartCommand::AppliedChange ChangePartCommand::ApplyParts()
{
    ConfiguratorProxy* proxy = ConfigProxy();
    ModelLoaderProxy* model = ModelProxy();
    AppliedChange change{false, AddedParts, RemovedParts};
    if (proxy && !AddedParts.empty()) {
        change.Changed = proxy->AddParts(AddedParts) || change.Changed;
        if (model) {
            model->AddParts(AddedParts);
        }
    }
    if (proxy && !RemovedParts.empty()) {
        // The call stands left of the ||. The other way round, a successful add would
        // short-circuit it and the removal would never run.
        change.Changed = proxy->RemoveParts(RemovedParts) || change.Changed;
        if (model) {
            model->RemoveParts(RemovedParts);
        }
    }
    if (proxy && _bundleToComplete) {
        CompleteBundle(change);
    }
    // Checked last, so the dependencies see the final part list with the bundle's entry. Changed
    // becomes true only when there is a proxy, so it can be used here.
    if (change.Changed && model) {
        model->CheckDependencies(proxy->GetCurrentConfig()->Parts);
    }
    return change;
}

void ChangePartCommand::CompleteBundle(AppliedChange& aChange)
{
    // The last answer of a bundle's boxes brings its last part: the bundle is
    // chosen again with its entry, in the same change.
    ConfiguratorProxy* proxy = ConfigProxy();
    std::shared_ptr<ModelConfigVO> config = proxy->GetCurrentConfig();
    const BundlePtr bundle = _bundleToComplete;
    // Leaves a bundle that is already chosen alone, and waits while the configuration does not yet
    // satisfy this one.
    if (config->Bundle || !config->ValidateBundle(bundle)) {
        return;
    }
    const PartPtr entry = bundle->GetBundlePart();
    if (proxy->AddParts({entry})) {
        if (ModelLoaderProxy* model = ModelProxy()) {
            model->AddParts({entry});
        }
        // Placed first because Announce sends only the front part of Added as the added part.
        aChange.Added.insert(aChange.Added.begin(), entry);
    }
    config->Bundle = bundle;
    aChange.Changed = true;
}

// Sends one sound and one configuration notification for all changes together, then one added and
// one removed notification per change, each with the first part of its list. Changes that altered
// nothing are skipped.
void ChangePartCommand::Announce(const std::vector<AppliedChange>& aChanges)
{
    ConfiguratorProxy* proxy = ConfigProxy();
    const bool changed =
        std::any_of(aChanges.begin(), aChanges.end(), [](const AppliedChange& aChange) { return aChange.Changed; });
    if (!proxy || !changed) {
        return;
    }
    std::shared_ptr<ModelConfigVO> config = proxy->GetCurrentConfig();
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("CONFIGURATOR_ATTACH_PART", false, "", "Music", -1.0f));
    SendNotification(BikeloftNotes::CONFIG_CHANGED, config);
    AnalyticsAccess::Pairs pairs{{ConfiguratorAnalytics::ACTION_CONFIGURE, config->GetModelSKU()}};
    for (const AppliedChange& change : aChanges) {
        if (!change.Changed) {
            continue;
        }
        for (const auto& part : change.Added) {
            AppLogger::Log("Configuration changed. Added: {0} - {1} - {2}", part->ID, part->Name, part->PartType);
            if (!part->DefaultPart) {
                pairs.emplace_back(ConfiguratorAnalytics::ACTION_ADD, part->ID);
            }
        }
        if (!change.Added.empty()) {
            SendNotification(BikeloftNotes::CONFIG_CHANGED_PART_ADDED, change.Added.front());
        }
        for (const auto& part : change.Removed) {
            AppLogger::Log("Configuration changed. Removed: {0} - {1} - {2}", part->ID, part->Name, part->PartType);
            if (!part->DefaultPart) {
                pairs.emplace_back(ConfiguratorAnalytics::ACTION_REMOVE, part->ID);
            }
        }
        if (!change.Removed.empty()) {
            SendNotification(BikeloftNotes::CONFIG_CHANGED_PART_REMOVED, change.Removed.front());
        }
    }
    // The list starts with the SKU entry, so a size of 1 means only standard parts were touched
    // and no event is tracked.
    if (pairs.size() > 1) {
        ConfiguratorAnalytics::TrackEvent(GetFacade(), ConfiguratorAnalytics::CAT_BIKE, pairs);
    }
}
