#pragma once

// Each application maps these to its own locale commands.
class LocalizationNotes {
public:
    static constexpr const char* NAME = "LocalizationNotes.";

    static constexpr const char* REQUEST_LOCALE_UPDATE = "LocalizationNotes.RequestLocaleUpdate";
    // Body: the locale id.
    static constexpr const char* LOCALE_UPDATED = "LocalizationNotes.LocaleUpdated";
    static constexpr const char* LOCALE_DATA_LOADED = "LocalizationNotes.LocaleDataLoaded";
    static constexpr const char* LOCALE_DATA_RELOADED = "LocalizationNotes.LocaleDataReLoaded";
};
