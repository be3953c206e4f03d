#pragma once

#include "platform/engine/Routine.h"
#include "platform/mvc/SimpleCommand.h"

#include <cstdint>
#include <string>
#include <vector>

// "Bikeloft.SaveImageToPhotoLibrary": the image bytes go to the photo
// library (ShareProxy), then a box confirms it. Where access has not been
// asked for yet it is asked first and the save waits for the answer.
class SaveImageToPhotoLibraryCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

private:
    static void Save(const std::string& aFacadeKey, const std::vector<std::uint8_t>& aImage);
    static Engine::Routine AwaitAccess(std::string aFacadeKey, std::vector<std::uint8_t> aImage);
};
