#include "tests/fuzz/FuzzTargets.h"

#include "src/app/settings/SettingsProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/WebApiProxy.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Fuzz {

void UserSettings(const std::uint8_t* aData, std::size_t aSize)
{
    UserSettingsVO settings;
    settings.ReadText(std::string(reinterpret_cast<const char*>(aData), aSize));
    settings.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ConsumerAppSettings(const std::uint8_t* aData, std::size_t aSize)
{
    WebApiProxy proxy;
    proxy.ApplyAppSettingsDocument(std::string(reinterpret_cast<const char*>(aData), aSize));
    proxy.GetShopcraftUrl();
    proxy.GetEditProfileUrl();
    proxy.GetDeleteProfileUrl();
}

void Publications(const std::uint8_t* aData, std::size_t aSize)
{
    const std::string text(reinterpret_cast<const char*>(aData), aSize);
    Bikeloft::SettingsProxy::IsUsableDocument(text);
    Bikeloft::SettingsProxy proxy;
    proxy.SetSettingsData(text);
    for (const std::string& name : proxy.GetCountryNamesList()) {
        proxy.GetCountryIDByLocale(name);
    }
    proxy.GetCountryDataByIndex(0);
}

} // namespace Fuzz
