#include "src/app/settings/SettingsProxy.h"
#include "src/app/views/WebAppServices.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/ServicesRuntime.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"
#include "tests/support/RuntimeTest.h"

#include "platform/engine/Application.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// The countries the web app reads, from the proxies the consumer app registers.
class WebAppServicesTest : public Engine::Testing::RuntimeTest {
protected:
    WebAppServicesTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        AppLogger::SetThrowWarnings(false);
        _data = std::filesystem::temp_directory_path() / ("web-app-services-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_data);
        _previousData = Engine::Application::GetPersistentDataPath();
        Engine::Application::SetPersistentDataPath(_data.string());
        _facade = ApplicationFacade::GetInstance();
        _facade->RegisterProxy(std::make_shared<Bikeloft::SettingsProxy>());
        _facade->RegisterProxy(std::make_shared<LocalizationProxy>());
        _facade->RegisterProxy(std::make_shared<UserProfileProxy>());
        nlohmann::json publications = nlohmann::json::array();
        for (const auto& [name, code, culture, id] :
             std::vector<std::tuple<std::string, std::string, std::string, int>>{{"Europe", "EU", "en-EU", 114},
                                                                                 {"Nederland", "NL", "nl-NL", 31}}) {
            publications.push_back(
                {{"countryName", name}, {"countryCode", code}, {"cultureName", culture}, {"publicationid", id}});
        }
        _facade->Retrieve<Bikeloft::SettingsProxy>()->SetSettingsData(
            nlohmann::json{{"publications", publications}}.dump());
    }

    void TearDown() override
    {
        RuntimeTest::TearDown();
        Engine::Application::SetPersistentDataPath(_previousData);
        std::error_code error;
        std::filesystem::remove_all(_data, error);
    }

    ApplicationFacade* _facade = nullptr;
    std::filesystem::path _data;
    std::string _previousData;
    Bikeloft::WebAppServices _services;
};

TEST_F(WebAppServicesTest, CurrentCountryNameComesFromThePublications)
{
    auto* localization = _facade->Retrieve<LocalizationProxy>();
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"NL|nl-NL", "Nederland"}, {"EU|en-EU", "Europe"}, {"XX|xx-XX", std::nullopt}};
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        localization->SetCurrentCountryID(id);
        EXPECT_EQ(_services.GetCurrentCountryName(), name);
    }
}

TEST_F(WebAppServicesTest, StoredPublicationOfAnotherCountryThanTheDefault)
{
    auto& settings = *_facade->Retrieve<UserProfileProxy>()->UserSettings;
    // An unknown or missing publication counts as the default country.
    const std::vector<std::pair<std::string, bool>> cases = {{"31", true}, {"114", false}, {"999", false}, {"", false}};
    for (const auto& [publication, other] : cases) {
        SCOPED_TRACE(publication);
        settings.PublicationID = publication;
        EXPECT_EQ(_services.HasOtherThanDefaultCountry(), other);
    }
}

TEST_F(WebAppServicesTest, AddressesOpenThroughTheDesktopOpenerWhole)
{
    std::vector<std::string> opened;
    UrlOpener::SetLauncher([&](const std::string& aUrl) {
        opened.push_back(aUrl);
        return true;
    });
    EXPECT_TRUE(_services.OpenUrl("https://dealer.example.invalid/book?model=V1&colour=red"));
    // What the opener refuses never reaches the launcher.
    EXPECT_FALSE(_services.OpenUrl("file:///etc/passwd"));
    UrlOpener::SetLauncher(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://dealer.example.invalid/book?model=V1&colour=red"});
}

} // namespace
