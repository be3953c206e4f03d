/*
 * Stores a bike configuration in a garage slot of the user profile, then sends it to the web
 * service as a JSON document. ExecuteSave settles which configuration and slot are meant, and
 * SaveConfiguration does the writing, after MakeRoomInGarage has freed a slot if the garage proper
 * is full. The steps share the request through saveParams, so it has to be set before any of them
 * runs. HandleSaveComplete closes a save by clearing the changed flag and updating the settings;
 * after an upload it is reached through ExecuteSaveComplete.
 */
#include "src/garage/SaveConfigurationCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/text/Replace.h"

#include <filesystem>
#include <string>

namespace {

using Action = SaveConfigurationParams::SAVE_ACTION;

// Used for the log only. A number cast to the enum that matches no case falls out of the switch
// and gives "UNKNOWN".
const char* ActionName(Action aAction)
{
    switch (aAction) {
    case Action::SAVE_CONFIG_FOR_GARAGE:
        return "SAVE_CONFIG_FOR_GARAGE";
    case Action::SAVE_CONFIG_FOR_SHARE:
        return "SAVE_CONFIG_FOR_SHARE";
    case Action::SAVE_CONFIG_FOR_MAIL:
        return "SAVE_CONFIG_FOR_MAIL";
    case Action::SAVE_CONFIG_FOR_MAIL_BACK:
        return "SAVE_CONFIG_FOR_MAIL_BACK";
    case Action::SAVE_CONFIG_FOR_TRANSFER_CODE:
        return "SAVE_CONFIG_FOR_TRANSFER_CODE";
    case Action::SAVE_CONFIG_FOR_CONTACT_A_DEALER:
        return "SAVE_CONFIG_FOR_CONTACT_A_DEALER";
    case Action::DELETE_CONFIG_FROM_BIKE_OVERVIEW:
        return "DELETE_CONFIG_FROM_BIKE_OVERVIEW";
    case Action::DELETE_CONFIG_FROM_GARAGE:
        return "DELETE_CONFIG_FROM_GARAGE";
    case Action::DELETE_CONFIG_FROM_GARAGE_MORE_LIST:
        return "DELETE_CONFIG_FROM_GARAGE_MORE_LIST";
    }
    return "UNKNOWN";
}

const char* Flag(bool aValue)
{
    return aValue ? "True" : "False";
}

// The current culture's general date and time, as the device stamps its saves.
std::string Now()
{
    return DateTimePattern::Format(DateTime::Now(), "G", CultureInfo::CurrentCulture().DateTimeFormat).value_or("");
}

} // namespace

// Everything that can end the save early is checked here, before a flag, date or slot is touched.
// A request without a configuration takes the configurator's current one, written back into the
// shared parameters so that later steps and listeners see the same object.
void SaveConfigurationCommand::ExecuteSave(const std::shared_ptr<SaveConfigurationParams>& aParams)
{
    saveParams = aParams;
    if (!saveParams) {
        // A non-dealer's tap on a dealer-only button.
        return;
    }
    if (!saveParams->ModelConfigVO) {
        if (auto* configurator = Retrieve<ConfiguratorProxy>()) {
            saveParams->ModelConfigVO = configurator->GetCurrentConfig();
        }
    }
    const std::shared_ptr<ModelConfigVO> config = saveParams->ModelConfigVO;
    if (!config) {
        AppLogger::LogWarning("SaveConfigurationCommand: no configuration to save");
        ShowErrorMessage(false);
        return;
    }
    // Nothing is written or uploaded for an unchanged configuration, yet listeners still get their
    // completion note, with success set. One that was never saved goes on even if its changed flag
    // is false.
    if (config->IsSaved && !config->IsChanged) {
        AppLogger::Log("Configuration not changed");
        saveParams->SaveSuccessful = true;
        SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, saveParams);
        return;
    }
    // Decided on the flags as they came: below, IsChanged turns into "not yet
    // uploaded", which a configuration kept for upload while signed out must
    // not lose when it is saved again signed in.
    const bool sendToAPI = !(config->IsSaved && !config->IsChanged);
    // Must be read before SaveConfiguration assigns the index: a bike from slot 2 counts as an
    // update, one with -1 as new, and afterwards both would have a slot.
    saveParams->ConfigUpdated = config->index != -1;
    config->IsChanged = !WebApiProxy::isLoggedIn(true);
    config->LastModDate = Now();
    int slot = config->index;
    // A stored bike keeps its own slot and is overwritten there. A new one takes the next free
    // slot; if that is -1 too, SaveConfiguration reports a full garage.
    if (slot == -1) {
        const auto* profile = Retrieve<UserProfileProxy>();
        slot = profile ? profile->GetNextAvailableConfigurationSlot(saveParams->SegmentId, true) : -1;
    }
    SaveConfiguration(slot, sendToAPI);
}

void SaveConfigurationCommand::ExecuteSaveComplete()
{
    HandleSaveComplete(true);
}

// Expects saveParams and its configuration to be set, as ExecuteSave ensures. The profile and slot
// checks come before the loading notes, so a refused save never starts the loading display.
void SaveConfigurationCommand::SaveConfiguration(int aSlotIndex, bool aSendToAPI)
{
    AppLogger::Log("Configuration: {0} changed and needs saving", aSlotIndex);
    auto* profile = Retrieve<UserProfileProxy>();
    if (!profile) {
        AppLogger::LogWarning("SaveConfigurationCommand: no {0}", UserProfileProxy::NAME);
        ShowErrorMessage(false);
        return;
    }
    if (aSlotIndex == -1) {
        AppLogger::Log("No more spots available in the garage!");
        ShowErrorMessage(true);
        return;
    }
    const std::shared_ptr<ModelConfigVO> config = saveParams->ModelConfigVO;
    const Segments segment = saveParams->SegmentId;
    int slot = aSlotIndex;
    // Slots count from 0, so the first one past the garage equals the limit. If the limit were 4,
    // slot 3 would be used as it is, while slot 4 would make the oldest garage bike change places.
    // Dealers' slots are left alone only as far as IsUserLoggedIn is false for them.
    if (ProfileUtility::IsUserLoggedIn() && slot >= UserProfileProxy::GetMaxGarageConfigs(segment)) {
        slot = MakeRoomInGarage(slot);
    }

    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(LOADING_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0, false));
    if (!profile->IsConfiguration(slot, segment)) {
        profile->AddEmptyConfiguration(slot, segment);
    }
    // Set before both the profile save and the JSON document, so that each carries the final slot,
    // which may differ from the one passed in after a move.
    config->index = slot;
    // The stored count is what a list of summaries shows for this bike.
    if (config->IsPopulated) {
        config->AccessoryCount = config->GetAccessoryCount();
    }
    profile->SaveConfiguration(config, slot, segment, true);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CONFIG, TrackerUtil::ACTION_SAVE, config->GetModelSKU());

    AppLogger::Log(std::string("SaveConfigurationCommand.SaveConfiguration() theConfig.IsSaved ") +
                   Flag(config->IsSaved));
    AppLogger::Log(std::string("SaveConfigurationCommand.SaveConfiguration() theConfig.IsChanged ") +
                   Flag(config->IsChanged));
    AppLogger::Log(std::string("SaveConfigurationCommand.SaveConfiguration() sendToAPI ") + Flag(aSendToAPI));
    AppLogger::Log(std::string("SaveConfigurationCommand.SaveConfiguration() save action ") +
                   ActionName(saveParams->SaveAction));

    const std::string document = UserProfileProxy::ModelConfigToJSON(config, false);
    if (document.empty()) {
        AppLogger::LogWarning("Something went wrong with saving bike configuration");
        ShowErrorMessage(false);
    } else if (auto* web = Retrieve<WebApiProxy>(); !web) {
        AppLogger::LogWarning("Something went wrong with webApiProxy");
    } else if (aSendToAPI) {
        // Returning here leaves the loading display running and the changed flag as it is; both
        // wait for the outcome of the upload, and the closing steps run from ExecuteSaveComplete.
        web->saveBikeConfiguration(document, static_cast<std::int32_t>(saveParams->SaveAction), saveParams);
        return;
    } else {
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG));
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                         std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::GENERAL, 0, false));
    }
    HandleSaveComplete(false);
}

// Moves the oldest garage bike to the given slot and returns the slot it left. With the oldest in
// slot 1 and a new bike due for slot 4, the old bike goes to 4 and the result is 1. The profile is
// used without a test because SaveConfiguration has already made one.
int SaveConfigurationCommand::MakeRoomInGarage(int aSlot)
{
    auto* profile = Retrieve<UserProfileProxy>();
    const Segments segment = saveParams->SegmentId;
    const int old = profile->GetOldestConfigurationInGarage(segment, true);
    if (old == -1) {
        // Nothing in the garage is dated at or before now: nothing to move,
        // so the configuration keeps the free slot, as a dealer's does.
        AppLogger::LogWarning("SaveConfigurationCommand: no oldest garage configuration; slot {0} is kept", aSlot);
        return aSlot;
    }
    profile->MoveConfiguration(segment, old, aSlot);
    AppLogger::Log("Moving config " + std::to_string(old) + " to slot " + std::to_string(aSlot));
    AppLogger::Log("New config will be added to slot " + std::to_string(old));
    // The moved bike's pictures went with it; left here they would show it
    // in place of the new bike until new pictures are made.
    std::error_code ignored;
    // The error code overload keeps a missing or locked picture from throwing, so a failed removal
    // cannot stop the save.
    for (const std::string& file :
         {profile->GetFileForBikeScreenshot(segment, old, old), profile->GetFileForCompareScreenshot(segment, old, old),
          profile->GetFileForBikeScreenshotPositionAndSize(segment, old)}) {
        if (!file.empty()) {
            std::filesystem::remove(file, ignored);
        }
    }
    return old;
}

// Whether the configuration went to the service changes nothing here: the
// router has already handled an upload's outcome.
void SaveConfigurationCommand::HandleSaveComplete([[maybe_unused]] bool aSentToAPI)
{
    auto* profile = Retrieve<UserProfileProxy>();
    if (saveParams) {
        // A deletion ends here, before the configuration could be written back to its slot and
        // before the first-save settings are touched.
        if (saveParams->DeleteConfig) {
            return;
        }
        const std::shared_ptr<ModelConfigVO>& config = saveParams->ModelConfigVO;
        if (profile && config && config->index != -1) {
            // The profile's first copy was stored with the flag ExecuteSave gave it, so clearing
            // the flag takes a second save to be kept.
            config->IsChanged = false;
            profile->SaveConfiguration(config, config->index, saveParams->SegmentId, true);
        }
    }
    if (profile && profile->UserSettings) {
        // The rating note goes out for the first configuration only: the flag is cleared and
        // stored right after, so later saves find it false.
        if (profile->UserSettings->FirstConfiguration) {
            SendNotification(BikeloftNotes::RATE_APP);
        }
        profile->UserSettings->FirstConfiguration = false;
        profile->SaveSettings();
    }
}

// Ends the loading display first, so that it closes even when no texts are available and the box
// is left out. With aFull the {0} in the text becomes the value of MAX_CONFIGS.
void SaveConfigurationCommand::ShowErrorMessage(bool aFull)
{
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::GARAGE, 0, false));
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG));
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!texts) {
        return;
    }
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = aFull ? Text::ReplaceAll(texts->GetText("GARAGE_FULL", "NA"), "{0}",
                                         std::to_string(UserProfileProxy::MAX_CONFIGS))
                      : texts->GetText("LOGIN_UNSUCCESSFUL", "NA");
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}
