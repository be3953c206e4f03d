#pragma once

#include "platform/mvc/Note.h"

namespace Mvc {
class Facade;
}

namespace ReviewTool {

// The settings document's load request and completion.
class SettingsNotes {
public:
    static constexpr const char* NAME = "SettingsNotes.";

    static constexpr Mvc::Note<> LOAD_SETTINGS_DATA{"SettingsNotes.LoadDataSettings"};
    // Sent after every load, a failed one too.
    static constexpr Mvc::Note<> SETTINGS_DATA_LOADED{"SettingsNotes.SettingsDataLoaded"};

    static void Register(Mvc::Facade& aFacade);
};

} // namespace ReviewTool
