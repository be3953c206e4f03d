#pragma once

#include "platform/mvc/Note.h"

#include <memory>

class SaveConfigurationParams;

// The notifications the configuration requests send (the consumer app's note
// table names the same).
struct ServiceNotes {
    static constexpr Mvc::Note<std::shared_ptr<SaveConfigurationParams>> SAVE_STATUS_COMPLETE{
        "Bikeloft.SaveStatusComplete"};
};
