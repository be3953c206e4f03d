/*
 * Turns JSON manifests into text, hands them to the manifest reader and checks the entries,
 * versions or error that come back. An empty Error means success, while a refused document yields
 * an Error and no entries. The two versions passed in are fallbacks which the document's info
 * object replaces. The last test covers the size and hash comparison that decides whether a body
 * is the file an entry describes.
 */
#include "src/assets/AssetFileChecks.h"
#include "src/assets/AssetFileManifestReader.h"

#include "platform/text/Ascii.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::json;

// Builds an entry with a value for each key. The bundle name is the path without its first
// character, so "/Linux/a" gives "Linux/a". aFilePath must not be empty, because substr(1) throws
// on an empty string; tests of a missing or empty path change the finished entry instead.
Json Asset(const std::string& aPlatform, const std::string& aFilePath, const std::string& aHash = "0a1b")
{
    return Json{{"platform", aPlatform}, {"filePath", aFilePath}, {"bundleName", aFilePath.substr(1)},
                {"hash", aHash},         {"type", "model"},       {"size", 10},
                {"lastModDate", 5},      {"version", 2}};
}

// The two fallback versions differ, so a result that mixed them up would fail the version checks.
AssetFileManifestReader::Result Read(const Json& aDocument, const std::string& aPlatform = "Linux")
{
    return AssetFileManifestReader::Read(aDocument.dump(), aPlatform, "v1.2", "v1.0");
}

TEST(AssetFileManifestReaderTest, KeepsTheEntriesOfThePlatformWithFlattenedPaths)
{
    const Json document = {{"assets",
                            {Asset("Android", "/Android/xr9/models"), Asset("iOS", "/iOS/xr9/models"),
                             Asset("Linux", "/Linux/xr9/models", "ABCDEF0123")}}};
    for (const char* platform : {"Android", "iOS"}) {
        const auto result = Read(document, platform);
        ASSERT_TRUE(result.Error.empty()) << result.Error;
        ASSERT_EQ(result.Entries.size(), 1u) << platform;
        // The leading separator is dropped and the others become underscores: "/iOS/xr9/models" is
        // stored as "iOS_xr9_models".
        EXPECT_EQ(result.Entries[0]->StoredFilePath, std::string(platform) + "_xr9_models");
    }
    EXPECT_TRUE(Read(document, "Windows").Entries.empty());

    const auto linux = Read(document);
    ASSERT_EQ(linux.Entries.size(), 1u);
    const AssetFileManifestVO& entry = *linux.Entries[0];
    EXPECT_EQ(entry.FilePath, "/Linux/xr9/models");
    EXPECT_EQ(entry.AssetBundleName, "Linux/xr9/models");
    EXPECT_EQ(entry.Hash, "ABCDEF0123");
    EXPECT_EQ(entry.Type, "model");
    EXPECT_EQ(entry.Size, 10);
    EXPECT_EQ(entry.LastModDate, 5);
    EXPECT_EQ(entry.Version, 2);
    EXPECT_EQ(linux.StructureVersion, "v1.2");
    EXPECT_EQ(linux.ManifestVersion, "v1.0");
}

TEST(AssetFileManifestReaderTest, VersionsFollowTheInfoObject)
{
    Json document = {{"info", {{"version", "v2.0"}}}, {"assets", Json::array()}};
    auto result = Read(document);
    EXPECT_EQ(result.StructureVersion, "v2.0");
    EXPECT_EQ(result.ManifestVersion, "v2.0") << "without a manifest version both become equal";

    // Only the manifest version is added to the same document, so the structure version has to
    // stay at "v2.0".
    document["info"]["manifestVersion"] = "v7";
    result = Read(document);
    EXPECT_EQ(result.StructureVersion, "v2.0");
    EXPECT_EQ(result.ManifestVersion, "v7");

    // Only platform and file path are given. Absent keys fall back to 0 or an empty string,
    // whereas a key that is present with the wrong type is refused in the next test.
    Json noInfo = {{"assets", {{{"platform", "Linux"}, {"filePath", "/Linux/a"}}}}};
    result = Read(noInfo);
    ASSERT_TRUE(result.Error.empty());
    EXPECT_EQ(result.ManifestVersion, "v1.0");
    EXPECT_EQ(result.Entries[0]->Size, 0) << "a missing number reads as 0";
    EXPECT_EQ(result.Entries[0]->Hash, "");
}

TEST(AssetFileManifestReaderTest, RefusesCorruptAndUnsafeDocuments)
{
    const Json good = {{"assets", {Asset("Linux", "/Linux/a")}}};
    struct Case {
        const char* what;
        std::string text;
    };
    // Applies the change to a fresh copy for each call, so every refusal below comes from that
    // single change and not from an earlier case.
    auto with = [&good](const std::function<void(Json&)>& aChange) {
        Json document = good;
        aChange(document);
        return document.dump();
    };
    const Case cases[] = {
        {"not JSON", "{ assets: "},
        {"no assets", R"({"info": {"version": "v1.2"}})"},
        {"a string key holding a number", with([](Json& d) { d["assets"][0]["hash"] = 12; })},
        {"a number key holding a string", with([](Json& d) { d["assets"][0]["size"] = "12"; })},
        {"no file path", with([](Json& d) { d["assets"][0].erase("filePath"); })},
        {"an empty file path", with([](Json& d) { d["assets"][0]["filePath"] = ""; })},
        {"a parent folder in the path", with([](Json& d) { d["assets"][0]["filePath"] = "/Linux/../x"; })},
        {"a leading parent folder", with([](Json& d) { d["assets"][0]["filePath"] = "../x"; })},
        {"a current folder in the path", with([](Json& d) { d["assets"][0]["filePath"] = "/Linux/./x"; })},
        {"a backslash in the path", with([](Json& d) { d["assets"][0]["filePath"] = "/Linux/..\\x"; })},
        {"an empty path part", with([](Json& d) { d["assets"][0]["filePath"] = "/Linux//x"; })},
        {"a hash that is no hex", with([](Json& d) { d["assets"][0]["hash"] = "../../etc"; })},
        {"a structure version that climbs", with([](Json& d) {
             // The structure version names a folder of the store, so ".." would lead out of the
             // folder that holds the versions.
             d["info"] = {{"version", ".."}};
         })},
        {"a structure version with a separator", with([](Json& d) {
             d["info"] = {{"version", "v1/../x"}};
         })},
    };
    for (const Case& c : cases) {
        // Passes the text directly, since the first case is no JSON value that the Read helper
        // could dump.
        const auto result = AssetFileManifestReader::Read(c.text, "Linux", "v1.2", "v1.0");
        EXPECT_FALSE(result.Error.empty()) << c.what;
        EXPECT_TRUE(result.Entries.empty()) << c.what;
    }
    // The same path "../x" is refused above for Linux. Here the entry belongs to iOS while Linux
    // is read, so it is skipped before its path matters.
    const std::string otherPlatform = with([](Json& d) {
        d["assets"][0]["platform"] = "iOS";
        d["assets"][0]["filePath"] = "../x";
    });
    EXPECT_TRUE(AssetFileManifestReader::Read(otherPlatform, "Linux", "v1.2", "v1.0").Error.empty())
        << "entries of other platforms name no local file";
}

TEST(AssetFileChecksTest, AcceptsABodyByLengthAndHash)
{
    const std::string body(100, 'b');
    const std::string hash = AssetFileChecks::Sha256Hex(body);
    EXPECT_EQ(hash.size(), 64u);
    // The size may be off by two bytes either way: 102 and 98 pass against 100, and 103 does not.
    EXPECT_TRUE(AssetFileChecks::IsSizeAccepted(102, 100));
    EXPECT_TRUE(AssetFileChecks::IsSizeAccepted(98, 100));
    EXPECT_FALSE(AssetFileChecks::IsSizeAccepted(103, 100));
    EXPECT_FALSE(AssetFileChecks::IsSizeAccepted(0, 0)) << "an empty body is never accepted";
    EXPECT_TRUE(AssetFileChecks::IsSameFile(body, 100, hash));
    // The case of the hex digits does not matter.
    EXPECT_TRUE(AssetFileChecks::IsSameFile(body, 100, Text::ToUpperAscii(hash)));
    EXPECT_FALSE(AssetFileChecks::IsSameFile(std::string(100, 'c'), 100, hash));
    // Size and hash must both agree: 100 bytes against 97 is three off and fails although the hash
    // matches. An empty hash matches nothing, so an entry read without a hash cannot accept a
    // body.
    EXPECT_FALSE(AssetFileChecks::IsSameFile(body, 97, hash));
    EXPECT_FALSE(AssetFileChecks::IsSameFile(body, 100, ""));
}

} // namespace
