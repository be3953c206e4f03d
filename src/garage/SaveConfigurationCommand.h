#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>

class SaveConfigurationParams;

// Stores a configuration in a garage slot of its segment and starts its
// upload ("Bikeloft.ConfigRequestSave"); the web API answers with
// "Bikeloft.SaveStatusComplete", which ConfigurationsMediator routes.
// "Bikeloft.ConfigRequestSaveComplete" (the router, after a garage save)
// runs only the first-configuration step.
class SaveConfigurationCommand : public Mvc::SimpleCommand {
public:
    static constexpr const char* LOADING_TAG = "SaveConfigurationCommand";

    void ExecuteSave(const std::shared_ptr<SaveConfigurationParams>& aParams);
    void ExecuteSaveComplete();

private:
    void SaveConfiguration(int aSlotIndex, bool aSendToAPI);
    void HandleSaveComplete(bool aSentToAPI);
    // aFull: no free slot in the segment.
    void ShowErrorMessage(bool aFull);
    // The garage slot taken from the oldest garage configuration, or aSlot
    // when it stays.
    int MakeRoomInGarage(int aSlot);

    std::shared_ptr<SaveConfigurationParams> saveParams;
};
