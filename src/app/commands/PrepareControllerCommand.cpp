#include "src/app/commands/PrepareControllerCommand.h"

#include "src/app/commands/LocaleUpdatedCommand.h"
#include "src/app/commands/SetApplicationStateCommand.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/app/model/SettingsNotes.h"
#include "src/assets/commands/AssetBundleDownloadProgressCommand.h"
#include "src/assets/commands/UpdateAssetsCommand.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/services/AnalyticsCommand.h"

#include "platform/mvc/Facade.h"

namespace Bikeloft {

void PrepareControllerCommand::Execute(const Mvc::Notification&)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    facade->RegisterCommand<AssetBundleDownloadProgressCommand>(AssetManagerNotes::DOWNLOAD_STARTED);
    facade->RegisterCommand<AssetBundleDownloadProgressCommand>(AssetManagerNotes::DOWNLOAD_FINISHED);
    facade->RegisterCommand<AssetBundleDownloadProgressCommand>(AssetManagerNotes::DOWNLOAD_PROGRESS);
    facade->RegisterCommand<UpdateAssetsCommand>(ModelNotes::REQUEST_UPDATE_ASSETS);
    facade->RegisterCommand<UpdateAssetsCommand>(ModelNotes::REQUEST_FORCE_UPDATE_ASSETS);
    // "ModelNotes.RequestShowDownloadModelsView" comes with the main menu (subsystem 10).
    ConfiguratorCommands::RegisterModelLoadCompletion(*facade);
    // The three locale notes (locale choice) and the four manifest notes
    // (manifest and feed loading steps) come with their work.
    facade->RegisterCommand<SetApplicationStateCommand>(SettingsNotes::SETTINGS_DATA_LOADED);
    facade->RegisterCommand<LocaleUpdatedCommand>(LocalizationNotes::LOCALE_UPDATED);
    facade->RegisterCommand<SetApplicationStateCommand>(CoreNotes::PRODUCT_DATA_COMPLETE);
    facade->RegisterCommand<SetApplicationStateCommand>(BikeloftNotes::MANIFEST_DATA_LOADED);
    AnalyticsCommand::Register(*facade);
    // "CoreNotes.EngineMessageReceived" (HandleEngineMessageReceivedCommand) comes
    // with the sign-in work of the accounts subsystem.
}

} // namespace Bikeloft
