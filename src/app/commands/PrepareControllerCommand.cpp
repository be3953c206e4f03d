/*
 * Ties the notes of start-up, asset loading, locale changes and analytics to commands, in one pass
 * over the facade. Several notes may share a command, but a name has one command at a time, so the
 * place of a line matters wherever a name is bound twice. Two helpers bind pairs of their own in
 * between.
 */
#include "src/app/commands/PrepareControllerCommand.h"

#include "src/app/commands/LocaleUpdatedCommand.h"
#include "src/app/commands/SetApplicationStateCommand.h"
#include "src/app/locale/ChangeLocaleCommand.h"
#include "src/app/manifest/LoadManifestDataCommand.h"
#include "src/app/manifest/ManifestDataLoadedCommand.h"
#include "src/app/manifest/ManifestReloadedCommand.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/SettingsNotes.h"
#include "src/assets/commands/AssetBundleDownloadProgressCommand.h"
#include "src/assets/commands/UpdateAssetsCommand.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/menu/commands/RequestShowDownloadModelsCommand.h"
#include "src/services/AnalyticsCommand.h"
#include "src/services/auth/HandleEngineMessageReceivedCommand.h"

#include "platform/mvc/Facade.h"

namespace Bikeloft {

void PrepareControllerCommand::Execute(const Mvc::Notification&)
{
    Mvc::Facade* facade = GetFacade();
    // Without a facade nothing is bound and no error is reported.
    if (!facade) {
        return;
    }
    facade->RegisterCommand<AssetBundleDownloadProgressCommand>(AssetManagerNotes::DOWNLOAD_STARTED);
    facade->RegisterCommand<AssetBundleDownloadProgressCommand>(AssetManagerNotes::DOWNLOAD_FINISHED);
    facade->RegisterCommand<AssetBundleDownloadProgressCommand>(AssetManagerNotes::DOWNLOAD_PROGRESS);
    facade->RegisterCommand<UpdateAssetsCommand>(ModelNotes::REQUEST_UPDATE_ASSETS);
    facade->RegisterCommand<UpdateAssetsCommand>(ModelNotes::REQUEST_FORCE_UPDATE_ASSETS);
    facade->RegisterCommand<RequestShowDownloadModelsCommand>(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW);
    // Binds through the facade directly, so a name it shares with a line here goes to whichever
    // comes later.
    ConfiguratorCommands::RegisterModelLoadCompletion(*facade);
    facade->RegisterCommand<ChangeLocaleCommand>(LocalizationNotes::REQUEST_LOCALE_UPDATE);
    facade->RegisterCommand<ChangeLocaleCommand>(LocalizationNotes::LOCALE_DATA_LOADED);
    facade->RegisterCommand<ChangeLocaleCommand>(LocalizationNotes::LOCALE_DATA_RELOADED);
    // A failed manifest load is answered with the load command.
    facade->RegisterCommand<LoadManifestDataCommand>(AssetManagerNotes::MANIFEST_LOADING_FAILED);
    facade->RegisterCommand<ManifestDataLoadedCommand>(AssetManagerNotes::MANIFEST_LOADED);
    facade->RegisterCommand<ManifestReloadedCommand>(AssetManagerNotes::MANIFEST_RELOADED);
    // A finished bundle download runs the same command as a loaded manifest.
    facade->RegisterCommand<ManifestDataLoadedCommand>(AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED);
    facade->RegisterCommand<SetApplicationStateCommand>(SettingsNotes::SETTINGS_DATA_LOADED);
    // Not bound to SetApplicationStateCommand like its neighbours: the macro runs that command as
    // its first step and then sets the price format, which a direct binding would leave out.
    facade->RegisterCommand<LocaleUpdatedCommand>(LocalizationNotes::LOCALE_UPDATED);
    facade->RegisterCommand<SetApplicationStateCommand>(CoreNotes::PRODUCT_DATA_COMPLETE);
    facade->RegisterCommand<SetApplicationStateCommand>(BikeloftNotes::MANIFEST_DATA_LOADED);
    AnalyticsCommand::Register(*facade);
    facade->RegisterCommand<HandleEngineMessageReceivedCommand>(CoreNotes::ENGINE_MESSAGE_RECEIVED);
}

} // namespace Bikeloft
