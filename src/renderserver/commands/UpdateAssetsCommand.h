#pragma once

#include "platform/mvc/Command.h"

namespace Server {

// Reloads the asset manifests, then asks for every bundle the local store lacks.
class UpdateAssetsCommand : public Mvc::Command<> {
public:
    void Execute() override;
};

} // namespace Server
