#pragma once

#include "src/shared/PartChangeParams.h"

#include "platform/mvc/SimpleCommand.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ConfiguratorProxy;
class ModelAccessoryBundleVO;
class ModelConfigVO;
class ModelLoaderProxy;
class PartVO;

// The configurator's rule engine. Every request to add or remove a part, to
// answer one of its proposals or to add or remove an accessory bundle comes
// here. A part replaces the configured parts of its type; the parts it needs
// are proposed for adding, the configured parts it conflicts with for removal
// and the parts that make it street-legal for adding, each in a message box.
// A box's answer is a new notification whose body carries everything decided
// so far; the new command seeds itself from it and runs the rules again, so
// nothing is held between notifications.
class ChangePartCommand : public Mvc::SimpleCommand {
public:
    using ACTION = PartChangeParams::ACTION;
    using VIEW_STATE = PartChangeParams::VIEW_STATE;
    using PartPtr = std::shared_ptr<PartVO>;
    using PartList = std::vector<PartPtr>;
    using BundlePtr = std::shared_ptr<ModelAccessoryBundleVO>;

    // --- The notifications bound to this command ---------------------------------
    void OnRequestAddPart(const PartPtr& aPart);
    void OnRequestAddPartDone(const PartPtr& aPart);
    void OnRequestAddPartBack(const PartPtr& aPart);
    void OnRequestRemovePart(const PartPtr& aPart);
    void HandleChange(const std::shared_ptr<PartChangeParams>& aParams);
    void HandleSelectablePart(const std::shared_ptr<PartChangeParams>& aParams);
    void HandleCancel(const std::shared_ptr<PartChangeParams>& aParams);
    void HandleAddAccessoryBundleRequest(const BundlePtr& aBundle);
    void HandleRemoveAccessoryBundleRequest(const BundlePtr& aBundle);

    // --- Queries of the part logic ----------------------------------------------
    // The parts aPart requires, direct ones first, down to four levels. A part of
    // a type already met on the way is never listed; with both flags set,
    // configured parts are left out.
    PartList GetRequiredParts(const PartVO& aPart, bool aCheckConfigured, bool aSkipConfigured, int aDepth = 0,
                              std::vector<std::string>* aSeenTypes = nullptr);
    // The configured parts aPart conflicts with, and those they conflict with,
    // down to four levels.
    PartList GetConflictingParts(const PartVO& aPart, int aDepth = 0);
    // The parts that make aPart street-legal: configured ones or the model's.
    PartList GetStreetLegalizedParts(const PartVO& aPart, bool aConfiguredOnly);

    const PartList& GetAddedParts() const { return AddedParts; }
    const PartList& GetRemovedParts() const { return RemovedParts; }

private:
    void HandleRequest(ACTION aAction, const PartPtr& aPart, const BundlePtr& aBundle);
    void HandleAddRequest();
    void HandleRemoveRequest();
    void ValidateRequiredParts(const PartList& aRequired);
    // Applies the decided change to the configuration and the bike and
    // announces it (during a bundle's run: keeps it for the bundle's one
    // announcement); then runs aFollowUp.
    void ProcessParts(const std::function<void()>& aFollowUp = nullptr);
    struct AppliedChange {
        bool Changed = false;
        PartList Added;
        PartList Removed;
    };
    AppliedChange ApplyParts();
    void CompleteBundle(AppliedChange& aChange);
    void Announce(const std::vector<AppliedChange>& aChanges);
    void Seed(const PartChangeParams& aParams);

    // The proposal boxes.
    void RemoveRequiredPartsMessage(const PartList& aOldOnly);
    void AddRequiredPartSelectionMessage(const PartList& aChoice);
    void AddRequiredPartsMessage(const PartList& aCandidates);
    void RemoveConflictingPartsMessage(const PartList& aConflicts);
    void AddLegalizedPartsPartsMessage(const PartList& aLegal, const PartList& aReplaced);
    void ConfirmRemovePartMessage();
    std::shared_ptr<PartChangeParams> MakeBase() const;
    std::shared_ptr<PartChangeParams> MakeCancelBody() const;

    // --- List operations: each ID at most once, as copies ------------------------
    void AddPart(const PartPtr& aPart);
    void RemovePart(const PartPtr& aPart);
    bool HasAddedPart(const PartVO& aPart) const;
    bool HasRemovedPart(const PartVO& aPart) const;
    bool HasAddedParts(const PartList& aParts) const;
    bool HasRemovedParts(const PartList& aParts) const;
    static bool HasRemovedPartsIn(const PartList& aReplaced, const PartList& aParts);

    ConfiguratorProxy* ConfigProxy();
    ModelLoaderProxy* ModelProxy();
    std::shared_ptr<ModelConfigVO> Config();

    PartPtr InitalPart;
    BundlePtr Bundle;
    ACTION InitalAction = ACTION::ADD;
    VIEW_STATE ViewState = VIEW_STATE::NONE;
    PartList AddedParts;
    // Options the user did not choose in a choose-one box.
    PartList RemovedSelectedParts;
    PartList RemovedParts;
    // Configured parts of the types being replaced; shared with the cancel
    // bodies, which see what later requests of a bundle add to it.
    std::shared_ptr<PartList> PreviousParts = std::make_shared<PartList>();
    // Set while a bundle's entry and parts are added: their changes, announced
    // as one once the bundle is set, so no screen sees the bundle half-filled.
    std::optional<std::vector<AppliedChange>> _bundleRun;
    // The bundle whose box this answer came from: chosen again when the
    // answer brings its last part.
    BundlePtr _bundleToComplete;
    ConfiguratorProxy* _ConfigProxy = nullptr;
    ModelLoaderProxy* _ModelProxy = nullptr;
};
