#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <string>

// Loads the city's overlay scene, unloading the overlay loaded before, and
// announces "uiLoaded" once the engine reports the scene loaded.
class LoadUICommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

private:
    void LoadUI(const std::string& aSceneName);
    void UnloadUI();

    std::string _currentUI;
};
