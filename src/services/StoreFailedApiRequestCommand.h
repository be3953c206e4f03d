#pragma once

#include "platform/mvc/Command.h"

#include <memory>

class StoreFailedApiParams;

// "Bikeloft.StoreFailedApiRequest": a failed save or e-mail into the offline queue.
class StoreFailedApiRequestCommand : public Mvc::Command<std::shared_ptr<StoreFailedApiParams>> {
public:
    void Execute(const std::shared_ptr<StoreFailedApiParams>& aParams) override;
};
