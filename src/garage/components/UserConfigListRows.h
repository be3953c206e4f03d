#pragma once

#include "src/garage/components/DealerGarageViewBehavior.h"

// Body of "ViewNotes.ShowUserConfigListPopup": the rows of the configurations
// stored beyond the garage slots, in slot order.
class UserConfigListRows {
public:
    DealerGarageViewBehavior::ConfigList Rows;
};
