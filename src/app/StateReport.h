#pragma once

#include <string>

namespace Mvc {
class Facade;
}

// What the headless app reports of a running consumer app: the application
// state with its previous one, the menu state, whether "Start" was reached,
// the current segment, the country and language in force with a sample price
// (1234.5) in their price format, and every registration in order, as JSON text.
class StateReport {
public:
    static std::string ToJson(const Mvc::Facade& aFacade);
    // "State/SubState", or "none" before the state proxy exists.
    static std::string CurrentState(const Mvc::Facade& aFacade);
};
