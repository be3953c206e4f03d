/*
 * Command without a body whose Execute registers the data proxies.
 */
#pragma once

#include "platform/mvc/Command.h"

namespace Core {

class PrepareControllerCommand : public Mvc::Command<> {
public:
    void Execute() override;
};

} // namespace Core
