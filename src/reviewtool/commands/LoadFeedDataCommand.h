#pragma once

#include "platform/mvc/Command.h"

namespace ReviewTool {

// Loads the catalogue feeds (state loadData).
class LoadFeedDataCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};

} // namespace ReviewTool
