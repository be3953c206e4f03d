#pragma once

#include "platform/mvc/Note.h"
#include "src/core/notes/ApplicationNotes.h"

namespace Mvc {
class Facade;
}

namespace ReviewTool {

// The settings document's load request and completion.
class SettingsNotes {
public:
    static constexpr const char* NAME = "SettingsNotes.";

    static constexpr Mvc::Note<> LOAD_SETTINGS_DATA{"SettingsNotes.LoadDataSettings"};
    // Sent after every load, a failed one too; the consumer app's settings send the same.
    static constexpr const auto& SETTINGS_DATA_LOADED = ApplicationNotes::SETTINGS_DATA_LOADED;

    static void Register(Mvc::Facade& aFacade);
};

} // namespace ReviewTool
