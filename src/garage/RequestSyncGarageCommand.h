#pragma once

#include "platform/mvc/Command.h"

#include <optional>
#include <string>

// "Bikeloft.RequestSyncGarage": only answers with "Bikeloft.SyncGarageComplete"
// and the same text; the garage is fetched by ConfigurationsMediator after a
// sign-in ("Bikeloft.APIGetAllConfigs").
class RequestSyncGarageCommand : public Mvc::Command<std::optional<std::string>> {
public:
    void Execute(const std::optional<std::string>& aRedirectTo) override;
};
