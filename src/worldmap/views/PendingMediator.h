#pragma once

#include "platform/mvc/Mediator.h"

#include <string>

namespace WorldMapView {

// Holds a world-map mediator's place in the registration order until its
// view is built: registered under the real mediator's name, it hears nothing.
class PendingMediator : public Mvc::Mediator {
public:
    explicit PendingMediator(const std::string& aName) : Mvc::Mediator(aName) {}

protected:
    void RegisterHandlers(Handlers&) override {}
};

} // namespace WorldMapView
