#pragma once

#include "platform/mvc/Command.h"
#include "src/catalogue/Segments.h"

// Switches the whole app to another product segment: the catalogue's current
// segment, the world map's own (DataProxy, without its announcement), the
// segment's texts and themes. NONE clears the catalogue's segment and leaves
// the world map's as it was.
class ChangeSegmentCommand : public Mvc::Command<Segments> {
public:
    void Execute(const Segments& aSegment) override;
};
