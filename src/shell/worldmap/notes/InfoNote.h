#pragma once

#include "platform/mvc/Note.h"

// The carousel's and the info panel's way into a segment.
class InfoNote {
public:
    static constexpr Mvc::Note<> ON_ENTER_CLICK{"onEnterClick"};
};
