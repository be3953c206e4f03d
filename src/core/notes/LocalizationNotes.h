/*
 * Declares the notes for asking for a locale and for reporting that its data or the locale itself
 * has changed.
 */
#pragma once

#include "platform/mvc/Note.h"

#include <memory>
#include <string>

struct LocaleVO;

// Each application maps these to its own locale commands.
class LocalizationNotes {
public:
    static constexpr const char* NAME = "LocalizationNotes.";

    static constexpr Mvc::Note<std::shared_ptr<LocaleVO>> REQUEST_LOCALE_UPDATE{
        "LocalizationNotes.RequestLocaleUpdate"};
    // Body: the locale id.
    static constexpr Mvc::Note<std::string> LOCALE_UPDATED{"LocalizationNotes.LocaleUpdated"};
    static constexpr Mvc::Note<std::shared_ptr<LocaleVO>> LOCALE_DATA_LOADED{"LocalizationNotes.LocaleDataLoaded"};
    // The string spells "ReLoaded" with a capital L, so a receiver should match through this
    // constant.
    static constexpr Mvc::Note<std::shared_ptr<LocaleVO>> LOCALE_DATA_RELOADED{"LocalizationNotes.LocaleDataReLoaded"};
};
