#pragma once

#include "platform/engine/ComponentT.h"

#include <memory>

namespace Mvc {
class Facade;
}

// Base of the developer components that fire requests on the application
// facade; the facade is taken on first use and again should it be replaced.
class RequestTestComponent : public Engine::MonoBehaviour {
protected:
    Mvc::Facade* GetFacade();

private:
    std::weak_ptr<Mvc::Facade> _Facade;
};
