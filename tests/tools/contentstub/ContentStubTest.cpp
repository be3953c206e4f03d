#include "tools/contentstub/ContentStub.h"

#include "platform/os/Files.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class ContentStubTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and the tests of one run apart;
        // remove_all then clears whatever an earlier run with the same id left.
        _root = fs::temp_directory_path() / ("contentstub-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_root);
        fs::create_directories(_root / "served");
    }
    void TearDown() override { fs::remove_all(_root); }

    void Serve(const std::string& aPath, const std::string& aText)
    {
        fs::create_directories((_root / "served" / aPath).parent_path());
        ASSERT_TRUE(Os::WriteFileAtomic(_root / "served" / aPath, aText));
    }

    fs::path _root;
};

TEST_F(ContentStubTest, ThePlaceholderInServedJsonBecomesTheBaseUrl)
{
    Serve("v4.0/appsettings/index.json", R"({"feedendpoint":"{{STUB_BASE}}","assetcdnurl":"{{STUB_BASE}}assets/"})");
    Serve("notes.txt", "{{STUB_BASE}}");
    ContentStub stub(_root / "served");
    ASSERT_TRUE(stub.Start());
    httplib::Client client("127.0.0.1", stub.Port());

    const auto document = client.Get("/v4.0/appsettings/index.json");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->body,
              R"({"feedendpoint":")" + stub.BaseUrl() + R"(","assetcdnurl":")" + stub.BaseUrl() + R"(assets/"})");
    const auto text = client.Get("/notes.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->body, "{{STUB_BASE}}") << "only JSON is rewritten";
}

TEST_F(ContentStubTest, TheRequestLogHasOneLinePerAnswer)
{
    Serve("a.json", "{}");
    ContentStub stub(_root / "served");
    // A log in a folder that does not exist is refused, and a good path must still be accepted
    // after that.
    EXPECT_FALSE(stub.SetRequestLog(_root / "no-such-folder" / "requests.log"));
    ASSERT_TRUE(stub.SetRequestLog(_root / "requests.log"));
    stub.FailPath("/broken.json", ContentStub::FailMode::ServerError);
    ASSERT_TRUE(stub.Start());
    httplib::Client client("127.0.0.1", stub.Port());
    // The result is true as soon as an answer arrives, so a 404 or 500 passes here too; the
    // statuses are checked through the log.
    ASSERT_TRUE(client.Get("/a.json?t=42"));
    ASSERT_TRUE(client.Get("/missing.json"));
    ASSERT_TRUE(client.Get("/broken.json"));
    ASSERT_TRUE(client.Head("/a.json"));
    stub.Stop();

    // An absent query leaves an empty field, hence the two tabs in a row.
    EXPECT_EQ(Os::ReadFile(_root / "requests.log").value_or(""), "GET\t/a.json\tt=42\t200\n"
                                                                 "GET\t/missing.json\t\t404\n"
                                                                 "GET\t/broken.json\t\t500\n"
                                                                 "HEAD\t/a.json\t\t200\n");
}

} // namespace
