/*
 * Binds the application's notification names to the commands that run for them, so that sending a
 * name, for instance from a mediator's button handler, is enough to start the work. Where several
 * names share one command class, the command can tell them apart by the notification's name, as
 * the manifest and rating commands do. Names owned by the account, core and service notes are
 * bound here as well. The configurator's rows are handed to its own registration, and the kiosk
 * row depends on a check made while registering.
 */
#include "src/shell/model/BikeloftNotes.h"

#include "src/app/commands/ApplicationPauseStatusChangedCommand.h"
#include "src/app/commands/CheckApplicationStateCommand.h"
#include "src/app/commands/SetApplicationStateCommand.h"
#include "src/app/commands/StartApplicationCommand.h"
#include "src/app/instore/InStoreKiosk.h"
#include "src/app/instore/InStoreTimeoutTriggeredCommand.h"
#include "src/app/locale/LoadLocalizationCommand.h"
#include "src/shell/login/LoginStatusChangedCommand.h"
#include "src/shell/login/LoginStatusCompleteCommand.h"
#include "src/app/manifest/LoadFeedDataCommand.h"
#include "src/app/manifest/LoadManifestDataCommand.h"
#include "src/app/manifest/ManifestDataLoadedCommand.h"
#include "src/app/manifest/UpdateApplicationCommand.h"
#include "src/shell/model/SetMenuStateCommand.h"
#include "src/app/onboarding/CheckFirstStartCommand.h"
#include "src/app/onboarding/InAppRatingCommand.h"
#include "src/worldmap/ChangeSegmentCommand.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/core/notes/CoreNotes.h"
#include "src/garage/RequestSyncGarageCommand.h"
#include "src/garage/SaveConfigurationCommand.h"
#include "src/garage/photo/SaveImageToPhotoLibraryCommand.h"
#include "src/garage/photo/ShareImageBytesCommand.h"
#include "src/garage/photo/ShareImageCommand.h"
#include "src/handover/RequestBikeTransferCommand.h"
#include "src/services/ServiceNotes.h"
#include "src/services/StoreFailedApiRequestCommand.h"
#include "src/services/UpdateOfflineStorageQueueCommand.h"
#include "src/services/auth/AccountNotes.h"

#include "platform/mvc/Facade.h"

void BikeloftNotes::Register(Mvc::Facade& aFacade)
{
    // The table's order.
    aFacade.RegisterCommand<Bikeloft::SetApplicationStateCommand>(REQUEST_APPLICATION_STATE_CHANGE);
    aFacade.RegisterCommand<Bikeloft::CheckApplicationStateCommand>(APPLICATION_STATE_UPDATED);
    aFacade.RegisterCommand<Bikeloft::StartApplicationCommand>(START_CHECK_INTERNET);
    aFacade.RegisterCommand<Bikeloft::LoadLocalizationCommand>(LOAD_LOCALIZATION);
    aFacade.RegisterCommand<Bikeloft::LoadFeedDataCommand>(LOAD_FEED_DATA);
    aFacade.RegisterCommand<Bikeloft::LoadManifestDataCommand>(LOAD_MANIFEST);
    // The command behind this row just logs, so a sender must not expect any update to follow.
    aFacade.RegisterCommand<Bikeloft::UpdateApplicationCommand>(REQUEST_APPLICATION_UPDATE);
    // This command answers with a view note, either for the migration notice or for the
    // onboarding, and the mediator listening for that note shows the view.
    aFacade.RegisterCommand<Bikeloft::CheckFirstStartCommand>(REQUEST_CHECK_FIRST_START);
    aFacade.RegisterCommand<SetMenuStateCommand>(REQUEST_MENU_STATE_CHANGE);
    aFacade.RegisterCommand<ShareImageCommand>(REQUEST_SHARE_IMAGE);
    aFacade.RegisterCommand<ChangeSegmentCommand>(REQUEST_CHANGE_SEGMENT);
    aFacade.RegisterCommand<Bikeloft::RequestBikeTransferCommand>(REQUEST_BIKE_OF_TRANSFER_CODE);
    // Both results go back to the command class that posted the requests. It tells them apart by
    // the type of the finished request, so the two rows need no separate handlers. The other names
    // that command handles have no row of their own here.
    aFacade.RegisterCommand<Bikeloft::ManifestDataLoadedCommand>(MANDATORY_BUNDLES_LOAD_RESULT);
    aFacade.RegisterCommand<Bikeloft::ManifestDataLoadedCommand>(MANDATORY_BUNDLES_DOWNLOAD_RESULT);
    // The configurator's rows, CONFIG_REQUEST_START_CONFIGURATOR to
    // CONFIG_CHANGED_PART_REMOVED.
    ConfiguratorCommands::Register(aFacade);
    // The garage's rows among them (CONFIG_REQUEST_SAVE, CONFIG_REQUEST_SAVE_COMPLETE);
    // their names are their own, so the place changes nothing.
    aFacade.RegisterCommand(CONFIG_REQUEST_SAVE, &SaveConfigurationCommand::ExecuteSave);
    // Request and completion go to separate functions of one class, so the binding itself picks
    // the right step and neither function is chosen by comparing names.
    aFacade.RegisterCommand(CONFIG_REQUEST_SAVE_COMPLETE, &SaveConfigurationCommand::ExecuteSaveComplete);
    aFacade.RegisterCommand<RequestSyncGarageCommand>(REQUEST_SYNCH_GARAGE);
    // Five share targets use one command class; a further target needs a row of its own, or its
    // notification reaches no command through this table.
    aFacade.RegisterCommand<ShareImageBytesCommand>(SHARE_IMAGE_EMAIL);
    aFacade.RegisterCommand<ShareImageBytesCommand>(SHARE_IMAGE_TWITTER);
    aFacade.RegisterCommand<ShareImageBytesCommand>(SHARE_IMAGE_FACEBOOK);
    aFacade.RegisterCommand<ShareImageBytesCommand>(SHARE_IMAGE_WHATSAPP);
    aFacade.RegisterCommand<ShareImageBytesCommand>(SHARE_IMAGE_DEFAULT_APP);
    aFacade.RegisterCommand<SaveImageToPhotoLibraryCommand>(SAVE_IMAGE_PHOTO_LIBRARY);
    aFacade.RegisterCommand<Bikeloft::LoginStatusCompleteCommand>(LOGIN_STATUS_COMPLETE);
    // This name and the next few belong to other note classes, hence the qualified constants.
    aFacade.RegisterCommand<Bikeloft::LoginStatusChangedCommand>(AccountNotes::LOGIN_STATUS);
    aFacade.RegisterCommand<ApplicationPauseStatusChangedCommand>(CoreNotes::APPLICATION_PAUSE_STATUS_CHANGED);
    aFacade.RegisterCommand<UpdateOfflineStorageQueueCommand>(ServiceNotes::REQUEST_UPDATE_OFFLINE_STORAGE_QUEUE);
    aFacade.RegisterCommand<StoreFailedApiRequestCommand>(ServiceNotes::STORE_FAILED_API_REQUEST);
    // The prompt raised for the first name sends the second one when the user answers yes, which
    // brings control back to the same command class.
    aFacade.RegisterCommand<Bikeloft::InAppRatingCommand>(RATE_APP);
    aFacade.RegisterCommand<Bikeloft::InAppRatingCommand>(RATE_OPEN_GOOGLE_PLAY);
    // Not in the table: an idle kiosk runs the offline queue.
    if (Bikeloft::InStoreKiosk::IsEnabled()) {
        // The check is made once, during registration: a later change of kiosk mode neither adds
        // nor removes this binding here.
        aFacade.RegisterCommand<Bikeloft::InStoreTimeoutTriggeredCommand>(INSTORE_TIMEOUT_TRIGGERED);
    }
}
