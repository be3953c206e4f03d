/*
 * Checks loading text by path against a small folder built for each test in the system's temporary
 * directory. The fixture writes the folder, makes it the content root and deletes it afterwards.
 * Run turns either callback of a loader into one line of text, so the plain and the caching loader
 * can be held to the same table of answers. The last test moves the root from the explicit setting
 * to an environment variable and then to the source tree, so its steps depend on their order.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/utilities/resources/CachingLoader.h"
#include "src/utilities/resources/ResourceLoader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& aPath, const std::string& aText)
{
    fs::create_directories(aPath.parent_path());
    std::ofstream(aPath) << aText;
}

class ResourceLoaderTest : public Engine::Testing::RuntimeTest {
protected:
    ResourceLoaderTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folder.
        _root = fs::temp_directory_path() / ("bikeloft-resources-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_root);
        WriteFile(_root / "Data/doc.json", "{\"from\":\"json\"}");
        WriteFile(_root / "Data/plain.txt", "plain text");
        WriteFile(_root / "Data/empty.json", "");
        // Lies beside the root, not in it, so "../outside" names a file that exists and its
        // failure cannot be put down to a missing file.
        WriteFile(_root.parent_path() / "outside.json", "secret");
        ResourceLoader::SetContentRoot(_root);
    }
    void TearDown() override
    {
        RuntimeTest::TearDown();
        fs::remove_all(_root);
    }

    // "ok|id|path|text" or "failed|message"; both loaders must answer alike.
    using Loader = std::function<void(const std::string&, const std::string&, const ResourceLoader::SuccessCallback&,
                                      const ResourceLoader::FailureCallback&)>;
    // Returns straight after the call, so a loader must answer before it returns: the callbacks
    // refer to the local list. No answer, or a second one, gives a list of the wrong length.
    static std::vector<std::string> Run(const Loader& aLoader, const std::string& aPath)
    {
        std::vector<std::string> calls;
        aLoader(
            "id", aPath,
            [&calls](const std::string& aId, const std::string& aLoaded, const std::string& aText) {
                calls.push_back("ok|" + aId + "|" + aLoaded + "|" + aText);
            },
            [&calls](const std::string& aMessage) { calls.push_back("failed|" + aMessage); });
        return calls;
    }

    fs::path _root;
};

TEST_F(ResourceLoaderTest, LoadsByPathWithoutExtensionAndFailsWithTheStatedMessage)
{
    struct Case {
        std::string Path;
        std::string Expected;
    };
    // "Data/doc" is answered from doc.json and "Data/plain" from plain.txt, yet the path handed
    // back is the one asked for. An existing but empty file fails just like a missing one.
    const std::vector<Case> cases = {
        {"Data/doc", "ok|id|Data/doc|{\"from\":\"json\"}"},  {"Data/plain", "ok|id|Data/plain|plain text"},
        {"Data/empty", "failed|loading failed: Data/empty"}, {"Data/missing", "failed|loading failed: Data/missing"},
        {"../outside", "failed|loading failed: ../outside"}, {"/etc/hostname", "failed|loading failed: /etc/hostname"},
    };
    for (const Loader& loader : {Loader(&ResourceLoader::Load), Loader(&CachingLoader::Load)}) {
        for (const auto& check : cases) {
            EXPECT_EQ(Run(loader, check.Path), std::vector<std::string>{check.Expected}) << check.Path;
        }
    }
}

TEST_F(ResourceLoaderTest, ContentRootComesFromTheEnvironmentOrTheSettingElseTheSourceTree)
{
    EXPECT_EQ(ResourceLoader::GetContentRoot(), _root);
    EXPECT_TRUE(ResourceLoader::ReadText("Data/plain"));
    // An empty path withdraws the root set in SetUp.
    ResourceLoader::SetContentRoot({});
    EXPECT_FALSE(ResourceLoader::ReadText("Data/plain")) << "nothing kept from the old folder";
    ::setenv("BIKELOFT_CONTENT_DIR", _root.c_str(), 1);
    EXPECT_EQ(ResourceLoader::GetContentRoot(), _root);
    EXPECT_EQ(ResourceLoader::ReadText("Data/plain").value_or(""), "plain text");
    ::unsetenv("BIKELOFT_CONTENT_DIR");

    const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
    // Compared only where the variable is set; weakly_canonical makes two spellings of one folder
    // equal.
    if (source) {
        EXPECT_EQ(fs::weakly_canonical(ResourceLoader::GetContentRoot()),
                  fs::weakly_canonical(fs::path(source) / "content"));
    }
}

} // namespace
