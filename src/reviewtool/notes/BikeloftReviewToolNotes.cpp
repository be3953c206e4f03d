#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"

#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/api/CheckLoginStatus.h"
#include "src/reviewtool/api/ReviewManagerAPIError.h"
#include "src/reviewtool/commands/CheckApplicationStateCommand.h"
#include "src/reviewtool/commands/LoadFeedDataCommand.h"
#include "src/reviewtool/commands/LoadManifestDataCommand.h"
#include "src/reviewtool/commands/LoadModelsCommand.h"
#include "src/reviewtool/commands/LoadSceneCommand.h"
#include "src/reviewtool/commands/LogInCommand.h"
#include "src/reviewtool/commands/LogoutCommand.h"
#include "src/reviewtool/commands/ManifestDataLoadedCommand.h"
#include "src/reviewtool/commands/SaveSessionItemStatusCommand.h"
#include "src/reviewtool/commands/SelectSessionCommand.h"
#include "src/reviewtool/commands/SelectSessionItemCommand.h"
#include "src/reviewtool/commands/SessionFinishCommand.h"
#include "src/reviewtool/commands/UpdateSessionItemConfigurationCommand.h"
#include "src/reviewtool/commands/UpdateSessionItemStatusCommand.h"
#include "src/reviewtool/commands/SetApplicationStateCommand.h"
#include "src/reviewtool/locale/LoadLocalizationCommand.h"

void BikeloftReviewToolNotes::Register(Mvc::Facade& aFacade)
{
    using ReviewTool::Bindings;
    constexpr const char* table = "BikeloftReviewToolNotes";
    constexpr const char* loadScene = "ReviewTool.LoadSceneCommand";
    constexpr const char* itemConfiguration = "UpdateSessionItemConfigurationCommand";
    constexpr const char* manifestLoaded = "ReviewTool.ManifestDataLoadedCommand";
    Bindings::Bind<ReviewTool::CheckApplicationStateCommand>(aFacade, table, APPLICATION_STATE_UPDATED,
                                                             "ReviewTool.CheckApplicationStateCommand");
    Bindings::Bind<ReviewTool::SetApplicationStateCommand>(aFacade, table, SET_APPLICATION_STATE,
                                                           "ReviewTool.SetApplicationStateCommand");
    Bindings::Bind<ReviewTool::LoadLocalizationCommand>(aFacade, table, LOAD_LOCALIZATION_DATA,
                                                        "ReviewTool.LoadLocalizationCommand");
    Bindings::Bind<ReviewTool::LoadFeedDataCommand>(aFacade, table, LOAD_FEED_DATA, "ReviewTool.LoadFeedDataCommand");
    Bindings::Bind<ReviewTool::LoadManifestDataCommand>(aFacade, table, LOAD_MANIFEST,
                                                        "ReviewTool.LoadManifestDataCommand");
    Bindings::Bind<CheckLoginStatus>(aFacade, table, CHECK_LOGIN_STATUS, "CheckLoginStatus");
    Bindings::Bind<ReviewTool::LogInCommand>(aFacade, table, LOGIN_USER, "LogInCommand");
    Bindings::Bind<ReviewTool::LogoutCommand>(aFacade, table, LOGOUT_USER, "LogoutCommand");
    Bindings::Bind<ReviewTool::LoadModelsCommand>(aFacade, table, LOAD_ALL_MODELS, "ReviewTool.LoadModelsCommand");
    Bindings::Bind(aFacade, table, LOAD_ALL_SEGMENT_SCENES, &ReviewTool::LoadSceneCommand::LoadAllScenes, loadScene);
    Bindings::Bind(aFacade, table, LOAD_SEGMENT_SCENE, &ReviewTool::LoadSceneCommand::LoadScene, loadScene);
    Bindings::Bind(aFacade, table, SWITCH_SEGMENT_SCENE, &ReviewTool::LoadSceneCommand::SwitchScene, loadScene);
    Bindings::Bind(aFacade, table, SCENE_BUNDLE_LOAD_RESULT, &ReviewTool::LoadSceneCommand::OnSceneBundleResult,
                   loadScene);
    Bindings::Bind<ReviewTool::SelectSessionCommand>(aFacade, table, REQUEST_SELECT_SESSION, "SelectSessionCommand");
    Bindings::Bind<ReviewTool::SelectSessionItemCommand>(aFacade, table, REQUEST_SELECT_SESSION_ITEM,
                                                         "SelectSessionItemCommand");
    Bindings::Bind<ReviewTool::UpdateSessionItemStatusCommand>(aFacade, table, REQUEST_UPDATE_SESSION_ITEM_STATUS,
                                                               "UpdateSessionItemStatusCommand");
    Bindings::Bind<ReviewTool::SaveSessionItemStatusCommand>(aFacade, table, REQUEST_SAVE_SESSION_ITEM_STATUS,
                                                             "SaveSessionItemStatusCommand");
    Bindings::Bind<ReviewTool::SessionFinishCommand>(aFacade, table, REQUEST_SESSION_FINISH, "SessionFinishCommand");
    Bindings::Bind<ReviewTool::UpdateSessionItemConfigurationCommand>(aFacade, table, SELECTED_SESSION_ITEM_CHANGED,
                                                                      itemConfiguration);
    Bindings::Bind<ReviewTool::UpdateSessionItemConfigurationCommand>(aFacade, table, REQUEST_ARTIST_CAMERA_SELECTED,
                                                                      itemConfiguration);
    Bindings::Bind<ReviewTool::ManifestDataLoadedCommand>(aFacade, table, MANDATORY_BUNDLES_LOAD_RESULT,
                                                          manifestLoaded);
    Bindings::Bind<ReviewTool::ManifestDataLoadedCommand>(aFacade, table, MANDATORY_BUNDLES_DOWNLOAD_RESULT,
                                                          manifestLoaded);
    Bindings::Bind<ReviewManagerAPIError>(aFacade, table, REVIEW_MANAGER_APIERROR, "ReviewManagerAPIError");
}
