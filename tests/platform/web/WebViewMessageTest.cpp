/*
 * Checks the two text rules that packaged pages depend on: how a message address splits into
 * scheme, path and arguments, and which page addresses lead to a file on disk. The cases are
 * tables of inputs with their exact results. The file lookups run against a scratch folder that
 * the fixture builds and removes around the test.
 */
#include "platform/web/AppScheme.h"
#include "platform/web/WebViewMessage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

TEST(WebViewMessageTest, SplitsSchemePathAndDecodedArguments)
{
    struct Case {
        std::string Url;
        std::string Scheme;
        std::string Path;
        std::map<std::string, std::string> Args;
    };
    // The first "://" ends the scheme, a later one belongs to a value. A repeated key keeps its
    // last value, a key without "=" gets an empty one, and a plus sign becomes a space. An address
    // passed unescaped is cut at its own "&": here c=2 becomes an argument of the message.
    const std::vector<Case> cases = {
        {"webbridge://goBack", "webbridge", "goBack", {}},
        {"webbridge://requestdata?type=localized&view=dealers",
         "webbridge",
         "requestdata",
         {{"type", "localized"}, {"view", "dealers"}}},
        {"webbridge://touch?x=1&x=2&y", "webbridge", "touch", {{"x", "2"}, {"y", ""}}},
        {"webbridge://contactDealer?CustomInfo=caf%C3%A9+%26+more%3D",
         "webbridge",
         "contactDealer",
         {{"CustomInfo", "caf\xC3\xA9 & more="}}},
        {"unsafe:webbridge://menu?", "unsafe:webbridge", "menu", {}},
        {"webbridge://LOAD_EXTERNAL?URL=https://x.test/a?b=1&c=2",
         "webbridge",
         "LOAD_EXTERNAL",
         {{"URL", "https://x.test/a?b=1"}, {"c", "2"}}},
    };
    for (const Case& c : cases) {
        std::optional<Web::WebViewMessage> message = Web::WebViewMessage::Parse(c.Url);
        // Ends the test before an empty optional is dereferenced.
        ASSERT_TRUE(message) << c.Url;
        EXPECT_EQ(message->RawMessage, c.Url);
        EXPECT_EQ(message->Scheme, c.Scheme) << c.Url;
        EXPECT_EQ(message->Path, c.Path) << c.Url;
        EXPECT_EQ(message->Args, c.Args) << c.Url;
    }
    // A scheme alone is not enough, and neither is a separator with nothing before it.
    for (const char* notMessage : {"", "webbridge:", "://x", "about:blank"})
        EXPECT_FALSE(Web::WebViewMessage::Parse(notMessage)) << notMessage;
}

class AppSchemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _root = std::filesystem::temp_directory_path() / ("bikeloft-appscheme-" + std::to_string(getpid()));
        std::filesystem::create_directories(_root / "app" / "images");
        std::ofstream(_root / "app" / "index.html") << "<html></html>";
        std::ofstream(_root / "app" / "images" / "a b.jpg") << "jpg";
        // Lies next to the app folder and does exist, so a lookup that climbed out would find a
        // file and the test would notice.
        std::ofstream(_root / "secret.txt") << "secret";
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    std::filesystem::path _root;
};

TEST_F(AppSchemeTest, ServesOnlyFilesOfTheAppFolder)
{
    struct Case {
        std::string Host;
        std::string Path;
        std::optional<std::filesystem::path> File;
    };
    // Escapes are decoded before the folder check: "/images%2F..%2F..%2Fsecret.txt" would climb
    // from images past app to the secret. Doubled slashes count as one, and a folder is no file
    // even inside app.
    const std::vector<Case> cases = {
        {"app", "/index.html", _root / "app" / "index.html"},
        {"app", "//images//a%20b.jpg", _root / "app" / "images" / "a b.jpg"},
        {"app", "/../secret.txt", std::nullopt},
        {"app", "/%2e%2e/secret.txt", std::nullopt},
        {"app", "/images%2F..%2F..%2Fsecret.txt", std::nullopt},
        {"app", "/images", std::nullopt},
        {"app", "/missing.html", std::nullopt},
        {"other", "/index.html", std::nullopt},
        {"", "/app/index.html", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Web::AppScheme::Resolve(_root, c.Host, c.Path), c.File) << c.Host << c.Path;
}

TEST(AppSchemeUrlTest, NamesPackagedPagesAndKnowsThem)
{
    EXPECT_EQ(Web::AppScheme::UrlOf("app/index.html?segment=Vintaro"), "bikeloft-app://app/index.html?segment=Vintaro");
    EXPECT_TRUE(Web::AppScheme::IsAppUrl("bikeloft-app://app/index.html"));
    // Scheme, host and a page path must all fit: the right scheme with another host, or with no
    // path after the host, is refused.
    for (const char* other : {"bikeloft-app://other/index.html", "bikeloft-app://app", "about:blank",
                              "http://app/index.html", "file:///android_asset/app/index.html"})
        EXPECT_FALSE(Web::AppScheme::IsAppUrl(other)) << other;
    // The extension is matched without regard to case, and an unknown one falls back to plain
    // bytes.
    EXPECT_EQ(Web::AppScheme::MimeTypeOf("a/INDEX.HTML"), "text/html");
    EXPECT_EQ(Web::AppScheme::MimeTypeOf("x.bin"), "application/octet-stream");
}

} // namespace
