#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Bikeloft {

// "Bikeloft.LoadFeedData": the catalogue loads its static feeds and then the
// segments feed, ending in "CoreNotes.ProductDataComplete".
class LoadFeedDataCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Bikeloft
