// Every reader of outside data meets a deeply nested and an oversized input
// and refuses it with a message, before any later step recurses into it.

#include "tests/support/NoAssets.h"
#include "platform/content/AssetBundleManifest.h"
#include "platform/content/AssetTable.h"
#include "platform/content/BundleArchive.h"
#include "platform/content/SceneLoadOperation.h"
#include "platform/content/TemplateAsset.h"
#include "platform/content/TemplateReader.h"
#include "platform/content/render/MaterialDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Player.h"
#include "platform/engine/Transform.h"
#include "src/app/popups/ChangePasswordMediator.h"
#include "src/assets/AssetFileManifestReader.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigJson.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/garage/ConfigurationsMediator.h"
#include "src/renderserver/channel/RenderRequestJson.h"
#include "src/reviewtool/records/ReviewJson.h"
#include "src/reviewtool/settings/SettingsVO.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/OidcClient.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/FormatUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::JsonKind;
using json = nlohmann::json;

using Engine::Testing::NoAssets;

// What the readers said: the system's logger and the platform readers' errors.
class Messages {
public:
    // Turns throwing off, so that a refusal ends up in Text instead of leaving the reader as an
    // exception, and sends all three logger channels to the same place.
    Messages()
    {
        AppLogger::Reset();
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetThrowErrors(false);
        AppLogger::SetWriteLogFiles(false);
        // The callback holds this object's address. That is why the class cannot be copied and why
        // the destructor resets the logger before Text is gone.
        auto keep = [this](const std::string& aText) { Text += aText + "\n"; };
        AppLogger::SetLogCallback(keep);
        AppLogger::SetLogWarningCallback(keep);
        AppLogger::SetLogErrorCallback(keep);
    }
    ~Messages() { AppLogger::Reset(); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    // One message per line, in the order of arrival and without a mark for its level.
    std::string Text;
};

// One row of the test table. Kind must be the kind whose limits the reader applies, because the
// tests change and read the limits through it. Name has to be unique and made of letters, digits
// and spaces, since it becomes part of the test's name.
struct Reader {
    const char* Name;
    JsonKind Kind;
    // Wraps a hostile value where the reader expects its content.
    std::function<std::string(const std::string&)> Shape;
    // Reads the text; returns what the reader reported beyond the logger.
    std::function<std::string(const std::string&)> Read;
};

// Test names and failures show the reader's name, not its bytes.
void PrintTo(const Reader& aReader, std::ostream* aOut)
{
    *aOut << aReader.Name;
}

// Adds one level: "0" becomes "[0]".
std::string InList(const std::string& aValue)
{
    return "[" + aValue + "]";
}

// Returns a shape that adds one level: for the key "assets", "0" becomes {"assets": 0}. The key is
// copied into the function, which outlives the argument, and is inserted without escaping.
std::function<std::string(const std::string&)> InObject(const std::string& aKey)
{
    return [aKey](const std::string& aValue) { return "{\"" + aKey + "\": " + aValue + "}"; };
}

// Builds the table that every parameterised test runs through. Readers that report through the
// logger return an empty text; the others return their error, and ReadAndCollect joins the two.
std::vector<Reader> Readers()
{
    // Static because the lambdas below keep a pointer to it and run long after this function has
    // returned.
    static const NoAssets kAssets;
    const NoAssets* assets = &kAssets;
    return {
        {"camera presets", JsonKind::Feed, InList,
         [](const std::string& aText) {
             // A new proxy for each call keeps the result of one input from affecting the next.
             CameraDataProxy().OnDataLoaded(FeedTypes::CAMERADATA, aText);
             return std::string();
         }},
        {"locale feed", JsonKind::Feed, InList,
         [](const std::string& aText) {
             LocalizationProxy().OnLocaleDataLoaded("en", FeedTypes::LOCALE, aText);
             return std::string();
         }},
        {"bike mapping feed", JsonKind::Feed, InList,
         [](const std::string& aText) {
             AssetMappingProxy().OnDataLoaded("", FeedTypes::BIKEMAPPING, aText);
             return std::string();
         }},
        {"audio mapping feed", JsonKind::Feed, InList,
         [](const std::string& aText) {
             AssetMappingProxy().OnAudioDataLoaded("", FeedTypes::AUDIOMAPPING, aText);
             return std::string();
         }},
        {"superseded feed", JsonKind::Feed, InList,
         [](const std::string& aText) {
             AssetMappingProxy().OnSupersededMappingLoaded("", FeedTypes::SUPERSEDED, aText);
             return std::string();
         }},
        {"segments feed", JsonKind::Feed,
         [](const std::string& aValue) { return "{\"Parts\": [{\"PartCode\": \"p\", \"Logic\": " + aValue + "}]}"; },
         [](const std::string& aText) {
             // The shape puts the value inside a part in the list of parts, which adds three
             // levels: object, list, object.
             ProductDataProxy().OnSegmentDataLoaded("", FeedTypes::CATEGORIES, aText);
             return std::string();
         }},
        {"application data", JsonKind::Asset, InObject("buildInfo"),
         [](const std::string& aText) {
             ProductDataProxy().OnAppDataLoaded(ProductDataProxy::APP_DATA_ID, "appdata", aText);
             return std::string();
         }},
        {"asset file manifest", JsonKind::Feed, InObject("assets"),
         [](const std::string& aText) { return AssetFileManifestReader::Read(aText, "linux", "v1.2", "1").Error; }},
        {"bundle manifest", JsonKind::Manifest, InObject("bundles"),
         [](const std::string& aText) {
             std::string error;
             // Also holds in the test that stays within the depth limit: nested empty lists are no
             // usable manifest, so the reader still returns nothing, only for another reason.
             EXPECT_FALSE(Engine::AssetBundleManifest::Parse(aText, error).has_value());
             return error;
         }},
        {"asset table", JsonKind::Manifest, InObject("assets"),
         [](const std::string& aText) {
             std::string error;
             EXPECT_FALSE(Engine::AssetTable::Parse(aText, error).has_value());
             return error;
         }},
        {"template", JsonKind::Template,
         [](const std::string& aValue) {
             // The value sits in a member of the root object, below a format and version header,
             // so the shape adds two levels.
             return "{\"format\": \"bikeloft-template\", \"version\": 1, \"root\": {\"name\": \"r\", \"x\": " + aValue +
                    "}}";
         },
         [assets](const std::string& aText) {
             std::string error;
             if (Engine::GameObject* built = Engine::BuildTemplateAsset(aText, "t", "template t", *assets, error)) {
                 // An input within the limit may be built successfully; the object is destroyed at
                 // once so that it does not remain for later tests.
                 Engine::DestroyImmediate(built);
             }
             return error;
         }},
        {"scene", JsonKind::Scene,
         [](const std::string& aValue) {
             // Unlike the template, a scene has a list of roots, so this shape adds three levels.
             return "{\"format\": \"bikeloft-scene\", \"version\": 1, \"roots\": [{\"name\": \"r\", \"x\": " + aValue +
                    "}]}";
         },
         [](const std::string& aText) {
             Engine::SceneLoadOperation operation("hostile", "hostile.scene", aText, Engine::LoadSceneMode::Additive,
                                                  nullptr);
             operation.SetAllowSceneActivation(true);
             // Advances until the operation reports its end, but at most 100 times, so one that
             // never finishes fails the check below instead of hanging the test.
             for (int step = 0; step < 100 && !operation.Advance(); ++step) {
             }
             EXPECT_TRUE(operation.IsDone());
             return operation.GetError();
         }},
        {"material", JsonKind::Asset, InObject("properties"),
         [assets](const std::string& aText) {
             std::string error;
             EXPECT_EQ(Engine::ReadMaterialDocument(aText, "m", *assets, error), nullptr);
             return error;
         }},
        {"configuration document", JsonKind::Document, InObject("items"),
         [](const std::string& aText) {
             std::string error;
             // The parsed result is dropped on purpose, as the tests judge only the message.
             ModelConfigJson::Parse(aText, &error);
             return error;
         }},
        {"user settings", JsonKind::Document, InObject("tutorialsShown"),
         [](const std::string& aText) {
             std::string error;
             UserSettingsVO().ReadText(aText, &error);
             return error;
         }},
        {"consumer app settings document", JsonKind::Document, InObject("migration"),
         [](const std::string& aText) {
             WebApiProxy().ApplyAppSettingsDocument(aText);
             return std::string();
         }},
        {"stored login data", JsonKind::Document, InObject("idToken"),
         [](const std::string& aText) {
             WebApiProxy().GetAccount().deserialize(aText);
             return std::string();
         }},
        {"identity provider configuration", JsonKind::Document, InObject("jwks_uri"),
         [](const std::string& aText) {
             std::string error;
             EXPECT_FALSE(OidcClient::ReadDiscovery(aText, "https://id.test", &error).has_value());
             return error;
         }},
        {"identity provider user info", JsonKind::Document, InObject("address"),
         [](const std::string& aText) {
             WebApiProxy proxy;
             // The hostile text travels as the response of a successful login, the way user info
             // reaches the account's handler.
             OAuth::AuthorizationResultVO result;
             result.result = OAuth::AuthorizationResult::LOGGED_IN;
             result.response = aText;
             proxy.GetAccount().OnFeedbackHandler(OAuth::KIND_RESULT, result);
             return std::string();
         }},
        {"render request", JsonKind::Request, InObject("PartIds"),
         [](const std::string& aText) {
             std::string error;
             EXPECT_FALSE(RenderRequestJson::Parse(aText, error).has_value());
             return error;
         }},
        {"review service reply", JsonKind::Document, InObject("result"),
         [](const std::string& aText) {
             std::string error;
             ReviewJson::ReadEnvelope<SessionsListVO>(aText, &error);
             return error;
         }},
        {"configurations list", JsonKind::Document, InObject("dealer"),
         [](const std::string& aText) {
             Bikeloft::ChangePasswordMediator::Greeting greeting;
             Bikeloft::ChangePasswordMediator::ChooseGreeting(aText, nullptr, greeting);
             return std::string();
         }},
        {"service configuration list", JsonKind::Document, InList,
         [](const std::string& aText) {
             std::vector<json> list;
             std::string error;
             ConfigurationsMediator::DecodeServiceList(aText, list, error);
             return error;
         }},
        {"app settings", JsonKind::Feed, InObject("publications"),
         [](const std::string& aText) {
             std::string error;
             SettingsVO::Read(aText, &error);
             return error;
         }},
    };
}

// Builds balanced empty lists, two bytes a level: Deep(3) is "[[[]]]".
std::string Deep(std::size_t aLevels)
{
    return std::string(aLevels, '[') + std::string(aLevels, ']');
}

// Runs each test once per row of Readers(), so a new row is covered by all three tests without
// further code.
class HostileInputTest : public ::testing::TestWithParam<Reader> {
protected:
    void TearDown() override
    {
        // The limits are shared by the whole process. Without this, the small limit set by the
        // oversized test would also apply to the tests after it.
        Engine::ReaderLimits::ResetDefaults();
        Engine::Player::Reset();
    }

    std::string ReadAndCollect(const std::string& aText)
    {
        // Must exist before the reader runs, to catch its messages, and lives until the returned
        // text has been put together.
        Messages messages;
        const std::string error = GetParam().Read(aText);
        return messages.Text + error;
    }
};

TEST_P(HostileInputTest, DeepNestingIsRefusedWhileParsing)
{
    // About 200 KB: deep enough to overflow any recursive step after parsing.
    const std::string said = ReadAndCollect(GetParam().Shape(Deep(100000)));
    // The expected number is read from the limits, so the test follows a changed default. It needs
    // a depth limit below 100000 and a byte limit above the roughly 200000 bytes of the input, or
    // another message would appear.
    EXPECT_NE(said.find("nests deeper than " + std::to_string(Engine::ReaderLimits::Get(GetParam().Kind).MaxDepth)),
              std::string::npos)
        << said;
}

TEST_P(HostileInputTest, OversizedInputIsRefusedBeforeParsing)
{
    // Lowers the limit to 65536 bytes, so that a small input is enough to exceed it.
    Engine::ReaderLimits::Set(GetParam().Kind, {64 * 1024, 0});
    std::string numbers = "0";
    // Each round adds two bytes to the first one, so the loop stops at 102401 bytes, well above
    // the limit. The list is flat, which rules out its depth as the reason for the refusal.
    while (numbers.size() < 100 * 1024) {
        numbers += ",0";
    }
    const std::string said = ReadAndCollect(GetParam().Shape("[" + numbers + "]"));
    EXPECT_NE(said.find("more than the limit of 65536"), std::string::npos) << said;
}

// Guards the other side of the limit: a document that reaches the allowed depth exactly must not
// be refused for its nesting.
TEST_P(HostileInputTest, NestingJustWithinTheLimitIsNoDepthError)
{
    // The levels the shape adds around the value (no brackets in its texts).
    int shape = 0;
    // Tracks the currently open containers while shape keeps the highest count. The segments
    // feed's shape gives 3, a plain InObject shape gives 1.
    int open = 0;
    for (char c : GetParam().Shape("0")) {
        open += (c == '[' || c == '{') ? 1 : (c == ']' || c == '}') ? -1 : 0;
        shape = std::max(shape, open);
    }
    // With a limit of 8 and a shape of 3 levels, for example, the value gets 5 and the whole
    // document has exactly 8. The limit must not be smaller than the shape's depth, as a negative
    // result would turn into a huge size.
    const int depth = Engine::ReaderLimits::Get(GetParam().Kind).MaxDepth - shape;
    const std::string said = ReadAndCollect(GetParam().Shape(Deep(std::size_t(depth))));
    // Other errors are allowed, because nested empty lists are seldom what a reader expects as
    // content.
    EXPECT_EQ(said.find("nests deeper"), std::string::npos) << said;
}

// GoogleTest accepts only letters, digits and underscores in these names, so spaces are replaced:
// "bike mapping feed" becomes "bike_mapping_feed".
INSTANTIATE_TEST_SUITE_P(Readers, HostileInputTest, ::testing::ValuesIn(Readers()),
                         [](const ::testing::TestParamInfo<Reader>& aInfo) {
                             std::string name;
                             for (const char* c = aInfo.param.Name; *c; ++c) {
                                 name += *c == ' ' ? '_' : *c;
                             }
                             return name;
                         });

TEST(JsonLimitedTest, RefusalsSayWhyWithoutQuotingTheInput)
{
    std::string error;
    // The byte 0xff is the tenth of the text, counted from one, which is the position the message
    // names. The message gives the place but not the content, so no outside data gets into a log.
    EXPECT_TRUE(Engine::ReadJsonLimited("{\"a\": tru\xff}", {1024, 8}, "the feed", &error).is_discarded());
    EXPECT_EQ(error, "the feed: is not valid JSON (error at byte 10)");
    EXPECT_TRUE(Engine::ReadJsonLimited("", {1024, 8}, "the feed", &error).is_discarded());
    // rfind with position 0 tests for a prefix; the part after it is left open for an empty input.
    EXPECT_EQ(error.rfind("the feed: is not valid JSON", 0), 0u) << error;
    // The limit counts containers: three levels pass a limit of three, four do not.
    EXPECT_EQ(Engine::ReadJsonLimited("[[{\"a\": 1}]]", {1024, 3}, "x", &error), json::parse("[[{\"a\": 1}]]"));
    // The innermost object counts as the fourth level although it is empty.
    EXPECT_TRUE(Engine::ReadJsonLimited("[[[{}]]]", {1024, 3}, "x", &error).is_discarded());
    EXPECT_EQ(error, "x: nests deeper than 3 levels");
}

TEST(JsonLimitedTest, ValuesAreDescribedByTypeAndSize)
{
    // Only direct members are counted: the two numbers inside "b" do not add to the 2.
    EXPECT_EQ(Engine::DescribeJson(json::parse(R"({"a": 1, "b": [1, 2]})")), "an object of 2 members");
    EXPECT_EQ(Engine::DescribeJson(json::array({1})), "a list of 1 entry");
    // The description gives the length and leaves out the word itself, so a confidential value
    // does not show up in messages.
    EXPECT_EQ(Engine::DescribeJson(json("secret")), "a text of 6 bytes");
    // A text that is no UTF-8 would make dump() throw; its description cannot.
    EXPECT_EQ(Engine::DescribeJson(json(std::string("\xff\xfe"))), "a text of 2 bytes");
    EXPECT_EQ(Engine::DescribeJson(json(2.5)), "the number 2.5");
    EXPECT_EQ(Engine::DescribeJson(json(false)), "false");
    EXPECT_EQ(Engine::DescribeJson(json()), "null");
}

TEST(JsonLimitedTest, PriceParseWarnsAboutANonNumberWithoutDumpingIt)
{
    // Catches the warning and keeps it from being thrown.
    Messages messages;
    // The text starts with digits but is not read as 12; the whole value is refused, and its three
    // bytes are only counted.
    FormatUtil::PriceParse(json(std::string("12\xff")));
    EXPECT_NE(messages.Text.find("PriceParse: a text of 3 bytes is not a number"), std::string::npos) << messages.Text;
}

// Each group in the application data replaces just the values it names. The checks cover a group
// with one value, one with two, a refused value and the bundle limits, which are kept in
// BundleArchive.
TEST(JsonLimitedTest, TheApplicationDataSetsTheLimits)
{
    Messages messages;
    // The JSON library turns a list of pairs that each start with a text into an object, so these
    // nested braces become objects, not lists.
    const json appData = {{"readerLimits",
                           {{"feeds", {{"maxBytes", 1000}}},
                            {"requests", {{"maxBytes", 2000}, {"maxDepth", 4}}},
                            {"scenes", {{"maxDepth", -1}}},
                            {"bundles", {{"maxInflateRatio", 50}}}}}};
    ProductDataProxy().OnAppDataLoaded(ProductDataProxy::APP_DATA_ID, "appdata", appData.dump());
    EXPECT_EQ(Engine::ReaderLimits::Get(JsonKind::Feed).MaxBytes, 1000u);
    // The feeds group names only maxBytes, so its depth must still be the default.
    EXPECT_EQ(Engine::ReaderLimits::Get(JsonKind::Feed).MaxDepth,
              Engine::ReaderLimits::GetDefault(JsonKind::Feed).MaxDepth);
    EXPECT_EQ(Engine::ReaderLimits::Get(JsonKind::Request).MaxDepth, 4);
    // A depth of -1 is refused: the default stays in force and a warning names the group.
    EXPECT_EQ(Engine::ReaderLimits::Get(JsonKind::Scene).MaxDepth,
              Engine::ReaderLimits::GetDefault(JsonKind::Scene).MaxDepth);
    EXPECT_NE(messages.Text.find("reader limits of scenes are not"), std::string::npos) << messages.Text;
    EXPECT_EQ(Engine::BundleArchive::GetLimits().MaxInflateRatio, 50u);
    EXPECT_EQ(Engine::BundleArchive::GetLimits().MaxTotalBytes, Engine::BundleArchive::Limits().MaxTotalBytes);
    // This test has no fixture to clean up after it, so both process-wide stores are restored
    // here. A failed EXPECT does not end the test, so these lines are still reached.
    Engine::ReaderLimits::ResetDefaults();
    Engine::BundleArchive::SetLimits({});
}

} // namespace
