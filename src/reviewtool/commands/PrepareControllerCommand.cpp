/*
 * Connects notifications to the commands that answer them, one Bind call per pair, all under the
 * same table name. Several commands are bound to more than one notification and then serve as a
 * meeting point: SetApplicationStateCommand gets the events that may change the state,
 * UpdateSessionItemConfigurationCommand those that affect the shown item. Some pairs form chains,
 * where a command bound here sends a notification that another binding answers. Without a facade
 * nothing is bound.
 */
#include "src/reviewtool/commands/PrepareControllerCommand.h"

#include "src/assets/commands/AssetBundleDownloadProgressCommand.h"
#include "src/assets/commands/UpdateAssetsCommand.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/commands/DestroyControllerCommand.h"
#include "src/reviewtool/commands/LoadManifestDataCommand.h"
#include "src/reviewtool/commands/ManifestDataLoadedCommand.h"
#include "src/reviewtool/commands/SetApplicationStateCommand.h"
#include "src/reviewtool/commands/UpdateSessionItemConfigurationCommand.h"
#include "src/reviewtool/locale/ChangeLocaleCommand.h"
#include "src/reviewtool/locale/LoadLocalizationCommand.h"
#include "src/reviewtool/locale/LocaleUpdatedCommand.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/SettingsNotes.h"

namespace ReviewTool {

namespace {
constexpr const char* TABLE = "PrepareControllerCommand";
// These names are plain strings next to the template argument, so renaming a class does not change
// them; both have to be edited together. Some carry the namespace prefix and some do not, so take
// care to keep each as it is written.
constexpr const char* MANIFEST_DATA_LOADED_COMMAND = "ReviewTool.ManifestDataLoadedCommand";
constexpr const char* ITEM_CONFIGURATION_COMMAND = "UpdateSessionItemConfigurationCommand";
constexpr const char* SET_STATE = "ReviewTool.SetApplicationStateCommand";
constexpr const char* CHANGE_LOCALE = "ReviewTool.ChangeLocaleCommand";
} // namespace

void PrepareControllerCommand::Execute()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade)
        return;
    Mvc::Facade& f = *facade;
    Bindings::Bind<DestroyControllerCommand>(f, TABLE, CoreNotes::CORE_APPLICATION_DESTROYED,
                                             "ReviewTool.DestroyControllerCommand");
    // Closes the retry loop: after its wait the command leads to REQUEST_UPDATE_ASSETS, which is
    // bound to UpdateAssetsCommand below, and another failure comes back here.
    Bindings::Bind<LoadManifestDataCommand>(f, TABLE, AssetManagerNotes::MANIFEST_LOADING_FAILED,
                                            "ReviewTool.LoadManifestDataCommand");
    Bindings::Bind<ManifestDataLoadedCommand>(f, TABLE, AssetManagerNotes::MANIFEST_LOADED,
                                              MANIFEST_DATA_LOADED_COMMAND);
    // A reloaded manifest runs the same command as the two explicit update requests further down.
    Bindings::Bind<UpdateAssetsCommand>(f, TABLE, AssetManagerNotes::MANIFEST_RELOADED, "UpdateAssetsCommand");
    Bindings::Bind<ManifestDataLoadedCommand>(f, TABLE, ModelNotes::MODEL_ASSETS_UPDATED, MANIFEST_DATA_LOADED_COMMAND);
    // Downloads finish at other times than start-up as well; the command ignores this notification
    // unless the state is LOAD_MANIFEST, so the binding can stay in place for the whole run.
    Bindings::Bind<ManifestDataLoadedCommand>(f, TABLE, AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED,
                                              MANIFEST_DATA_LOADED_COMMAND);
    // Start, finish and progress share one command, so it sees a download from its beginning to
    // its end.
    Bindings::Bind<AssetBundleDownloadProgressCommand>(f, TABLE, AssetManagerNotes::DOWNLOAD_STARTED,
                                                       "AssetBundleDownloadProgressCommand");
    Bindings::Bind<AssetBundleDownloadProgressCommand>(f, TABLE, AssetManagerNotes::DOWNLOAD_FINISHED,
                                                       "AssetBundleDownloadProgressCommand");
    Bindings::Bind<AssetBundleDownloadProgressCommand>(f, TABLE, AssetManagerNotes::DOWNLOAD_PROGRESS,
                                                       "AssetBundleDownloadProgressCommand");
    // LoadManifestDataCommand sends this for the first attempt and for every retry. Without the
    // binding those requests would not reach UpdateAssetsCommand and the manifest step would wait
    // for an answer.
    Bindings::Bind<UpdateAssetsCommand>(f, TABLE, ModelNotes::REQUEST_UPDATE_ASSETS, "UpdateAssetsCommand");
    Bindings::Bind<UpdateAssetsCommand>(f, TABLE, ModelNotes::REQUEST_FORCE_UPDATE_ASSETS, "UpdateAssetsCommand");
    Bindings::Bind<UpdateSessionItemConfigurationCommand>(f, TABLE, BikeloftReviewToolNotes::SEGMENT_SCENE_CHANGED,
                                                          ITEM_CONFIGURATION_COMMAND);
    // A failed model load runs the same command as a successful one, so the item's configuration
    // is handled in both cases.
    Bindings::Bind<UpdateSessionItemConfigurationCommand>(f, TABLE, ModelNotes::MODEL_LOAD_FAILED,
                                                          ITEM_CONFIGURATION_COMMAND);
    Bindings::Bind<UpdateSessionItemConfigurationCommand>(f, TABLE, ModelNotes::MODEL_LOADED,
                                                          ITEM_CONFIGURATION_COMMAND);
    // The locale bindings name a handler function instead of a command type: each of the three
    // notifications has its own handler in ChangeLocaleCommand, chosen here and not by comparing
    // names inside one Execute. They share a single class name.
    Bindings::Bind(f, TABLE, LocalizationNotes::REQUEST_LOCALE_UPDATE, &ChangeLocaleCommand::HandleLocaleUpdate,
                   CHANGE_LOCALE);
    Bindings::Bind(f, TABLE, LocalizationNotes::LOCALE_DATA_LOADED, &ChangeLocaleCommand::HandleLocaleLoaded,
                   CHANGE_LOCALE);
    Bindings::Bind(f, TABLE, LocalizationNotes::LOCALE_DATA_RELOADED, &ChangeLocaleCommand::HandleLocaleReLoaded,
                   CHANGE_LOCALE);
    // The first of seven notifications bound to SetApplicationStateCommand. The others are spread
    // over the rest of the list, so look through all of it before changing what can cause a state
    // change.
    Bindings::Bind<SetApplicationStateCommand>(f, TABLE, CoreNotes::APPLICATION_READY, SET_STATE);
    Bindings::Bind<SetApplicationStateCommand>(f, TABLE, SettingsNotes::SETTINGS_DATA_LOADED, SET_STATE);
    Bindings::Bind<LocaleUpdatedCommand>(f, TABLE, LocalizationNotes::LOCALE_UPDATED,
                                         "ReviewTool.LocaleUpdatedCommand");
    // Besides real log-ins and log-outs this carries the form faults found by LogInCommand, so the
    // state command also runs for a login form that was never sent.
    Bindings::Bind<SetApplicationStateCommand>(f, TABLE, BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, SET_STATE);
    Bindings::Bind<SetApplicationStateCommand>(f, TABLE, CoreNotes::PRODUCT_DATA_COMPLETE, SET_STATE);
    // ManifestDataLoadedCommand sends this only in state LOAD_MANIFEST, after the image bundles
    // were taken over or when the manifest has none. The state therefore does not move on while
    // they are still being fetched.
    Bindings::Bind<SetApplicationStateCommand>(f, TABLE, BikeloftReviewToolNotes::MANIFEST_DATA_LOADED, SET_STATE);
    // No state follows a scene load; the current item's scene is switched to.
    Bindings::Bind<UpdateSessionItemConfigurationCommand>(f, TABLE, BikeloftReviewToolNotes::SEGMENT_SCENE_LOADED,
                                                          ITEM_CONFIGURATION_COMMAND);
    Bindings::Bind<SetApplicationStateCommand>(f, TABLE, BikeloftReviewToolNotes::SELECTED_SESSION_CHANGED, SET_STATE);
    // A finished session goes through the same command as a newly selected one, so both ends of a
    // review are decided in one place.
    Bindings::Bind<SetApplicationStateCommand>(f, TABLE, BikeloftReviewToolNotes::SESSION_FINISHED, SET_STATE);
}

} // namespace ReviewTool
