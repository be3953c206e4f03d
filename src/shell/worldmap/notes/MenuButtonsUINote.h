#pragma once

#include "platform/mvc/Note.h"

// The world-map overlay's menu buttons.
class MenuButtonsUINote {
public:
    static constexpr Mvc::Note<> BACK_BUTTON_CLICKED{"backButtonClicked"};
};
