// Removing a part (always after a box that lists everything going with it)
// and adding or removing an accessory bundle.

#include "src/configurator/ChangePartCommand.h"
#include "src/configurator/ChangePartLists.h"

#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/ConfiguratorTexts.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace {

using ChangePartLists::HoldsId;
using ChangePartLists::HoldsObject;

bool IsBundleOf(const ModelConfigVO& aConfig, const PartVO& aPart)
{
    return aPart.PartType == ModelAccessoryBundleVO::BUNDLE_PART_TYPE && aConfig.Bundle &&
           aConfig.Bundle->ID == aPart.ID;
}

} // namespace

void ChangePartCommand::HandleRemoveRequest()
{
    if (HasRemovedPart(*InitalPart)) {
        // The confirmed removal of the bundle's own part ends the bundle.
        std::shared_ptr<ModelConfigVO> config = Config();
        if (IsBundleOf(*config, *InitalPart)) {
            config->Bundle = nullptr;
        }
        ProcessParts();
        return;
    }
    ConfirmRemovePartMessage();
}

void ChangePartCommand::ConfirmRemovePartMessage()
{
    const PartPtr part = InitalPart;
    std::shared_ptr<ModelConfigVO> config = Config();
    PartList list = RemovedParts;
    list.push_back(part);
    AppLogger::Log("ConfirmRemovePartMessge -> " + part->PartType);

    if (IsBundleOf(*config, *part)) {
        for (const auto& bundled : config->Bundle->Parts) {
            if (bundled && !HoldsObject(list, bundled)) {
                list.push_back(bundled);
            }
        }
    }
    for (const auto& configured : PartList(config->Parts)) {
        if (!configured) {
            continue;
        }
        const PartList required = GetRequiredParts(*configured, false, false);
        if (HoldsId(required, part->ID)) {
            AppLogger::Log("Configured part {0} - has requirement for {1}", configured->ID, part->ID);
            if (!HoldsObject(list, configured)) {
                list.push_back(configured);
            }
        }
    }
    // A part's required parts go with it, even when other parts need them too.
    PartList collected;
    for (const auto& entry : PartList(list)) {
        for (const auto& required : GetRequiredParts(*entry, true, false)) {
            if (required->ID != part->ID && !HoldsObject(list, required) && !HoldsObject(collected, required)) {
                AppLogger::Log("Remove required part {0} from {1}", required->ID, entry->ID);
                collected.push_back(required);
            }
        }
    }
    for (const auto& required : collected) {
        if (!HoldsObject(list, required)) {
            list.push_back(required);
        }
    }
    for (const auto& legal : GetStreetLegalizedParts(*part, true)) {
        if (legal->ID != part->ID) {
            list.push_back(legal);
        }
    }

    auto toRemove = std::make_shared<PartList>();
    for (const auto& entry : list) {
        if (ConfigProxy()->getPartConfigured(entry->ID) && !HoldsId(*toRemove, entry->ID)) {
            toRemove->push_back(entry);
        }
    }
    PartList others;
    std::copy_if(toRemove->begin(), toRemove->end(), std::back_inserter(others),
                 [&part](const auto& aEntry) { return aEntry->ID != part->ID; });
    const std::string names = ConfiguratorTexts::NameList(others);

    Mvc::Facade* facade = GetFacade();
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = "";
    box->Body = ConfiguratorTexts::Format(facade, "ASK_TO_REMOVE_PART_FROM_PRICE_LIST", {part->Name});
    if (!names.empty()) {
        box->Body += "\n\n" + ConfiguratorTexts::Format(facade, "CONFIRM_REMOVE_REQUIRED_PARTS", {names, part->Name});
    }
    box->ResizeByTextSize = true;
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO;
    auto body = std::make_shared<PartChangeParams>(part, ACTION::REMOVE, ViewState,
                                                   std::make_shared<PartList>(AddedParts), toRemove, Bundle);
    box->ResultNotification.emplace();
    box->ResultNotification->emplace(MessageBoxBehavior::RESULT_YES,
                                     NotificationParams(BikeloftNotes::CONFIG_CONFIRM_CHANGE_PART, Mvc::Body(body)));
    box->ResultNotification->emplace(MessageBoxBehavior::RESULT_NO,
                                     NotificationParams(BikeloftNotes::CONFIG_CANCEL_REMOVE_PART, Mvc::Body(body)));
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void ChangePartCommand::HandleAddAccessoryBundleRequest(const BundlePtr& aBundle)
{
    ConfiguratorProxy* proxy = ConfigProxy();
    if (!aBundle || !proxy) {
        return;
    }
    std::shared_ptr<ModelConfigVO> config = proxy->GetCurrentConfig();
    if (config->Bundle) {
        // The chosen bundle goes first, unasked, with the direct requirements of its parts.
        const BundlePtr old = config->Bundle;
        RemovePart(old->GetBundlePart());
        for (const auto& part : old->Parts) {
            if (!part) {
                continue;
            }
            RemovePart(part);
            for (const auto& required : part->Required) {
                RemovePart(required);
            }
        }
        config->Bundle = nullptr;
        ProcessParts([this, aBundle] { HandleAddAccessoryBundleRequest(aBundle); });
        return;
    }
    Engine::Log::Info("ChangePartCommand::HandleAddAccessoryBundleRequest -> part deux");
    // The bundle's entry, its parts and the bundle itself reach the screens as
    // one change: one that saw the entry without the bundle (or the bundle
    // without all its parts) would drop it as a leftover.
    _bundleRun.emplace();
    HandleRequest(ACTION::ADD, aBundle->GetBundlePart(), nullptr);
    for (const auto& part : aBundle->Parts) {
        // What a part waiting for its box decided travels in that box alone; the
        // next part's change must not apply it unanswered.
        AddedParts.clear();
        RemovedParts.clear();
        HandleRequest(ACTION::ADD, part, aBundle);
    }
    config->Bundle = aBundle;
    const std::vector<AppliedChange> changes = std::move(*_bundleRun);
    _bundleRun.reset();
    Announce(changes);
}

void ChangePartCommand::HandleRemoveAccessoryBundleRequest(const BundlePtr& aBundle)
{
    ConfiguratorProxy* proxy = ConfigProxy();
    if (!aBundle || !proxy || proxy->GetCurrentConfig()->Bundle != aBundle) {
        return;
    }
    // The bundle itself stays chosen until the removal is confirmed and applied.
    HandleRequest(ACTION::REMOVE, aBundle->GetBundlePart(), nullptr);
}
