#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Bikeloft {

// The country and language at start: the built-in feeds force the default
// country in English; a signed-in dealer takes the account's country;
// otherwise the stored publication and language; without one, the device
// language's culture (stored at once). Ends in
// "LocalizationNotes.RequestLocaleUpdate".
class LoadLocalizationCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Bikeloft
