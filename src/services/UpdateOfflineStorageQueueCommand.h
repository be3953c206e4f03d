#pragma once

#include "platform/mvc/Command.h"

#include <optional>

// "Bikeloft.RequestUpdatedOfflineStorageQueue": true starts the offline
// queue forced (the main menu's send button), false stops it.
class UpdateOfflineStorageQueueCommand : public Mvc::Command<std::optional<bool>> {
public:
    void Execute(const std::optional<bool>& aStart) override;
};
