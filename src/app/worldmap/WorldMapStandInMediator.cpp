/*
 * Plays the city's part when Home is entered in its default sub-state: it requests CITY_LOADING,
 * then a coroutine on ApplicationProxy requests CITY_READY and CITY_OVERVIEW and announces the end
 * of the camera move.
 */
#include "src/app/worldmap/WorldMapStandInMediator.h"

#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/ApplicationSubState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/core/ApplicationProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/mvc/Facade.h"

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

WorldMapStandInMediator::WorldMapStandInMediator() : Mvc::Mediator(NAME)
{}

void WorldMapStandInMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(BikeloftNotes::APPLICATION_STATE_UPDATED, &WorldMapStandInMediator::HandleApplicationStateUpdated);
}

void WorldMapStandInMediator::HandleApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    // The requests made here carry other sub-states, so the updates they cause stop at this test
    // and do not start the sequence again.
    if (!aState || aState->State != ApplicationState::HOME || aState->SubState != ApplicationSubState::DEFAULT) {
        return;
    }
    if (aState->PreviousState && aState->PreviousState->State == ApplicationState::INIT) {
        return;
    }
    Request(ApplicationSubState::CITY_LOADING);
    Mvc::Facade* facade = GetFacade();
    auto* application = facade ? facade->Retrieve<ApplicationProxy>() : nullptr;
    if (!application) {
        AppLogger::LogWarning("WorldMapStandInMediator: no ApplicationProxy; the city stays loading");
        return;
    }
    // The coroutine holds only a weak reference, so a pending one does not keep the mediator
    // alive; if it is gone, CityLoaded sends nothing.
    std::weak_ptr<WorldMapStandInMediator> self = weak_from_this();
    application->StartCoroutine(Engine::RoutineFactory([self] { return CityLoaded(self); }));
}

Engine::Routine WorldMapStandInMediator::CityLoaded(std::weak_ptr<WorldMapStandInMediator> aSelf)
{
    if (auto self = aSelf.lock()) {
        self->Request(ApplicationSubState::CITY_READY);
        self->Request(ApplicationSubState::CITY_OVERVIEW);
        self->SendNotification(MOVE_TO_COMPLETE);
    }
    // Nothing follows the wait, but the co_await is what makes this function a coroutine that
    // yields a Routine.
    co_await Engine::WaitForNextFrame{};
}

void WorldMapStandInMediator::Request(const char* aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::HOME, aSubState));
}
