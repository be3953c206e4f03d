// The garage screen's tap on a slot: the configuration fetched or its bike downloaded first, then the bike overview.
#include "src/garage/GarageViewMediator.h"

#include "src/garage/GarageViewParts.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/CompareParams.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/services/ConfigDateText.h"
#include "src/garage/components/GarageViewBehavior.h"
#include "src/garage/components/UserConfigListRows.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "platform/content/Resources.h"
#include "platform/engine/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/text/Replace.h"
#include "platform/ui/Image.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace GarageView;

// Opens the tapped configuration by one of three paths. If its bike is not available, the slot is
// remembered and a download question shown. If its data is complete enough, the overview is
// scheduled directly. Otherwise the configuration is requested, the worker-thread reply is parked
// in _configData, and a main-thread routine lets ProcessConfigurationData store it and schedule
// the overview. Both opening paths meet in StartGoToBikeOverview, which waits briefly before it
// announces the slot and changes the application state.
void GarageViewMediator::OnBikeSelected(int aSlot)
{
    HideTutorial();
    auto* profile = Retrieve<UserProfileProxy>();
    if (!profile || !GetApplication(GetFacade())) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    const std::shared_ptr<ModelConfigVO> config = profile->LoadConfigurationFromFile(aSlot, segment);
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!config || !assets) {
        return;
    }
    if (!assets->IsBikeAvailable(segment, config->ModelId)) {
        // Checked before the slot is remembered, so without texts for the question no download
        // slot is left behind.
        if (!Retrieve<LocalizationProxy>()) {
            return;
        }
        _configIndexToDownload = aSlot;
        const auto* texts = Retrieve<LocalizationProxy>();
        ShowBox(BOX_ASSETS, texts->GetText("USER_GARAGE_MISSING_ASSETS_MESSAGE_BOX", "NA"), Box::BUTTONS_YES_NO,
                {{Box::BUTTONS_YES, UnicodeText::ToUpper(texts->GetText("DOWNLOAD_DELETE_DOWNLOAD", "NA"))},
                 {Box::BUTTONS_NO, texts->GetText("MESSAGE_BOX_CANCEL", "NA")}},
                false);
        return;
    }
    PlaySound("CONFIGURATOR_DONE");
    // The indicator is opened under NAME and has to be closed under the same tag. On the request
    // path that happens when the service proxy is missing, after a processed reply and after an
    // error.
    SendNotification(CoreNotes::LOADING_START_FORCED, std::optional<std::string>(NAME));
    // Either condition is enough to do without the service: the stored data is used as it is and
    // no request is sent.
    if (config->IsPopulated || config->Id == -1) {
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                         std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0));
        // The indicator stays open for the bike overview's load.
        StartGoToBikeOverview(aSlot);
        return;
    }
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GET_CONFIGURATIONS_LIST, 0));
    auto* api = Retrieve<WebApiProxy>();
    if (!api) {
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
        return;
    }
    // The callbacks own the application, so its queue still exists when the reply comes, but hold
    // the mediator only weakly, as the garage may be gone by then. In that case the queued routine
    // finds nothing to lock and ends.
    const std::shared_ptr<ApplicationProxy> application = GetApplication(GetFacade());
    Self self = weak_from_this();
    // Worker thread: the reply only waits in _configData for the main thread.
    api->GetBikeConfiguration(
        config->Id,
        [self, application](const std::string& aData) {
            // The text must be stored before the routine is queued, because the routine takes its
            // input from _configData and gets no argument with it.
            if (auto mediator = self.lock()) {
                mediator->_configData = aData;
            }
            application->StartCoroutine(Engine::RoutineFactory([self] { return GetBikeConfigurationsSucess(self); }));
        },
        [self, application](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) {
            AppLogger::LogWarning("ERROR: {0}", aError);
            if (auto mediator = self.lock()) {
                // Emptied so that no earlier text is left for ProcessConfigurationData, which
                // takes any non-empty content as a reply.
                mediator->_configData.clear();
            }
            application->StartCoroutine(Engine::RoutineFactory([self] { return GetBikeConfigurationsError(self); }));
        });
}

Engine::Routine GarageViewMediator::GetBikeConfigurationsSucess(Self aSelf)
{
    if (auto self = aSelf.lock()) {
        // Processing comes first, so the overview is already scheduled when the indicator is
        // closed. The finish note is sent even if the reply was empty or matched no stored
        // configuration, otherwise the indicator would stay open.
        self->ProcessConfigurationData();
        self->SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
    }
    // The routine never waits. This statement alone makes the function a coroutine, which its
    // return type needs.
    co_return;
}

Engine::Routine GarageViewMediator::GetBikeConfigurationsError(Self aSelf)
{
    if (auto self = aSelf.lock()) {
        // The garage stays as it was: nothing is saved and no overview opens after a failed
        // request.
        self->SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
    }
    co_return;
}

void GarageViewMediator::ProcessConfigurationData()
{
    if (_configData.empty()) {
        return;
    }
    const std::string text = std::move(_configData);
    // A moved-from string has no guaranteed content, so it is cleared explicitly. The empty check
    // above relies on this to process each reply once.
    _configData.clear();
    auto* profile = Retrieve<UserProfileProxy>();
    const std::shared_ptr<ModelConfigVO> config = profile ? profile->LoadConfigurationFromAPI(0, text) : nullptr;
    // The reply carries the customer's name and address: its id only.
    AppLogger::Log("ProcessConfigurationData: {0}", config ? std::to_string(config->Id) : std::string("none"));
    if (!config || !config->ModelData) {
        return;
    }
    // The segment comes from the model in the reply and not from the current selection, which may
    // have changed while the request was running.
    const Segments segment = config->ModelData->SegmentID;
    // The slot is looked up again by id instead of reusing the tapped one. If slot 2 was tapped
    // and the configuration now sits in slot 4, it is saved to and opened from 4. If it was
    // deleted meanwhile, nothing is found and the reply does not bring it back.
    const std::shared_ptr<ModelConfigVO> stored = profile->GetConfigById(config->Id, segment);
    if (!stored) {
        return;
    }
    const int slot = stored->index;
    config->index = slot;
    // Set before the save, because OnBikeSelected skips the request for a configuration that
    // carries this flag.
    config->IsPopulated = true;
    profile->SaveConfiguration(config, slot, segment, true);
    // Called after the save, so the overview is asked to open a slot that already holds the full
    // configuration.
    StartGoToBikeOverview(slot);
}

void GarageViewMediator::StartGoToBikeOverview(int aSlot)
{
    // Without an application there is no queue to run the delay on, and the call has no effect.
    if (const std::shared_ptr<ApplicationProxy> application = GetApplication(GetFacade())) {
        Self self = weak_from_this();
        application->StartCoroutine(Engine::RoutineFactory([self, aSlot] { return GoToBikeOverview(self, aSlot); }));
    }
}

Engine::Routine GarageViewMediator::GoToBikeOverview(Self aSelf, int aSlot)
{
    // The weak reference is locked after the delay, so a garage closed in the meantime is not kept
    // alive and sends neither note.
    co_await Engine::WaitForSeconds{BIKE_OVERVIEW_DELAY};
    if (auto self = aSelf.lock()) {
        // The slot is announced before the state change is requested, so the selection is known by
        // the time the overview is asked for.
        self->SendNotification(BikeloftNotes::BIKE_GARAGE_SELECT, aSlot);
        self->SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                               State(ApplicationState::BIKE_OVERVIEW, ApplicationSubState::DEFAULT));
    }
}

// --- Buttons and boxes ----------------------------------------------------
