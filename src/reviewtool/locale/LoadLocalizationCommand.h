#pragma once

#include "platform/mvc/Command.h"
#include "platform/mvc/Note.h"

#include <optional>
#include <string>

class CachingLoaderProxy;
class LocalizationProxy;

namespace ReviewTool {

class SettingsProxy;

// Picks the country from the device language and the settings document's
// country list, then asks for its locale (state loadLocalization).
class LoadLocalizationCommand : public Mvc::Command<> {
public:
    // The review tool sends the country id as text; none when the built-in
    // feeds are forced and no switch is pending.
    static constexpr Mvc::Note<std::optional<std::string>> REQUEST_LOCALE_UPDATE{
        "LocalizationNotes.RequestLocaleUpdate"};

protected:
    void Execute() override;

private:
    void HandleLocalePrepare();
    LocalizationProxy* GetLocalizationProxy();
    CachingLoaderProxy* GetCachingLoaderProxy();
    SettingsProxy* GetSettingsProxy();

    LocalizationProxy* _localization = nullptr;
    CachingLoaderProxy* _loader = nullptr;
    SettingsProxy* _settings = nullptr;
};

} // namespace ReviewTool
