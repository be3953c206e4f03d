#pragma once

#include "platform/mvc/Note.h"

namespace Bikeloft {

// The app-settings document's notifications. There is nothing to register:
// the start-up macro binds SETTINGS_DATA_LOADED itself.
class SettingsNotes {
public:
    static constexpr const char* NAME = "SettingsNotes.";
    static constexpr Mvc::Note<> SETTINGS_DATA_LOADED{"SettingsNotes.SettingsDataLoaded"};
};

} // namespace Bikeloft
