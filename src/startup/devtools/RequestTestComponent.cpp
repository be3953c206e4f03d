/*
 * Looks up the facade lazily and holds it only weakly, so these components do not keep it alive;
 * the result is null without an instance.
 */
#include "src/startup/devtools/RequestTestComponent.h"

#include "src/core/ApplicationFacade.h"

Mvc::Facade* RequestTestComponent::GetFacade()
{
    std::shared_ptr<Mvc::Facade> facade = _Facade.lock();
    if (!facade) {
        ApplicationFacade* instance = ApplicationFacade::GetInstance();
        if (instance) {
            facade = instance->shared_from_this();
            _Facade = facade;
        }
    }
    return facade.get();
}
