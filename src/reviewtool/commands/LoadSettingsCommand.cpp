/*
 * Calls Load without a value on the settings proxy, if one is registered.
 */
#include "src/reviewtool/commands/LoadSettingsCommand.h"

#include "src/reviewtool/settings/SettingsProxy.h"

void LoadSettingsCommand::Execute()
{
    if (auto* settings = Retrieve<ReviewTool::SettingsProxy>())
        settings->Load(std::nullopt);
}
