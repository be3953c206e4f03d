/*
 * Checks the bundle builder from outside: the files it has already produced for the fixtures, and
 * its exit status and output when run as a child process. The JSON file list and the manifest
 * bundle are compared with hashes computed here from the bundle files. Tests that run the builder
 * use temporary folders of their own, so the prebuilt bundles stay untouched.
 */
#include "ContentTestSupport.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/AssetBundleManifest.h"
#include "platform/text/Hex.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program; the child process gets the same environment as the
// test.
extern char** environ;

namespace ContentTest {
namespace {

std::string ReadAll(const std::filesystem::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the digest as hex text, the form both manifests store. The buffer has room for the largest
// digest, and length reports the 32 bytes SHA-256 fills.
std::string Sha256(const std::string& aBytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(aBytes.data(), aBytes.size(), digest, &length, EVP_sha256(), nullptr);
    return Text::HexEncode(digest, length);
}

// Runs the builder with an argument vector (no shell); its exit status.
int RunBuilder(const std::vector<std::string>& aArgs)
{
    // The program's own path comes first, since by convention argument 0 is the program itself.
    std::vector<std::string> args{BuilderPath().string()};
    args.insert(args.end(), aArgs.begin(), aArgs.end());
    // Holds pointers into the strings of args, so args must not grow or change between here and
    // the spawn.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends standard output and standard error to /dev/null, so the messages of expected failures
    // don't clutter the test log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Stays -1 when the spawn fails. That value does not read as a normal exit, so the function
    // then returns -1, as it does for a child killed by a signal.
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path TempDir(const std::string& aName)
{
    auto dir = std::filesystem::temp_directory_path() / ("bikeloft-content-" + aName + "-" + std::to_string(getpid()));
    // Clears what an earlier call with the same name left behind, so each call gives an empty
    // folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Creates the parent folders first, because opening a file for writing does not create them.
void WriteText(const std::filesystem::path& aPath, const std::string& aText)
{
    std::filesystem::create_directories(aPath.parent_path());
    std::ofstream(aPath, std::ios::binary) << aText;
}

TEST(BundleBuilder, FileManifestListsEveryBundleWithHashSizeAndType)
{
    const nlohmann::json doc = nlohmann::json::parse(ReadAll(BundleDir() / "assetfilesmanifest.json"));
    EXPECT_EQ(doc["info"]["version"], "v1.2");
    EXPECT_EQ(doc["info"]["manifestVersion"], "v1.0");
    const auto& assets = doc["assets"];
    // Five bundles and the manifest bundle, which comes first under the platform's name.
    ASSERT_EQ(assets.size(), 6u);
    EXPECT_EQ(assets[0]["bundleName"], "Linux");
    EXPECT_EQ(assets[0]["type"], "manifest");

    std::vector<std::string> names;
    for (const auto& entry : assets) {
        names.push_back(entry["bundleName"]);
        EXPECT_EQ(entry["platform"], "Linux");
        EXPECT_EQ(entry["filePath"], "/Linux/" + entry["bundleName"].get<std::string>());
        for (const char* key : {"platform", "filePath", "bundleName", "hash", "type"})
            EXPECT_TRUE(entry[key].is_string()) << key;
        for (const char* key : {"size", "lastModDate", "version"})
            EXPECT_TRUE(entry[key].is_number_integer()) << key;
        // Drops the leading slash: appending an absolute path would replace BundleDir()
        // altogether. "/Linux/bikes/xr9" becomes "Linux/bikes/xr9" below it.
        const std::string bytes = ReadAll(BundleDir() / entry["filePath"].get<std::string>().substr(1));
        EXPECT_EQ(entry["size"].get<size_t>(), bytes.size());
        EXPECT_EQ(entry["hash"], Sha256(bytes));
        EXPECT_GT(entry["lastModDate"].get<long long>(), 0);
    }
    // The order is part of the check, and it fixes what the indexes below mean: 1 is
    // shared/common, 2 is bikes/xr9 and 4 is circuita/assets.
    EXPECT_EQ(names, (std::vector<std::string>{"Linux", "shared/common", "bikes/xr9", "circuita/scene",
                                               "circuita/assets", "broken/templates"}));
    EXPECT_EQ(assets[2]["type"], "model");
    EXPECT_EQ(assets[2]["version"], 2);
    EXPECT_EQ(assets[4]["type"], "images");
    EXPECT_EQ(assets[1]["type"], "bundle");
    EXPECT_EQ(assets[1]["version"], 1);
}

class BundleManifestTest : public Fixture {};

TEST_F(BundleManifestTest, ManifestBundleHoldsDependenciesAndHashes)
{
    Engine::AssetBundle* bundle = Engine::AssetBundle::LoadFromFile(BundleFile("Linux"));
    ASSERT_TRUE(bundle);
    auto manifest = bundle->LoadAsset<Engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    // The manifest lists the five content bundles and leaves out the bundle it is stored in.
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"shared/common", "bikes/xr9", "circuita/scene",
                                                                        "circuita/assets", "broken/templates"}));
    // The direct list keeps to what the bundle names itself; shared/common shows up in the full
    // list alone, since it is needed one step further down.
    EXPECT_EQ(manifest->GetDirectDependencies("circuita/scene"),
              (std::vector<std::string>{"bikes/xr9", "circuita/assets"}));
    // Dependencies of dependencies come before the bundles that need them.
    EXPECT_EQ(manifest->GetAllDependencies("circuita/scene"),
              (std::vector<std::string>{"shared/common", "bikes/xr9", "circuita/assets"}));
    EXPECT_TRUE(manifest->GetAllDependencies("shared/common").empty());
    // An unknown name gives an empty list, and below an empty hash, so a caller can't tell it from
    // a bundle without dependencies by the list alone.
    EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
    EXPECT_EQ(manifest->GetAssetBundleHash("bikes/xr9"), Sha256(ReadAll(BundleFile("bikes/xr9"))));
    EXPECT_EQ(manifest->GetAssetBundleHash("unknown"), "");
}

TEST(BundleBuilder, SameSourcesGiveTheSameBytes)
{
    const auto out = TempDir("again");
    // Builds the same fixtures a second time. Anything that varies between runs, such as a time
    // stored in an archive, would make the comparisons below fail.
    ASSERT_EQ(RunBuilder({"--source", BUNDLE_FIXTURES, "--out", out.string()}), 0);
    EXPECT_EQ(ReadAll(out / "Linux" / "bikes/xr9"), ReadAll(BundleFile("bikes/xr9")));
    EXPECT_EQ(ReadAll(out / "Linux" / "Linux"), ReadAll(BundleFile("Linux")));
    std::filesystem::remove_all(out);
}

TEST(BundleBuilder, BadTreesAreRefusedAndNothingIsWritten)
{
    struct Case {
        const char* label;
        std::string declaration;
    };
    const std::vector<Case> cases{
        {"missing asset", R"({"bundles": [{"name": "a", "assets": ["missing.txt"]}]})"},
        {"unknown dependency", R"({"bundles": [{"name": "a", "assets": ["ok.txt"], "dependencies": ["b"]}]})"},
        {"cycle", R"({"bundles": [{"name": "a", "assets": ["ok.txt"], "dependencies": ["b"]},
                                  {"name": "b", "assets": ["ok.txt"], "dependencies": ["a"]}]})"},
        {"path outside the tree", R"({"bundles": [{"name": "a", "assets": ["../ok.txt"]}]})"},
        {"bundle name with ..", R"({"bundles": [{"name": "../a", "assets": ["ok.txt"]}]})"},
        {"invalid template", R"({"bundles": [{"name": "a", "assets": ["bad.prefab"]}]})"},
        {"unknown extension", R"({"bundles": [{"name": "a", "assets": ["data.xyz"]}]})"},
        {"name taken by the manifest", R"({"bundles": [{"name": "Linux", "assets": ["ok.txt"]}]})"},
        {"bundle inside a bundle's path", R"({"bundles": [{"name": "a", "assets": ["ok.txt"]},
                                                          {"name": "a/b", "assets": ["ok.txt"]}]})"},
        {"not JSON", "{"},
    };
    for (const auto& testCase : cases) {
        // Source and output are made anew for each case, so no file of an earlier case can affect
        // the next.
        const auto source = TempDir("source");
        const auto out = TempDir("out");
        // The output folder must not exist beforehand; the builder has to refuse the tree without
        // leaving either output behind.
        std::filesystem::remove_all(out);
        // The same three files stand beside each declaration, so the declaration alone decides
        // what is wrong. Just ok.txt is an acceptable asset; the other two serve the template and
        // extension cases.
        WriteText(source / "ok.txt", "ok");
        WriteText(source / "bad.prefab", "{ not json");
        WriteText(source / "data.xyz", "?");
        WriteText(source / "bundles.json", testCase.declaration);
        // Status 1 means that the source tree was refused, as opposed to 2 for a wrong command
        // line.
        EXPECT_EQ(RunBuilder({"--source", source.string(), "--out", out.string()}), 1) << testCase.label;
        EXPECT_FALSE(std::filesystem::exists(out / "assetfilesmanifest.json")) << testCase.label;
        EXPECT_FALSE(std::filesystem::exists(out / "Linux")) << testCase.label;
        std::filesystem::remove_all(source);
        std::filesystem::remove_all(out);
    }
}

TEST(BundleBuilder, HelpDescribesTheCommand)
{
    EXPECT_EQ(RunBuilder({"--help"}), 0);
    // An option without its value and a call without arguments are both usage errors.
    EXPECT_EQ(RunBuilder({"--source"}), 2);
    EXPECT_EQ(RunBuilder({}), 2);
}

} // namespace
} // namespace ContentTest
