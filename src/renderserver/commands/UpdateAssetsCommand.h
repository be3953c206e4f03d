#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Server {

// Reloads the asset manifests, then asks for every bundle the local store lacks.
class UpdateAssetsCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Server
