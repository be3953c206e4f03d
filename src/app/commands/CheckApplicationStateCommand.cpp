/*
 * Answers an announced state with at most one note, which sets off the next step; a state without
 * a branch, or a null one, passes silently.
 */
#include "src/app/commands/CheckApplicationStateCommand.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/app/worldmap/OfflineStorageProxy.h"
#include "src/worldmap/DataProxy.h"
#include "src/core/notes/CoreNotes.h"

namespace Bikeloft {

void CheckApplicationStateCommand::Execute(const std::shared_ptr<AppStateVO>& aState)
{
    if (!aState) {
        return;
    }
    const std::string& state = aState->State;
    if (state == ApplicationState::PREPARED) {
        SendNotification(CoreNotes::APPLICATION_READY);
    } else if (state == ApplicationState::LOAD_LOCALIZATION) {
        SendNotification(BikeloftNotes::LOAD_LOCALIZATION);
    } else if (state == ApplicationState::LOAD_DATA) {
        SendNotification(BikeloftNotes::LOAD_FEED_DATA);
    } else if (state == ApplicationState::LOAD_MANIFEST) {
        SendNotification(BikeloftNotes::LOAD_MANIFEST);
    } else if (state == ApplicationState::START) {
        if (auto* data = Retrieve<DataProxy>()) {
            // The segment data and the queue are set up before HOME is requested, so whoever
            // reacts to that request finds both done. Either proxy may be missing; the request is
            // sent all the same.
            data->SetSegmentData();
        }
        if (auto* queue = Retrieve<OfflineStorageProxy>()) {
            queue->Init();
        }
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::DEFAULT));
    } else if (state == ApplicationState::HOME && aState->SubState == ApplicationSubState::CITY_LOADING) {
        // HOME with any other sub-state sends nothing, so the first-start check waits for
        // CITY_LOADING.
        SendNotification(BikeloftNotes::REQUEST_CHECK_FIRST_START);
    }
}

} // namespace Bikeloft
