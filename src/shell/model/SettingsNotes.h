#pragma once

#include "platform/mvc/Note.h"
#include "src/core/notes/ApplicationNotes.h"

namespace Bikeloft {

// The app-settings document's notifications. There is nothing to register:
// the start-up macro binds SETTINGS_DATA_LOADED itself.
class SettingsNotes {
public:
    static constexpr const char* NAME = "SettingsNotes.";
    // Declared with the core's notes: the review tool's settings proxy sends it too.
    static constexpr const auto& SETTINGS_DATA_LOADED = ApplicationNotes::SETTINGS_DATA_LOADED;
};

} // namespace Bikeloft
