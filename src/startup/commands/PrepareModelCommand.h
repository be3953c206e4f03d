/*
 * Command whose body is the behaviour that the application and asset manager proxies receive.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Command.h"

class CoreBehaviour;

namespace Core {

class PrepareModelCommand : public Mvc::Command<Engine::Ref<CoreBehaviour>> {
public:
    void Execute(const Engine::Ref<CoreBehaviour>& aBehaviour) override;
};

} // namespace Core
