#pragma once

#include "platform/mvc/Command.h"

#include <memory>

class PartVO;

// Tells the user that a part has nothing to show on the bike before it is
// added; the box's OK adds it through the part rules.
class NonVisiblePartMesageCommand : public Mvc::Command<std::shared_ptr<PartVO>> {
protected:
    void Execute(const std::shared_ptr<PartVO>& aPart) override;
};
