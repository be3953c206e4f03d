#include "src/renderserver/RenderServerSettings.h"
#include "tests/src/renderserver/ServerTestFixture.h"
#include "tools/contentstub/ContentStub.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ServerTesting;
using Json = nlohmann::json;

// Sends aRequest again while the server answers that it is busy (503 with
// Retry-After, as while a render holds its main thread), as a client of the
// farm does; bounded by the clock.
template <typename Request>
httplib::Result UntilServed(Request aRequest)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    httplib::Result result = aRequest();
    while (result && result->status == 503 && result->has_header("Retry-After") &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        result = aRequest();
    }
    return result;
}

TEST(InstanceNameTest, OnlyNamesThatFitIdsUrlsAndRoutingRules)
{
    for (const std::string& name : std::vector<std::string>{"s1", "east_2", "A", std::string(32, 'x')}) {
        EXPECT_TRUE(RenderServerSettings::IsValidInstanceName(name)) << name;
    }
    for (const std::string& name :
         std::vector<std::string>{"", "s 1", "s-1", "a/b", "../x", "s1\n", std::string(33, 'x')}) {
        EXPECT_FALSE(RenderServerSettings::IsValidInstanceName(name)) << name;
    }
}

class InstanceIdTest : public ServerTest {};

TEST_F(InstanceIdTest, JobIdsStartWithTheInstanceName)
{
    CreateQueueServer()->Settings.InstanceName = "east_1";
    Step();
    MakeReady();
    auto request = std::make_shared<RenderRequestVO>();
    request->BikeId = "VN700";
    const WebSocketProxy::SubmitResult submitted = Channel()->Submit(request);
    ASSERT_TRUE(submitted.Accepted);
    EXPECT_TRUE(std::regex_match(submitted.Id, std::regex("east_1-[0-9a-f]{32}"))) << submitted.Id;
    EXPECT_EQ(Channel()->GetServerState().Instance, "east_1");
}

// The farm script for real: two servers behind HAProxy, a request routed back
// to the instance its id names.
class RenderFarmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _build = fs::path(RENDERSERVER_BINARY_DIR);
        _assets = fs::path(RENDERSERVER_DEMO_CONTENT_DIR) / "assetbundles";
        if (::system("command -v haproxy > /dev/null 2>&1") != 0) {
            GTEST_SKIP() << "haproxy is not installed (scripts/install-deps.sh installs it)";
        }
        if (!fs::exists(_build / "apps/bikeloft-server/bikeloft-server") ||
            !fs::exists(_assets / "v1.2/assetfilesmanifest.json")) {
            GTEST_SKIP() << "bikeloft-server or the demo content is not built";
        }
        _work = fs::temp_directory_path() / ("bikeloft-farm-test-" + std::to_string(::getpid()));
        fs::remove_all(_work);
        fs::create_directories(_work);
    }

    void TearDown() override
    {
        if (_farm > 0) {
            ::kill(_farm, SIGTERM);
            int status = 0;
            ::waitpid(_farm, &status, 0);
        }
        if (!_work.empty()) {
            fs::remove_all(_work);
        }
    }

    void StartFarm(const std::string& aAssetsUrl)
    {
        StartScript({"2", "--port", "0", "--build", _build.string(), "--work", (_work / "farm").string(), "--",
                     "--assets-url", aAssetsUrl, "--fallback-feeds"});
    }

    // scripts/render-farm.sh with aArguments, its output in farm.txt.
    void StartScript(const std::vector<std::string>& aArguments)
    {
        // Everything the child needs is made before the fork: after it, only
        // calls that take no locks (no allocation) are safe in a threaded process.
        const std::string script = (fs::path(RENDERSERVER_SOURCE_DIR) / "scripts/render-farm.sh").string();
        const std::string out = (_work / "farm.txt").string();
        std::vector<const char*> argv = {"bash", script.c_str()};
        for (const std::string& argument : aArguments) {
            argv.push_back(argument.c_str());
        }
        argv.push_back(nullptr);
        _farm = ::fork();
        if (_farm == 0) {
            const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(file, STDOUT_FILENO);
            ::dup2(file, STDERR_FILENO);
            ::execv("/bin/bash", const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
    }

    // The farm's port once it says it is ready; 0 when it failed.
    int WaitForFarm()
    {
        const std::regex ready(R"(Render farm ready on http://127\.0\.0\.1:(\d+)/)");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream file(_work / "farm.txt");
            const std::string text{std::istreambuf_iterator<char>(file), {}};
            std::smatch match;
            if (std::regex_search(text, match, ready)) {
                return std::stoi(match[1]);
            }
            int status = 0;
            if (::waitpid(_farm, &status, WNOHANG) == _farm) {
                _farm = 0;
                ADD_FAILURE() << "the farm ended: " << text;
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return 0;
    }

    fs::path _build;
    fs::path _assets;
    fs::path _work;
    pid_t _farm = 0;
};

TEST_F(RenderFarmTest, TwoInstancesBehindHaproxyAnswerForTheirOwnJobs)
{
    ContentStub stub(_assets);
    ASSERT_TRUE(stub.Start());
    StartFarm(stub.BaseUrl());
    const int port = WaitForFarm();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30);

    std::vector<std::string> ids;
    for (int i = 0; i < 2; ++i) {
        const auto posted = UntilServed([&] {
            return client.Post("/render", R"({"BikeId": "2024-VN700", "Format": "320x180"})", "application/json");
        });
        ASSERT_TRUE(posted);
        ASSERT_EQ(posted->status, 202) << posted->body;
        ids.push_back(Json::parse(posted->body)["id"]);
    }
    // Round-robin: one job on each instance, each id naming its own.
    std::vector<std::string> prefixes;
    for (const std::string& id : ids) {
        prefixes.push_back(id.substr(0, id.find('-')));
    }
    std::sort(prefixes.begin(), prefixes.end());
    EXPECT_EQ(prefixes, (std::vector<std::string>{"s1", "s2"}));

    for (const std::string& id : ids) {
        std::string state;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (state != "done" && state != "failed" && std::chrono::steady_clock::now() < deadline) {
            // Every query reaches the job's own instance (another would answer 404).
            const auto status = UntilServed([&] { return client.Get(("/render/" + id).c_str()); });
            ASSERT_TRUE(status);
            ASSERT_EQ(status->status, 200) << id << ": " << status->body;
            state = Json::parse(status->body)["status"];
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_EQ(state, "done") << id;
        const auto image = UntilServed([&] { return client.Get(("/render/" + id + "/image").c_str()); });
        ASSERT_TRUE(image);
        EXPECT_EQ(image->status, 200);
        EXPECT_EQ(image->get_header_value("Content-Type"), "image/jpeg");
        EXPECT_EQ(client.Delete(("/render/" + id).c_str())->status, 409) << "a done job stays done";
    }
    EXPECT_EQ(client.Get("/render/s2-00000000000000000000000000000000")->status, 404);
    stub.Stop();
}

// POST goes to the instance with the shorter queue: with s1 busy on jobs
// sent to it directly, the balancer's requests go to s2.
TEST_F(RenderFarmTest, PostsGoToTheInstanceWithTheShorterQueue)
{
    ContentStub stub(_assets);
    ASSERT_TRUE(stub.Start());
    StartFarm(stub.BaseUrl());
    const int port = WaitForFarm();
    ASSERT_GT(port, 0);
    const auto portOf = [this](const char* aInstance) {
        std::ifstream file(_work / "farm" / aInstance / "stdout.txt");
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        std::smatch match;
        return std::regex_search(text, match, std::regex(R"(Render server listening on http://127\.0\.0\.1:(\d+)/)"))
                   ? std::stoi(match[1])
                   : 0;
    };
    const int s1Port = portOf("s1");
    const int s2Port = portOf("s2");
    ASSERT_GT(s1Port, 0);
    ASSERT_GT(s2Port, 0);
    // s2 renders one bike first: its first image of the showroom also
    // captures the room, which holds its main thread for long on a slow build,
    // and this test is about queues, not that.
    {
        httplib::Client warm("127.0.0.1", s2Port);
        warm.set_read_timeout(30);
        const auto posted = UntilServed([&] {
            return warm.Post("/render", R"({"BikeId": "2024-VN700", "Format": "320x180"})", "application/json");
        });
        ASSERT_TRUE(posted);
        ASSERT_EQ(posted->status, 202) << posted->body;
        const std::string id = Json::parse(posted->body)["id"];
        std::string state;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (state != "done" && state != "failed" && std::chrono::steady_clock::now() < deadline) {
            const auto status = UntilServed([&] { return warm.Get(("/render/" + id).c_str()); });
            ASSERT_TRUE(status);
            state = Json::parse(status->body, nullptr, false).value("status", "");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_EQ(state, "done");
    }
    // Sent side by side, so that most are queued before s1 renders the first.
    // s1 takes requests between renders only: one that came during a render
    // longer than its reply time-out is refused with Retry-After, and sent
    // again as a client would.
    std::atomic<int> accepted{0};
    std::vector<std::thread> senders;
    for (int i = 0; i < 8; ++i) {
        senders.emplace_back([&] {
            httplib::Client direct("127.0.0.1", s1Port);
            direct.set_read_timeout(30);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
            while (std::chrono::steady_clock::now() < deadline) {
                const auto posted =
                    direct.Post("/render", R"({"BikeId": "2024-VN700", "Format": "1280x2000"})", "application/json");
                if (posted && posted->status == 202) {
                    ++accepted;
                    return;
                }
                if (!posted || posted->status != 503 || !posted->has_header("Retry-After")) {
                    return;
                }
                std::this_thread::sleep_for(std::chrono::seconds(std::stoi(posted->get_header_value("Retry-After"))));
            }
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    ASSERT_EQ(accepted, 8);
    // The balancer learns s1's queue from s1's GET /status, which a busy s1
    // also answers between renders only; the balancer always has one waiting.
    // Once s1 has gone through two more renders, the balancer's question of
    // the gap before the last one has its answer, with the queue.
    std::set<std::string> renders;
    httplib::Client direct("127.0.0.1", s1Port);
    direct.set_read_timeout(30);
    const auto seen = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (renders.size() < 3 && std::chrono::steady_clock::now() < seen) {
        const auto status = direct.Get("/status");
        if (status && status->status == 200) {
            const Json body = Json::parse(status->body, nullptr, false);
            const auto current = body.is_object() ? body.find("current") : body.end();
            if (current != body.end() && current->is_string()) {
                renders.insert(current->get<std::string>());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(renders.size(), 3u) << "s1 did not go on through its queue";
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30);
    for (int i = 0; i < 2; ++i) {
        const auto posted = UntilServed([&] {
            return client.Post("/render", R"({"BikeId": "2024-VN700", "Format": "320x180"})", "application/json");
        });
        ASSERT_TRUE(posted);
        ASSERT_EQ(posted->status, 202) << posted->body;
        const std::string id = Json::parse(posted->body)["id"];
        EXPECT_EQ(id.substr(0, 3), "s2-") << "request " << i;
    }
    stub.Stop();
}

// An instance as the balancer sees it: GET /status ready with an empty
// queue, POST /render taken with an id of its name, GET /render/<id> done.
class StandInInstance {
public:
    StandInInstance(std::string aName, std::string aAddress) : _name(std::move(aName)), _address(std::move(aAddress))
    {
        _server.Get("/status", [this](const httplib::Request&, httplib::Response& aReply) {
            aReply.set_content(
                Json{{"ready", true}, {"connected", true}, {"rendering", false}, {"queued", 0}, {"instance", _name}}
                    .dump(),
                "application/json");
        });
        _server.Post("/render", [this](const httplib::Request&, httplib::Response& aReply) {
            const int number = ++_posts;
            char digits[33];
            std::snprintf(digits, sizeof digits, "%032d", number);
            aReply.status = 202;
            aReply.set_content(Json{{"id", _name + "-" + digits}, {"position", 0}, {"status", "queued"}}.dump(),
                               "application/json");
        });
        _server.Get(R"(/render/([^/]+))", [this](const httplib::Request& aRequest, httplib::Response& aReply) {
            aReply.set_content(Json{{"id", aRequest.matches[1].str()}, {"status", "done"}, {"instance", _name}}.dump(),
                               "application/json");
        });
    }
    ~StandInInstance() { Stop(); }
    StandInInstance(const StandInInstance&) = delete;
    StandInInstance& operator=(const StandInInstance&) = delete;

    bool Start()
    {
        _port = _server.bind_to_any_port(_address);
        if (_port <= 0) {
            return false;
        }
        _thread = std::thread([this] { _server.listen_after_bind(); });
        return true;
    }
    void Stop()
    {
        if (_thread.joinable()) {
            _server.stop();
            _thread.join();
        }
    }
    std::string HostLine() const { return _name + " " + _address + ":" + std::to_string(_port); }
    int Posts() const { return _posts; }

private:
    std::string _name;
    std::string _address;
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<int> _posts{0};
};

// The farm of servers listed by address (--hosts), as across machines; the
// instances stand in on 127.0.0.2 and 127.0.0.3.
class RenderFarmHostsTest : public RenderFarmTest {
protected:
    void SetUp() override
    {
        if (::system("command -v haproxy > /dev/null 2>&1") != 0) {
            GTEST_SKIP() << "haproxy is not installed (scripts/install-deps.sh installs it)";
        }
        _work = fs::temp_directory_path() / ("bikeloft-farm-hosts-test-" + std::to_string(::getpid()));
        fs::remove_all(_work);
        fs::create_directories(_work);
    }

    void WriteHosts(const std::string& aText) { std::ofstream(_work / "hosts.txt") << aText; }

    // The script's exit status once it has ended by itself (-1: still running after a minute).
    int ScriptStatus()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(_farm, &status, WNOHANG) == _farm) {
                _farm = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    // GET /farm/status once aCheck holds for it (bounded by the clock); null when it never did.
    Json FarmStatusWhen(httplib::Client& aClient, const std::function<bool(const Json&)>& aCheck)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        Json last;
        while (std::chrono::steady_clock::now() < deadline) {
            if (const auto reply = aClient.Get("/farm/status"); reply && reply->status == 200) {
                last = Json::parse(reply->body, nullptr, false);
                if (last.is_object() && aCheck(last)) {
                    return last;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "the farm status never got there; last: " << last.dump();
        return nullptr;
    }

    static bool InstanceIs(const Json& aStatus, const std::string& aName, bool aUp)
    {
        for (const Json& instance : aStatus.value("instances", Json::array())) {
            if (instance.value("name", "") == aName) {
                return instance.value("up", !aUp) == aUp && instance.value("ready", !aUp) == aUp;
            }
        }
        return false;
    }
};

// Requests are spread over the listed instances, each job's queries reach
// its own instance, one queue view lists them all, and an instance that
// stops is taken out by its health check: what follows goes to the other.
TEST_F(RenderFarmHostsTest, RequestsSpreadAndAFailedInstanceIsTakenOut)
{
    StandInInstance first("s1", "127.0.0.2");
    StandInInstance second("s2", "127.0.0.3");
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(second.Start());
    WriteHosts("# the farm\n" + first.HostLine() + "\n" + second.HostLine() + "  # the second machine\n");
    StartScript({"--hosts", (_work / "hosts.txt").string(), "--port", "0", "--work", (_work / "farm").string()});
    const int port = WaitForFarm();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10);
    FarmStatusWhen(
        client, [](const Json& aStatus) { return InstanceIs(aStatus, "s1", true) && InstanceIs(aStatus, "s2", true); });

    std::map<std::string, int> byInstance;
    for (int i = 0; i < 10; ++i) {
        const auto posted = client.Post("/render", R"({"BikeId": "2024-VN700"})", "application/json");
        ASSERT_TRUE(posted);
        ASSERT_EQ(posted->status, 202) << posted->body;
        const std::string id = Json::parse(posted->body)["id"];
        ++byInstance[id.substr(0, id.find('-'))];
        const auto status = client.Get(("/render/" + id).c_str());
        ASSERT_TRUE(status);
        EXPECT_EQ(Json::parse(status->body).value("instance", ""), id.substr(0, id.find('-')));
    }
    EXPECT_GE(byInstance["s1"], 3);
    EXPECT_GE(byInstance["s2"], 3);
    EXPECT_EQ(first.Posts() + second.Posts(), 10);

    second.Stop();
    const Json status = FarmStatusWhen(client, [](const Json& aStatus) {
        return InstanceIs(aStatus, "s2", false) && InstanceIs(aStatus, "s1", true);
    });
    EXPECT_EQ(status.value("up", 0), 1);
    const int before = first.Posts();
    for (int i = 0; i < 6; ++i) {
        const auto posted = client.Post("/render", R"({"BikeId": "2024-VN700"})", "application/json");
        ASSERT_TRUE(posted);
        ASSERT_EQ(posted->status, 202) << posted->body;
        EXPECT_EQ(Json::parse(posted->body)["id"].get<std::string>().substr(0, 3), "s1-");
    }
    EXPECT_EQ(first.Posts(), before + 6);
    // The stopped instance's jobs have nowhere to go.
    EXPECT_EQ(client.Get("/render/s2-00000000000000000000000000000001")->status, 503);
}

// The host list goes into HAProxy's configuration: only plain names and
// addresses are taken, everything else is refused before anything starts.
TEST_F(RenderFarmHostsTest, HostListsThatAreNoPlainNamesAndAddressesAreRefused)
{
    const std::pair<const char*, const char*> cases[] = {
        {"s1 127.0.0.2:3000 extra\n", "expected"},
        {"s-1 127.0.0.2:3000\n", "expected"},
        {"s1 127.0.0.2\n", "expected"},
        {"s1 127.0.0.2:99999\n", "expected"},
        {"s1 bad;host:3000\n", "expected"},
        {"s1 127.0.0.2:3000\nbackend 127.0.0.2:1\ns1 127.0.0.3:3000\n", "listed twice"},
        {"# nobody\n", "lists no server"},
    };
    for (const auto& [hosts, message] : cases) {
        SCOPED_TRACE(hosts);
        WriteHosts(hosts);
        StartScript({"--hosts", (_work / "hosts.txt").string(), "--port", "0", "--work", (_work / "farm").string()});
        EXPECT_EQ(ScriptStatus(), 2);
        std::ifstream file(_work / "farm.txt");
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        EXPECT_NE(text.find(message), std::string::npos) << text;
    }
}

} // namespace
