#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/mvc/Proxy.h"

#include <functional>

class CoreBehaviour;

// How commands and proxies, which are no engine components, reach the
// application behaviour's routine queue.
class ApplicationProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ApplicationProxy";

    explicit ApplicationProxy(CoreBehaviour* aBehaviour);

    // Null once the behaviour is gone.
    CoreBehaviour* GetApplicationBehaviour() const { return _behaviour.Get(); }

    void StartCoroutine(const Engine::RoutineFactory& aFactory);
    void StopCoroutine(const Engine::RoutineFactory& aFactory);
    // Runs aAction in the frame after the drain that starts it.
    void InvokeNextUpdate(std::function<void()> aAction);

private:
    Engine::Ref<CoreBehaviour> _behaviour;
};
