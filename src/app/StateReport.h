#pragma once

#include <string>

namespace Mvc {
class Facade;
}

// What the headless app reports of a running consumer app: the application
// state with its previous one, the menu state, whether "Start" was reached,
// the current segment and every registration in order, as JSON text.
class StateReport {
public:
    static std::string ToJson(const Mvc::Facade& aFacade);
    // "State/SubState", or "none" before the state proxy exists.
    static std::string CurrentState(const Mvc::Facade& aFacade);
};
