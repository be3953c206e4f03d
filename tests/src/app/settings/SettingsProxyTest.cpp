/*
 * Checks how SettingsProxy turns a publications document into its map of countries and answers
 * lookups from it. Parse wraps a list of entries into a document and hands it over as text, so
 * each test goes through the real reading of JSON. The tests cover ids and order, languages,
 * dropped entries, equal ids, number forms, defaults and unusable documents. Warnings land in logs
 * and notifications in the recorder, so a test can also see that a load was announced.
 */
#include "src/shell/model/SettingsNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/ServicesRuntime.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using Bikeloft::SettingsNotes;
using Bikeloft::SettingsProxy;

namespace {

class SettingsProxyTest : public Engine::Testing::RuntimeTest {
protected:
    SettingsProxyTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        facade = ApplicationFacade::GetInstance();
        facade->RegisterProxy(std::make_shared<SettingsProxy>());
        proxy = facade->Retrieve<SettingsProxy>();
        // Several tests feed bad documents on purpose; their warnings are collected in logs by the
        // next line and not thrown.
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { logs.push_back(aText); });
        recorder.emplace(*facade);
    }

    void TearDown() override
    {
        recorder.reset();
        RuntimeTest::TearDown();
    }

    void Parse(const nlohmann::json& aPublications)
    {
        proxy->SetSettingsData(nlohmann::json{{"publications", aPublications}}.dump());
    }

    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (const auto& country : proxy->GetCountries()) {
            ids.push_back(country->ID);
        }
        return ids;
    }

    bool Logged(const std::string& aPart) const
    {
        for (const std::string& line : logs) {
            if (line.find(aPart) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    ApplicationFacade* facade = nullptr;
    SettingsProxy* proxy = nullptr;
    std::vector<std::string> logs;
    std::optional<NotificationRecorder> recorder;
};

// The id is the country code, a bar and the culture; a culture without a region gets the country
// code as its region. So AT with de becomes AT|de-AT, while BE with fr-BE stays BE|fr-BE.
TEST_F(SettingsProxyTest, SortsByNameAndMakesIdsFromCodeAndCulture)
{
    Parse({{{"countryName", "Deutschland"}, {"countryCode", "DE"}, {"cultureName", "de-DE"}},
           {{"countryName", "Belgique"}, {"countryCode", "BE"}, {"cultureName", "fr-BE"}},
           {{"countryName", "Austria"}, {"countryCode", "AT"}, {"cultureName", "de"}}});
    EXPECT_EQ(proxy->GetCountryNamesList(), (std::vector<std::string>{"Austria", "Belgique", "Deutschland"}));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"AT|de-AT", "BE|fr-BE", "DE|de-DE"}));
    EXPECT_EQ(proxy->GetCountryDataByID("AT|de-AT")->CultureName, "de") << "the culture is kept as written";
    EXPECT_EQ(proxy->GetCountryIndexByID("DE|de-DE"), 2);
    // Three countries give the indexes 0 to 2; one step beyond either end yields null instead of a
    // failure.
    EXPECT_EQ(proxy->GetCountryDataByIndex(3), nullptr);
    EXPECT_EQ(proxy->GetCountryDataByIndex(-1), nullptr);
    EXPECT_EQ(recorder->Count(SettingsNotes::SETTINGS_DATA_LOADED), 1);
}

// The escapes spell Ö and ë as UTF-8 bytes. Neither lower case nor the umlaut moves a name out of
// its place in the alphabet: belgië comes first and Österreich stands between Deutschland and
// Zypern.
TEST_F(SettingsProxyTest, NamesSortAsPeopleReadThemNotByBytes)
{
    // By bytes "Österreich" and "Zypern" would follow "belgië".
    Parse({{{"countryName", "Zypern"}, {"countryCode", "CY"}, {"cultureName", "el-CY"}},
           {{"countryName", "\xC3\x96sterreich"}, {"countryCode", "AT"}, {"cultureName", "de-AT"}},
           {{"countryName", "belgi\xC3\xAB"}, {"countryCode", "BE"}, {"cultureName", "nl-BE"}},
           {{"countryName", "Deutschland"}, {"countryCode", "DE"}, {"cultureName", "de-DE"}},
           {{"countryName", "Deutschland"}, {"countryCode", "LU"}, {"cultureName", "de-LU"}}});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"BE|nl-BE", "DE|de-DE", "LU|de-LU", "AT|de-AT", "CY|el-CY"}))
        << "equal names keep their document order";
}

// Where the list is absent, one language is made from the default locale: fr gives the name
// LANGUAGE_FR. A list that is present is taken as it is, even when empty.
TEST_F(SettingsProxyTest, LanguagesFromTheListOrFromTheDefaultLocale)
{
    Parse({{{"countryCode", "FR"}, {"cultureName", "fr-FR"}, {"defaultlocale", "fr"}},
           {{"countryCode", "NL"}, {"cultureName", "nl-NL"}, {"availableLocales", nlohmann::json::array()}},
           {{"countryCode", "EU"}, {"cultureName", "en-EU"}},
           {{"countryCode", "BE"},
            {"cultureName", "fr-BE"},
            {"availableLocales", {{{"name", "LANGUAGE_FR"}, {"locale", "fr"}}, {{"locale", "nl"}}, {{"name", "X"}}}}}});
    const auto& fr = proxy->GetCountryDataByID("FR|fr-FR")->AvailableLocales;
    ASSERT_EQ(fr.size(), 1u);
    EXPECT_EQ(fr[0].Name, "LANGUAGE_FR");
    EXPECT_EQ(fr[0].Locale, "fr");
    EXPECT_TRUE(proxy->GetCountryDataByID("NL|nl-NL")->AvailableLocales.empty());
    const auto& eu = proxy->GetCountryDataByID("EU|en-EU")->AvailableLocales;
    ASSERT_EQ(eu.size(), 1u);
    // Neither a list nor a default locale: the made entry keeps the bare prefix and an empty
    // locale.
    EXPECT_EQ(eu[0].Name, "LANGUAGE_");
    EXPECT_EQ(eu[0].Locale, "");
    // Incomplete entries are kept in place, with a missing name read as none but a missing locale
    // as empty text. Their positions therefore match the document, and nl is found at index 1.
    const auto& be = proxy->GetCountryDataByID("BE|fr-BE")->AvailableLocales;
    ASSERT_EQ(be.size(), 3u);
    EXPECT_EQ(be[1].Name, std::nullopt) << "a missing name stays none";
    EXPECT_EQ(be[2].Locale, "");
    EXPECT_EQ(proxy->GetLanguageIndexByID("BE|fr-BE", "nl"), 1);
    const auto dutch = proxy->GetLanguageDataByID("BE|fr-BE", "nl");
    ASSERT_TRUE(dutch);
    EXPECT_EQ(dutch->Locale, "nl");
    EXPECT_EQ(dutch->Name, std::nullopt);
    EXPECT_EQ(proxy->GetLanguageIndexByID("BE|fr-BE", "de"), -1);
    EXPECT_FALSE(proxy->GetLanguageDataByID("XX|xx-XX", "nl"));
    EXPECT_FALSE(proxy->GetLanguageDataByID("BE|fr-BE", "de"));
}

// A fault in one part drops the whole publication, and the entry after it is still read. Keys are
// also accepted in lower case.
TEST_F(SettingsProxyTest, SkipsAndDropsPublications)
{
    struct Row {
        const char* name;
        nlohmann::json entry;
        bool kept;
    };
    // Some rows sit right at a limit: a project key of 32 characters passes and one of 33 does
    // not, and 4294967296 is 2 to the 32nd, one more than an unsigned 32-bit number can hold.
    const std::vector<Row> rows = {
        {"no culture", {{"countryCode", "AA"}}, false},
        {"no country code", {{"cultureName", "aa-AA"}}, false},
        {"culture null", {{"countryCode", "AA"}, {"cultureName", nullptr}}, false},
        {"lower-case keys", {{"countrycode", "AA"}, {"culturename", "aa-AA"}, {"projectkey", "p"}}, true},
        {"project key with a slash", {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"projectKey", "../x"}}, false},
        {"project key of 33",
         {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"projectKey", std::string(33, 'k')}},
         false},
        {"project key of 32",
         {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"projectKey", std::string(32, 'k')}},
         true},
        {"default locale with a dot",
         {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"defaultlocale", ".."}},
         false},
        {"listed locale with a blank",
         {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"availableLocales", {{{"locale", "a a"}}}}},
         false},
        {"name as a number", {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"countryName", 5}}, false},
        {"languages as an object",
         {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"availableLocales", {{"a", 1}}}},
         false},
        {"publication id no integer",
         {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"publicationid", "1x"}},
         false},
        {"publication id beyond 32 bits",
         {{"countryCode", "AA"}, {"cultureName", "aa-AA"}, {"publicationid", 4294967296LL}},
         false},
        {"not an object", "AA", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each parse replaces the map. Otherwise AA from the row with lower-case keys would still
        // be there in the next row, which expects it gone.
        Parse({row.entry, {{"countryCode", "ZZ"}, {"cultureName", "zz-ZZ"}}});
        EXPECT_EQ(proxy->HasCountryID("AA|aa-AA"), row.kept);
        EXPECT_TRUE(proxy->HasCountryID("ZZ|zz-ZZ")) << "the rest of the document is read";
    }
}

// The culture de is completed to de-DE, so both entries share one id. Zweite is kept because it
// comes first in the document, although Erste would sort before it.
TEST_F(SettingsProxyTest, TheFirstOfTwoEqualIdsWins)
{
    Parse({{{"countryName", "Zweite"}, {"countryCode", "DE"}, {"cultureName", "de-DE"}, {"publicationid", 1}},
           {{"countryName", "Erste"}, {"countryCode", "DE"}, {"cultureName", "de"}, {"publicationid", 2}}});
    ASSERT_EQ(Ids(), std::vector<std::string>{"DE|de-DE"});
    EXPECT_EQ(proxy->GetCountryDataByID("DE|de-DE")->CountryName, "Zweite");
}

TEST_F(SettingsProxyTest, PublicationNumbersAsTextOrNumber)
{
    Parse({{{"countryCode", "DE"}, {"cultureName", "de-DE"}, {"publicationid", "114"}, {"defaultlocale", "de"}},
           {{"countryCode", "FR"}, {"cultureName", "fr-FR"}, {"publicationid", 115}},
           {{"countryCode", "IT"}, {"cultureName", "it-IT"}}});
    EXPECT_EQ(proxy->GetCountryDataByID("DE|de-DE")->PublicationID, 114);
    EXPECT_EQ(proxy->GetCountryIDByPublicationID("114"), "DE|de-DE");
    EXPECT_EQ(proxy->GetCountryIDByPublicationID("115"), "FR|fr-FR");
    // Publication ids are compared as text: the number 114 reads as "114" and does not match
    // "0114".
    EXPECT_EQ(proxy->GetCountryIDByPublicationID("0114"), std::nullopt);
    EXPECT_EQ(proxy->GetCountryIDByPublicationID("0"), "IT|it-IT") << "an absent number reads 0";
    EXPECT_EQ(proxy->GetPublicationIDByCountryID("FR|fr-FR"), "115");
    EXPECT_EQ(proxy->GetDefaultLocaleByCountryID("DE|de-DE"), "de");
    EXPECT_EQ(proxy->GetCountryIDByLocale("fr-FR"), "FR|fr-FR");
    EXPECT_EQ(proxy->GetCountryIDByCountryCode("IT"), "IT|it-IT");
    EXPECT_EQ(proxy->GetCountryDataByLocale("it-IT")->CountryCode, "IT");
}

// Lookups that give a country id by locale or code, or a setting of the default country, fall back
// to EU|en-EU with 114 and en. The lookup by publication id and the one for country data report
// nothing found.
TEST_F(SettingsProxyTest, AnEmptyMapAnswersWithTheDefaults)
{
    Parse(nlohmann::json::array());
    EXPECT_FALSE(proxy->IsCountrySettingsLoaded());
    EXPECT_EQ(proxy->GetCountryIDByLocale("de-DE"), "EU|en-EU");
    EXPECT_EQ(proxy->GetCountryIDByCountryCode("DE"), "EU|en-EU");
    EXPECT_EQ(proxy->GetPublicationIDByCountryID("EU|en-EU"), "114");
    EXPECT_EQ(proxy->GetDefaultLocaleByCountryID("EU|en-EU"), "en");
    EXPECT_EQ(proxy->GetCountryIDByPublicationID("114"), std::nullopt);
    EXPECT_EQ(proxy->GetCountryDataByLocale("de-DE"), nullptr);
    EXPECT_EQ(SettingsProxy::DEFAULT_COUNTRY_ID.ID, "EU|en-EU");
}

// Text that is not a JSON object keeps the countries already loaded; an object without a proper
// publications list empties them. Key case matters at this level: Publications is not read as
// publications.
TEST_F(SettingsProxyTest, DocumentsThatAreNoUsableObject)
{
    Parse({{{"countryCode", "DE"}, {"cultureName", "de-DE"}}});
    struct Row {
        const char* name;
        std::string text;
        bool mapKept;
    };
    for (const Row& row :
         {Row{"not JSON", "<html>busy</html>", true}, Row{"a list", "[1,2]", true}, Row{"empty text", "", true},
          Row{"upper-case key", R"({"Publications":[{"countryCode":"FR","cultureName":"fr-FR"}]})", false},
          Row{"no publications", "{}", false}, Row{"publications no list", R"({"publications":{"a":1}})", false}}) {
        SCOPED_TRACE(row.name);
        // Filled anew for each row, since a row that empties the map would leave nothing for the
        // next to keep. Clear follows, so this load's announcement is not counted.
        Parse({{{"countryCode", "DE"}, {"cultureName", "de-DE"}}});
        recorder->Clear();
        EXPECT_FALSE(SettingsProxy::IsUsableDocument(row.text));
        proxy->SetSettingsData(row.text);
        EXPECT_EQ(proxy->HasCountryID("DE|de-DE"), row.mapKept);
        EXPECT_EQ(recorder->Count(SettingsNotes::SETTINGS_DATA_LOADED), 1) << "announced all the same";
    }
    EXPECT_TRUE(Logged("countries are kept"));
    EXPECT_TRUE(SettingsProxy::IsUsableDocument(R"({"publications":[{"countryCode":"FR","cultureName":"fr-FR"}]})"));
    // A list is not enough: without a culture the one entry is dropped and no country is left.
    EXPECT_FALSE(SettingsProxy::IsUsableDocument(R"({"publications":[{"countryCode":"FR"}]})"));
}

} // namespace
