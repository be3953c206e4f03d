#pragma once

#include "platform/mvc/Command.h"
#include "src/catalogue/Segments.h"

// Switches the whole app to another product segment. The world map's own
// segment record (DataProxy) is set here once the world map exists.
class ChangeSegmentCommand : public Mvc::Command<Segments> {
public:
    void Execute(const Segments& aSegment) override;
};
