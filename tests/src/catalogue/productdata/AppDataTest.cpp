/*
 * Feeds ProductDataProxy application data and checks what it makes of it: build information,
 * segments, title codes, mapping names, socket settings and offline accounts. Documents arrive
 * along two paths. Read and direct calls of OnAppDataLoaded hand over text chosen by the test,
 * while registering a proxy with a facade makes it load the resource from the content root.
 * Results are judged by the proxy's public state and by the warnings that the fixture captures.
 * Facade cores and the offline dealers variable outlive a test body, so a test that creates a core
 * removes it by name and the fixture unsets the variable.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Ascii.h"
#include "src/catalogue/OfflineDealerCredentials.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/utilities/resources/ResourceLoader.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using CatalogueTest::LogCapture;

namespace {

class AppDataTest : public Engine::Testing::RuntimeTest {
protected:
    AppDataTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    // The base class is torn down first, while the folder still exists. The folder is removed only
    // when a test asked for one, and the error_code overload keeps a failed clean-up from throwing
    // out of the tear-down.
    void TearDown() override
    {
        RuntimeTest::TearDown();
        unsetenv(ProductDataProxy::OFFLINE_DEALERS_SETTING);
        std::error_code error;
        if (!_folder.empty()) {
            std::filesystem::remove_all(_folder, error);
        }
    }

    // Creates the folder on the first call and returns the same one afterwards. Process id and
    // test name are part of its name, so test processes running side by side don't share files:
    // process 4242 running DocumentMembers would get "catalogue-appdata-4242-DocumentMembers".
    std::filesystem::path TempFolder()
    {
        if (_folder.empty()) {
            _folder = std::filesystem::temp_directory_path() /
                      ("catalogue-appdata-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(_folder);
        }
        return _folder;
    }

    // A proxy that has read aDocument as its application data.
    std::unique_ptr<ProductDataProxy> Read(const nlohmann::json& aDocument)
    {
        // The load callback is called directly, so neither a facade nor a resource file is
        // involved. The document is dumped to text first, which sends it through the same parsing
        // as loaded data.
        auto proxy = std::make_unique<ProductDataProxy>();
        proxy->OnAppDataLoaded(ProductDataProxy::APP_DATA_ID, ProductDataProxy::APP_DATA_RESOURCE, aDocument.dump());
        return proxy;
    }

    // Gathers warnings over the whole test. A case that must be judged alone has to clear Warnings
    // beforehand, as the loop in BuildInformation does.
    LogCapture _log;
    std::filesystem::path _folder;
};

} // namespace

TEST_F(AppDataTest, BuiltInApplicationDataIsReadOnRegistration)
{
    auto* facade = Mvc::Facade::GetInstance("AppDataTest");
    // Registration triggers the load, and the checks below read the result straight away, so
    // loading has to be finished when this call returns.
    facade->RegisterProxy(std::make_shared<ProductDataProxy>());
    auto* proxy = facade->Retrieve<ProductDataProxy>();
    ASSERT_NE(proxy, nullptr);

    EXPECT_TRUE(proxy->IsInitialized());
    EXPECT_TRUE(_log.WarnedAbout("AppData file: Segments/Global/Resources/Data/appdata loaded!"));
    EXPECT_EQ(proxy->BuildInfo.EnvironmentInfo, SERVER_ENVIRONMENT::PRODUCTION);
    EXPECT_EQ(proxy->BuildInfo.GetVersionString(), "v1.0.0");

    // Every segment of the range, in enumeration order, with its short name.
    const auto& segments = proxy->GetSegments();
    // The loop turns positions into enumeration values, so the data must list the segments in
    // enumeration order without gaps: 11 entries stand for the values 0 to 10. A new segment needs
    // the same position in both places, and this count has to follow.
    ASSERT_EQ(segments.size(), 11u);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto segment = static_cast<Segments>(i);
        EXPECT_EQ(segments[i]->SegmentID, segment);
        EXPECT_EQ(segments[i]->Name, ProductDataProxy::GetSegmentNameByEnum(segment));
        // Going from short name back to the enumeration also catches duplicates: if two segments
        // shared a short name, the lookup could match only one of them.
        EXPECT_EQ(ProductDataProxy::GetSegmentEnumByShortName(segments[i]->ShortName), segment);
        EXPECT_FALSE(segments[i]->Key.empty());
        EXPECT_FALSE(segments[i]->ServerPath.empty());
        EXPECT_FALSE(segments[i]->LocalePrefix.empty());
    }
    EXPECT_TRUE(proxy->IsSegmentParent(Segments::QUADRUN));
    EXPECT_EQ(proxy->GetSegmentChildren(Segments::QUADRUN).size(), 3u);

    ASSERT_NE(proxy->GetRegistrationTitleCodes(), nullptr);
    EXPECT_FALSE(proxy->GetRegistrationTitleCodes()->empty());
    EXPECT_TRUE(proxy->GetOnboardingData().is_object());
    EXPECT_EQ(proxy->SocketIOConfig.Port, "3000");

    // No credential ships in the clear.
    EXPECT_TRUE(proxy->OfflineDealers.is_null() || proxy->OfflineDealers.is_array());
    // Ranging over a null JSON value makes no passes, so data without any accounts meets this
    // check too.
    for (const auto& account : proxy->OfflineDealers) {
        EXPECT_FALSE(account.contains("password"));
    }
    Mvc::Facade::RemoveCore("AppDataTest");
}

TEST_F(AppDataTest, BuiltInFeedsAreValidJson)
{
    const std::string root = "Segments/Global/Resources/Data/fallback/v4.0/zor-prod-eu/en/";
    for (const char* feed : {"locale/index", "segments/index"}) {
        const auto text = ResourceLoader::ReadText(root + feed);
        ASSERT_TRUE(text.has_value()) << feed;
        // With the third argument false, a syntax error gives a discarded value instead of an
        // exception, so the failure message can name the feed.
        EXPECT_FALSE(nlohmann::json::parse(*text, nullptr, false).is_discarded()) << feed;
    }
    // The dereference relies on the ASSERT in the loop, which ends the test when either feed is
    // absent.
    const auto segments = nlohmann::json::parse(*ResourceLoader::ReadText(root + "segments/index"));
    EXPECT_FALSE(segments["Parts"].empty());
    EXPECT_GE(segments["Segment"].size(), 2u);
}

TEST_F(AppDataTest, BuildInformation)
{
    struct Case {
        const char* Name;
        nlohmann::json BuildInfo;
        SERVER_ENVIRONMENT Expected;
        bool Warns;
    };
    // A missing environment and an unusable one end differently. Without the key the default
    // STAGING stays, whereas a value that is present but unknown becomes PRODUCTION. The number 3
    // does so silently, the text "staging" with a warning because it can't be converted, and the
    // text "2" is converted and read like the number 2.
    const std::vector<Case> cases = {
        {"no environment keeps staging", {{"version", {{"major", "3"}}}}, SERVER_ENVIRONMENT::STAGING, false},
        {"0 is production", {{"environment", 0}}, SERVER_ENVIRONMENT::PRODUCTION, false},
        {"1 is staging", {{"environment", 1}}, SERVER_ENVIRONMENT::STAGING, false},
        {"numeric text 2 is test", {{"environment", "2"}}, SERVER_ENVIRONMENT::TEST, false},
        {"any other number is production", {{"environment", 3}}, SERVER_ENVIRONMENT::PRODUCTION, false},
        {"text that is no number", {{"environment", "staging"}}, SERVER_ENVIRONMENT::PRODUCTION, true},
    };
    for (const auto& c : cases) {
        // Without this, a warning from an earlier row would count for the rows after it, and those
        // expecting none would fail.
        _log.Warnings.clear();
        auto proxy = Read({{"buildInfo", c.BuildInfo}});
        EXPECT_EQ(proxy->BuildInfo.EnvironmentInfo, c.Expected) << c.Name;
        EXPECT_EQ(_log.WarnedAbout("Cannot convert API environment property"), c.Warns) << c.Name;
        EXPECT_TRUE(proxy->IsInitialized()) << c.Name;
    }
    // The absent minor number counts as 0, so "3" and "7" give v3.0.7. Environment 2 adds the
    // suffix "(TEST)"; production adds none, as the plain "v1.0.0" of the built-in data shows.
    auto partial = Read({{"buildInfo", {{"version", {{"major", "3"}, {"build", "7"}}}, {"environment", 2}}}});
    EXPECT_EQ(partial->BuildInfo.GetVersionString(), "v3.0.7 (TEST)");

    _log.Warnings.clear();
    // An empty object is still a readable document: it warns about the absent build information
    // and leaves version 0.0.0 and STAGING.
    auto none = Read(nlohmann::json::object());
    EXPECT_TRUE(_log.WarnedAbout("No buildInfo configured in segment_data!"));
    EXPECT_EQ(none->BuildInfo.GetVersionString(), "v0.0.0 (STAGING)");
}

TEST_F(AppDataTest, DocumentMembers)
{
    // In this brace form a list becomes a JSON object only if its elements are all pairs that
    // start with a string; otherwise it becomes an array. That is why "segments" and "titles" are
    // arrays of objects here.
    auto proxy = Read({
        {"segments",
         {{{"name", "Vintaro"}, {"key", "vintaro"}, {"label", "Vintaro"}},
          {{"name", "Hoverbikes"}, {"key", "hover"}},
          "not an entry"}},
        {"titles", {{{"key", "a"}, {"value", "MR"}}, {{"key", "b"}}, {{"value", "MRS"}}}},
        {"mappingFiles", {{"filters", "filters_2024"}, {"bikemapping", 7}}},
        {"socketIOConfig", {{"socketio", {{"ip", "10.0.0.5"}}}, {"image", {{"defaultImageFilename", "x.jpg"}}}}},
        {"onboarding_data", {{"slides", nlohmann::json::array()}}},
    });
    const auto& segments = proxy->GetSegments();
    // Entries that can't be matched keep their place: three go in and three come out. An unknown
    // name gives NONE but keeps the name, and an entry that is no object becomes a segment with
    // default values.
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0]->SegmentID, Segments::VINTARO);
    EXPECT_EQ(segments[1]->SegmentID, Segments::NONE);
    EXPECT_EQ(segments[1]->Name, "Hoverbikes");
    EXPECT_TRUE(segments[2]->Name.empty());
    EXPECT_TRUE(segments[2]->OverrideTitle);
    // Only entries with a "value" add a title code, so the one that holds just the key "b" leaves
    // no gap in the list.
    EXPECT_EQ(*proxy->GetRegistrationTitleCodes(), (std::vector<std::string>{"MR", "MRS"}));
    EXPECT_EQ(proxy->GetSegmentMappingFileName("filters"), "filters_2024");
    // A mapping name is taken from the document only when it is text. For the number 7, and for a
    // key that isn't there, the requested name itself comes back.
    EXPECT_EQ(proxy->GetSegmentMappingFileName("bikemapping"), "bikemapping");
    EXPECT_EQ(proxy->GetSegmentMappingFileName("superseded"), "superseded");
    // Socket settings are merged one by one: the host and the image file name come from the
    // document, while the port and the image path keep their defaults.
    EXPECT_EQ(proxy->SocketIOConfig.Host, "10.0.0.5");
    EXPECT_EQ(proxy->SocketIOConfig.Port, "3000");
    EXPECT_EQ(proxy->SocketIOConfig.DefaultImagePath, "default");
    EXPECT_EQ(proxy->SocketIOConfig.DefaultImageFileName, "x.jpg");
    EXPECT_TRUE(proxy->GetOnboardingData().contains("slides"));
    EXPECT_TRUE(proxy->OfflineDealers.is_null());
}

TEST_F(AppDataTest, UnreadableDocuments)
{
    auto notAnObject = Read(nlohmann::json::array({1, 2}));
    // Initialised means that text has arrived, not that it was usable. An array and broken JSON
    // both count as loaded and leave the defaults, while empty text counts as a failed load.
    EXPECT_TRUE(notAnObject->IsInitialized());
    EXPECT_TRUE(notAnObject->GetSegments().empty());
    EXPECT_EQ(notAnObject->BuildInfo.EnvironmentInfo, SERVER_ENVIRONMENT::STAGING);

    ProductDataProxy broken;
    broken.OnAppDataLoaded(ProductDataProxy::APP_DATA_ID, ProductDataProxy::APP_DATA_RESOURCE, "{ not json");
    EXPECT_TRUE(broken.IsInitialized());

    ProductDataProxy empty;
    empty.OnAppDataLoaded(ProductDataProxy::APP_DATA_ID, ProductDataProxy::APP_DATA_RESOURCE, "");
    EXPECT_FALSE(empty.IsInitialized());
    EXPECT_TRUE(_log.WarnedAbout("not loaded! Severe error:"));
}

TEST_F(AppDataTest, MissingResourceLeavesTheCatalogueUninitialised)
{
    // The content root has to change before the proxy is registered, because registration is what
    // loads the resource. The new folder is empty, so the load finds nothing.
    ResourceLoader::SetContentRoot(TempFolder());
    auto* facade = Mvc::Facade::GetInstance("AppDataMissingTest");
    facade->RegisterProxy(std::make_shared<ProductDataProxy>());
    auto* proxy = facade->Retrieve<ProductDataProxy>();
    EXPECT_FALSE(proxy->IsInitialized());
    EXPECT_TRUE(proxy->GetSegments().empty());
    EXPECT_EQ(proxy->BuildInfo.EnvironmentInfo, SERVER_ENVIRONMENT::STAGING);
    EXPECT_TRUE(_log.WarnedAbout("loading failed: Segments/Global/Resources/Data/appdata"));
    Mvc::Facade::RemoveCore("AppDataMissingTest");
}

TEST_F(AppDataTest, OfflineDealerPasswordsNeverStayInTheClear)
{
    const nlohmann::json clear = {{"emailAddress", "shop@example.com"}, {"password", "secret"}, {"country", "NL"}};
    // Reading drops the password member but keeps the rest of the account. The warning names the
    // account by its address and must not repeat the password, hence the search through all
    // captured lines.
    auto proxy = Read({{"offlineDealers", {clear}}});
    ASSERT_EQ(proxy->OfflineDealers.size(), 1u);
    EXPECT_FALSE(proxy->OfflineDealers[0].contains("password"));
    EXPECT_EQ(proxy->OfflineDealers[0]["country"], "NL");
    EXPECT_TRUE(_log.WarnedAbout("shop@example.com"));
    for (const auto& line : _log.Warnings) {
        EXPECT_EQ(line.find("secret"), std::string::npos);
    }

    // Accounts that must exist come from the setting, with hashed passwords.
    const auto file = TempFolder() / "dealers.json";
    // The address is hashed in mixed case but stored in lower case below. The password check has
    // to succeed all the same, so the case of the address must not influence the hash.
    const std::string hash = OfflineDealerCredentials::HashPassword("Shop@Example.com", "s3cret");
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before the proxy reads it.
    std::ofstream(file)
        << nlohmann::json::array({{{"emailAddress", "shop@example.com"}, {"passwordHash", hash}}}).dump();
    // Must be set before registration, since the proxy reads the named file while it registers.
    setenv(ProductDataProxy::OFFLINE_DEALERS_SETTING, file.c_str(), 1);

    auto* facade = Mvc::Facade::GetInstance("AppDataDealersTest");
    facade->RegisterProxy(std::make_shared<ProductDataProxy>());
    auto* registered = facade->Retrieve<ProductDataProxy>();
    ASSERT_TRUE(registered->OfflineDealers.is_array());
    // The built-in data may bring accounts of its own, so the one from the setting is looked for
    // at the end of the list.
    const auto& account = registered->OfflineDealers.back();
    EXPECT_TRUE(OfflineDealerCredentials::CheckPassword(account, "s3cret"));
    EXPECT_FALSE(OfflineDealerCredentials::CheckPassword(account, "S3cret"));
    EXPECT_FALSE(OfflineDealerCredentials::CheckPassword(account, ""));
    // Hash digits compare without regard to case, unlike the password itself, for which "S3cret"
    // is refused above.
    nlohmann::json upper = account;
    upper["passwordHash"] = Text::ToUpperAscii(hash);
    EXPECT_TRUE(OfflineDealerCredentials::CheckPassword(upper, "s3cret"));
    // An account without a hash is refused even when the password given equals its plain one.
    EXPECT_FALSE(OfflineDealerCredentials::CheckPassword(clear, "secret"));
    Mvc::Facade::RemoveCore("AppDataDealersTest");
}
