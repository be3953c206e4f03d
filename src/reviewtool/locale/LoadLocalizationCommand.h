#pragma once

#include "platform/mvc/Command.h"

class CachingLoaderProxy;
class LocalizationProxy;

namespace ReviewTool {

class SettingsProxy;

// Picks the country from the device language and the settings document's
// country list, then asks for its locale (state loadLocalization) with
// "LocalizationNotes.RequestLocaleUpdate".
class LoadLocalizationCommand : public Mvc::Command<> {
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
