#include "tests/src/app/ServedAppFixture.h"

#include "src/shell/model/MenuState.h"
#include "src/shell/model/SettingsNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "src/utilities/logging/AppLogger.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/engine/Application.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

using Bikeloft::SettingsProxy;

namespace {

const std::string EURO = "\xE2\x82\xAC";

// The consumer app after a start to the city, and the locale requests that
// follow it. Offline starts use the built-in app settings (EU, DE, FR, IT, NL,
// BE with fr and nl, SI).
class LocaleFlowTest : public ServedContentFixture {
protected:
    void TearDown() override
    {
        Engine::Application::SetSystemLanguage("English");
        ServedContentFixture::TearDown();
    }

    // A start with the internet check refused at once.
    void StartOffline()
    {
        StartApp([](BikeloftBehaviour& aBehaviour) { aBehaviour.FeedsUrl = "http://127.0.0.1:9/"; });
        ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
        Watch();
    }

    // A start against the stand-in serving the demo tree.
    void StartOnline()
    {
        ASSERT_TRUE(StartStub());
        StartApp([this](BikeloftBehaviour& aBehaviour) {
            aBehaviour.FeedsUrl = _stub->BaseUrl();
            aBehaviour.AssetsUrl = _stub->BaseUrl();
        });
        ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
        ASSERT_TRUE(StepUntil([this] { return recorder->Has(AnalyticsTrackerProxy::ANALYTICS_READY); }));
        Watch();
    }

    void Watch()
    {
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { warnings.push_back(aText); });
        recorder->Clear();
    }

    bool Warned(const std::string& aPart) const
    {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& aLine) { return aLine.find(aPart) != std::string::npos; });
    }

    void RequestLocale(const std::string& aCountryID, const std::string& aLocale)
    {
        facade->SendNotification(LocalizationNotes::REQUEST_LOCALE_UPDATE,
                                 std::make_shared<LocaleVO>(aCountryID, aLocale));
    }

    // The pair of the first locale request since the last Watch.
    std::string FirstRequest() const
    {
        for (const auto& note : recorder->GetNotifications()) {
            if (note.GetName() == LocalizationNotes::REQUEST_LOCALE_UPDATE) {
                const auto pair = note.GetBody().Record<LocaleVO>();
                return pair ? pair->CountryID + "/" + pair->LocaleID : "none";
            }
        }
        return "none";
    }

    UserSettingsVO& Stored() { return *facade->Retrieve<UserProfileProxy>()->UserSettings; }
    LocalizationProxy& Texts() { return *facade->Retrieve<LocalizationProxy>(); }
    SettingsProxy& Settings() { return *facade->Retrieve<SettingsProxy>(); }
    WebApiProxy& Web() { return *facade->Retrieve<WebApiProxy>(); }

    std::vector<std::string> RequestedPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : _stub->GetRequests()) {
            paths.push_back(request.Path);
        }
        return paths;
    }

    std::vector<std::string> warnings;
};

TEST_F(LocaleFlowTest, TheChoiceAtStart)
{
    StartOffline();
    struct Row {
        const char* name;
        const char* publication;
        const char* language;
        const char* device;
        bool dealer;
        const char* dealerCountry;
        const char* dealerCulture;
        bool forcedFallback;
        const char* requested;
        const char* storedAfter; // "publication/language"
    };
    const Row rows[] = {
        {"stored", "202", "fr", "German", false, "", "", false, "FR|fr-FR/fr", "202/fr"},
        {"stored without language", "202", "", "German", false, "", "", false, "FR|fr-FR/", "202/"},
        {"stored language not offered", "202", "xx", "German", false, "", "", false, "FR|fr-FR/xx", "202/xx"},
        {"first start", "", "", "German", false, "", "", false, "DE|de-DE/de", "201/de"},
        {"publication no longer listed", "999", "nl", "Dutch", false, "", "", false, "NL|nl-NL/nl", "204/nl"},
        {"device language of no publication", "", "", "Japanese", false, "", "", false, "EU|en-EU/en", "114/en"},
        {"dealer", "202", "fr", "German", true, "BE", "nl-BE", false, "BE|nl-BE/en", "202/fr"},
        {"dealer without country", "202", "fr", "German", true, "", "de-DE", false, "DE|de-DE/en", "202/fr"},
        {"forced built-in feeds", "202", "fr", "German", false, "", "", true, "/en", "202/fr"},
    };
    facade->RemoveCommand(LocalizationNotes::REQUEST_LOCALE_UPDATE);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Stored().PublicationID = row.publication;
        Stored().SelectedLocale = row.language;
        Engine::Application::SetSystemLanguage(row.device);
        Web().userType = row.dealer ? WebApiProxy::USER_TYPE::TYPE_DEALER : WebApiProxy::USER_TYPE::TYPE_USER;
        Web().SetCountryCode(std::string(row.dealerCountry));
        Web().SetCultureName(std::string(row.dealerCulture));
        facade->Retrieve<CachingLoaderProxy>()->SetForceFallback(row.forcedFallback);
        recorder->Clear();
        facade->SendNotification(BikeloftNotes::LOAD_LOCALIZATION);
        EXPECT_EQ(FirstRequest(), row.requested);
        EXPECT_EQ(Stored().PublicationID + "/" + Stored().SelectedLocale, row.storedAfter);
    }
    Web().userType = WebApiProxy::USER_TYPE::TYPE_USER;
    // A first start's choice is saved at once.
    const auto saved = nlohmann::json::parse(Os::ReadFile(_dataFolder / "settings.json").value_or(""), nullptr, false);
    EXPECT_EQ(saved.value("publicationID", ""), "114");
}

TEST_F(LocaleFlowTest, AnUnlistedCountryChecksTheInternetOnceThenTakesTheFirstPublication)
{
    StartOffline();
    facade->RemoveCommand(BikeloftNotes::START_CHECK_INTERNET);
    // Without EU an id whose culture no publication has names no country.
    Settings().SetSettingsData(R"({"publications":[
        {"countryName":"Deutschland","countryCode":"DE","cultureName":"de-DE","defaultlocale":"de"},
        {"countryName":"Belgique","countryCode":"BE","cultureName":"fr-BE","defaultlocale":"fr"}]})");
    recorder->Clear();
    RequestLocale("XX|xx-XX", "xx");
    EXPECT_EQ(recorder->Count(BikeloftNotes::START_CHECK_INTERNET), 1);
    EXPECT_TRUE(Warned("Country data is not available for id: XX|xx-XX"));
    EXPECT_EQ(Texts().GetCurrentCountryID(), "EU|en-EU") << "nothing else changed";

    recorder->Clear();
    RequestLocale("XX|xx-XX", "");
    EXPECT_EQ(recorder->Count(BikeloftNotes::START_CHECK_INTERNET), 0) << "once per run";
    EXPECT_EQ(Texts().GetCurrentCountryID(), "BE|fr-BE") << "the first publication by name";
    EXPECT_EQ(Texts().GetCurrentLocaleID(), "fr");

    // With no publication at all: the no-internet box, and nothing changes.
    Settings().SetSettingsData(R"({"publications":[]})");
    recorder->Clear();
    RequestLocale("BE|fr-BE", "nl");
    EXPECT_EQ(recorder->Count(MessageBoxNotes::SHOW_MESSAGE_BOX), 1);
    EXPECT_EQ(recorder->Count(BikeloftNotes::START_CHECK_INTERNET), 0);
    EXPECT_EQ(Texts().GetCurrentLocaleID(), "fr");
}

TEST_F(LocaleFlowTest, ACountryFoundByTheCulturePartOfItsId)
{
    StartOffline();
    RequestLocale("ZZ|fr-FR", "");
    EXPECT_EQ(Texts().GetCurrentCountryID(), "FR|fr-FR");
    EXPECT_EQ(Texts().GetCurrentLocaleID(), "fr") << "the country's default language";
    EXPECT_EQ(facade->Retrieve<CachingLoaderProxy>()->GetProjectKey(), "zor-prod-fr");
}

TEST_F(LocaleFlowTest, TheStoredDateDecidesWhetherFeedsAreFetchedAndTheStoredNumberTheAnalyticsAction)
{
    StartOnline();
    auto* loader = facade->Retrieve<CachingLoaderProxy>();
    struct Row {
        const char* storedPublication;
        const char* storedDate;
        bool needsUpdate;
        const char* action;
    };
    for (const Row& row : {Row{"114", "2026-12-01T00:00:00Z", false, "set"}, Row{"114", "2026-11-30", true, "set"},
                           Row{"", "", true, "change"}}) {
        SCOPED_TRACE(row.storedDate);
        Stored().PublicationID = row.storedPublication;
        Stored().PublicationLastModDate = row.storedDate;
        warnings.clear();
        facade->SendNotification(LocalizationNotes::LOCALE_DATA_LOADED, std::make_shared<LocaleVO>("EU|en-EU", "en"));
        EXPECT_EQ(loader->GetNeedsUpdate(), row.needsUpdate);
        EXPECT_TRUE(Warned(std::string("Analytics event: Language - ") + row.action + ": en-EU"));
        EXPECT_EQ(Stored().PublicationLastModDate, "2026-12-01T00:00:00Z");
        EXPECT_EQ(Web().GetCountryCode(), "EU");
        EXPECT_EQ(Web().GetCultureName(), "en-EU");
    }
}

TEST_F(LocaleFlowTest, ChangesAfterStartReloadWhatTheyNeed)
{
    StartOnline();
    auto* catalogue = facade->Retrieve<ProductDataProxy>();

    // A new country: the city again, the menu closed, every feed (from the
    // cache where the publication's date is unchanged).
    _stub->ResetRequests();
    RequestLocale("BE|fr-BE", "fr");
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(CoreNotes::PRODUCT_DATA_COMPLETE); }));
    // The city, shown all along, is ready again once the catalogue is complete.
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE),
              (std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityReturnFromMenu",
                                        "Bikeloft.RequestApplicationStateChange|Home:CityReady",
                                        "Bikeloft.RequestApplicationStateChange|Home:CityOverview"}));
    EXPECT_EQ(recorder->Count(BikeloftNotes::REQUEST_MENU_STATE_CHANGE), 1);
    const auto full = RequestedPaths();
    EXPECT_EQ(recorder->Count(CoreNotes::PRODUCT_DATA_LOADED), 1);
    for (const char* path : {"/v4.0/zor-prod-be/fr/locale/index.json", "/v4.0/zor-prod-be/fr/segments/index.json"}) {
        EXPECT_EQ(std::count(full.begin(), full.end(), path), 1) << path;
    }
    EXPECT_EQ(Stored().PublicationID, "205");
    EXPECT_EQ(FormatUtil::PriceToString(1234.5f), "1\xC2\xA0"
                                                  "234,50 " +
                                                      EURO);

    // A new language in the same publication: only its texts and segments, the state kept.
    const std::string state = Current();
    recorder->Clear();
    _stub->ResetRequests();
    RequestLocale("BE|fr-BE", "nl");
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(CoreNotes::PRODUCT_DATA_COMPLETE); }));
    EXPECT_EQ(RequestedPaths(), (std::vector<std::string>{"/v4.0/zor-prod-be/nl/locale/index.json",
                                                          "/v4.0/zor-prod-be/nl/segments/index.json"}));
    // Only the city's own return to its overview once the catalogue is complete.
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE),
              (std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityReady",
                                        "Bikeloft.RequestApplicationStateChange|Home:CityOverview"}));
    EXPECT_EQ(Current(), state);
    EXPECT_EQ(Stored().SelectedLocale, "nl");
    EXPECT_TRUE(catalogue->isProductDataComplete);

    // A new country with the language code in force: no locale feed loads,
    // yet the choice is stored, announced and loaded.
    recorder->Clear();
    _stub->ResetRequests();
    RequestLocale("NL|nl-NL", "nl");
    EXPECT_EQ(Stored().PublicationID, "204");
    EXPECT_EQ(recorder->GetLines(LocalizationNotes::LOCALE_UPDATED),
              std::vector<std::string>{"LocalizationNotes.LocaleUpdated|NL|nl-NL"});
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(CoreNotes::PRODUCT_DATA_COMPLETE); }));
    // The city, shown all along, is ready again once the catalogue is complete.
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE),
              (std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityReturnFromMenu",
                                        "Bikeloft.RequestApplicationStateChange|Home:CityReady",
                                        "Bikeloft.RequestApplicationStateChange|Home:CityOverview"}));
    const auto paths = RequestedPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/v4.0/zor-prod-nl/nl/segments/index.json"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/v4.0/zor-prod-nl/nl/locale/index.json"), 0);
    EXPECT_EQ(FormatUtil::PriceToString(1234.5f), EURO + " 1.234,50");

    // The same pair again changes nothing.
    recorder->Clear();
    RequestLocale("NL|nl-NL", "nl");
    EXPECT_FALSE(recorder->Has(LocalizationNotes::LOCALE_UPDATED));
}

TEST_F(LocaleFlowTest, ThePriceFormatOfTheCountry)
{
    StartOffline();
    Settings().SetSettingsData(R"({"publications":[
        {"countryCode":"DE","cultureName":"de-DE"},
        {"countryCode":"CH","cultureName":"de-DE","currencysymbol":"CHF"},
        {"countryCode":"XK","cultureName":"xx-XK"},
        {"countryCode":"GB","cultureName":"en-GB","currencysymbol":"\u00a3"},
        {"countryCode":"US","cultureName":"en-US","currencysymbol":"$"}]})");
    struct Row {
        const char* id;
        std::string price;
        bool overrideWarned;
    };
    for (const Row& row : {Row{"DE|de-DE", "1.234,50 " + EURO, false}, Row{"CH|de-DE", "1.234,50 CHF", true},
                           Row{"XK|xx-XK", EURO + " 1.234,50", false}, Row{"GB|en-GB", "\xC2\xA3 1.234,50", true},
                           Row{"US|en-US", "$1,234.50", false}}) {
        SCOPED_TRACE(row.id);
        warnings.clear();
        facade->SendNotification(LocalizationNotes::LOCALE_UPDATED, std::string(row.id));
        EXPECT_EQ(FormatUtil::PriceToString(1234.5f), row.price);
        EXPECT_EQ(Warned("overriding!"), row.overrideWarned);
    }
    EXPECT_EQ(CultureInfo::CurrentCulture().Name, "en-US") << "the thread's culture is not changed";
}

} // namespace
