#pragma once

#include "platform/mvc/Facade.h"
#include "platform/os/Files.h"
#include "src/shell/settings/SettingsProxy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace PopupsTest {

// The settings proxy with the countries of the test app-settings document
// (tools/contentstub/servicedocs): Great Britain and Germany with terms,
// feedback and manual addresses, the Netherlands without a manual link.
inline std::shared_ptr<Bikeloft::SettingsProxy> AddTestAppSettings(Mvc::Facade& aFacade)
{
    auto settings = std::make_shared<Bikeloft::SettingsProxy>();
    aFacade.RegisterProxy(settings);
    const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
    EXPECT_TRUE(source);
    settings->SetSettingsData(Os::ReadFile(std::filesystem::path(source ? source : ".") /
                                           "tools/contentstub/servicedocs/appsettings/index.json")
                                  .value_or(""));
    EXPECT_TRUE(settings->GetCountryDataByID("GB|en-GB"));
    return settings;
}

} // namespace PopupsTest
