#pragma once

#include "platform/engine/Routine.h"
#include "platform/mvc/Mediator.h"

#include <memory>

namespace Bikeloft {
class AppStateVO;
}

// Stand-in for the world map until its subsystem lands: answers "Home" (when
// not coming from "Init") as the city would, loading at once and ready a frame
// later, then shows the overview as the camera would after its flight.
class WorldMapStandInMediator : public Mvc::Mediator, public std::enable_shared_from_this<WorldMapStandInMediator> {
public:
    static constexpr const char* NAME = "WorldMapStandInMediator";
    // What the world map's camera announces when its flight has ended.
    static constexpr const char* MOVE_TO_COMPLETE = "moveToComplete";

    WorldMapStandInMediator();

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void HandleApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState);
    static Engine::Routine CityLoaded(std::weak_ptr<WorldMapStandInMediator> aSelf);
    void Request(const char* aSubState);
};
