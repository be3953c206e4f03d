#pragma once

#include "tests/support/RuntimeTest.h"
#include "platform/net/WebClient.h"
#include "platform/net/WebRequest.h"
#include "tools/contentstub/ContentStub.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace NetTest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A folder of files served by a stub on a free port; the client's defaults
// are short so that a fault shows as a failure, not as a stuck test.
class StubFixture : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/bikeloft-net-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        _root = pattern;
        Net::HttpSettings settings;
        settings.ConnectTimeout = 2s;
        settings.TotalTimeout = 5s;
        Net::WebClient::SetSettings(settings);
        _stub = std::make_unique<ContentStub>(_root);
        _stub->SetHangLimit(10s);
        ASSERT_TRUE(_stub->Start());
    }

    void TearDown() override
    {
        Net::WebClient::Shutdown();
        _stub.reset();
        Net::WebClient::SetSettings({});
        std::error_code ec;
        fs::remove_all(_root, ec);
        RuntimeTest::TearDown();
    }

    void WriteFile(const std::string& aPath, const std::string& aText)
    {
        fs::path file = _root / aPath;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << aText;
    }

    std::string Url(const std::string& aPath) const { return _stub->BaseUrl() + aPath; }

    fs::path _root;
    std::unique_ptr<ContentStub> _stub;
};

// Hands replies back the way the frame does, until the request is done.
inline bool PumpUntilDone(const Net::WebRequest& aRequest, std::chrono::milliseconds aLimit = 10s)
{
    auto end = std::chrono::steady_clock::now() + aLimit;
    while (!aRequest.IsDone() && std::chrono::steady_clock::now() < end) {
        Net::WebClient::DispatchReplies();
        std::this_thread::sleep_for(1ms);
    }
    return aRequest.IsDone();
}

// A listening socket whose accept queue is full, so that a further connect
// gets no answer at all: the stand-in of an unreachable host on loopback.
class Blackhole {
public:
    Blackhole()
    {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 0);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        for (int i = 0; i < 4; ++i) {
            int client = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
            _fillers.push_back(client);
        }
        std::this_thread::sleep_for(50ms);
    }
    ~Blackhole()
    {
        for (int fd : _fillers)
            ::close(fd);
        ::close(_listener);
    }
    int Port() const { return _port; }

private:
    int _listener = -1;
    int _port = 0;
    std::vector<int> _fillers;
};

} // namespace NetTest
