#include "src/app/instore/InStoreKiosk.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"

#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Bikeloft {

bool InStoreKiosk::ReadSetting(std::string_view aAppData)
{
    const nlohmann::json document = Engine::ReadJsonLimited(aAppData, Engine::JsonKind::Asset, "AppData file");
    if (!document.is_object())
        return false;
    const auto setting = document.find(SETTING_KEY);
    if (setting == document.end())
        return false;
    if (!setting->is_boolean()) {
        AppLogger::LogWarning("AppData {0}: not a boolean but {1}", std::string(SETTING_KEY),
                              Engine::DescribeJson(*setting));
        return false;
    }
    return setting->get<bool>();
}

void InStoreKiosk::ApplyApplicationData()
{
    if (_enabled)
        return;
    const std::optional<std::string> text = ResourceLoader::ReadText(ProductDataProxy::APP_DATA_RESOURCE);
    if (text && ReadSetting(*text)) {
        AppLogger::Log("In-store kiosk on by the application data");
        _enabled = true;
    }
}

} // namespace Bikeloft
