/*
 * Provides the fixtures the service tests build on, in two layers: a scratch data folder, and on
 * top of it a running application behaviour with its facade. Set-up goes from the folder to the
 * behaviour and tear-down runs the other way, so derived fixtures call the base SetUp first and
 * the base TearDown last. FileSizeLimit stands apart and makes writes fail for the length of a
 * scope.
 */
#pragma once

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/services/ServicesRuntime.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"
#include "tests/support/RuntimeTest.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/net/WebClient.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace ServicesTest {

namespace fs = std::filesystem;

// A scratch app data folder per test and process, and the logger's lines.
class DataFolderTest : public Engine::Testing::RuntimeTest {
protected:
    DataFolderTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        _data = fs::temp_directory_path() / ("bikeloft-services-" + std::to_string(::getpid()) + "-" + info->name());
        std::error_code ignored;
        // Process ids are reused, so a folder left by a killed run may already have this name.
        fs::remove_all(_data, ignored);
        fs::create_directories(_data);
        Engine::Application::SetPersistentDataPath(_data.string());
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_data, ignored);
        RuntimeTest::TearDown();
    }

    void Write(const fs::path& aFile, const std::string& aText) const
    {
        fs::create_directories(aFile.parent_path());
        // The stream is a temporary, so the text is flushed and the file closed by the end of the
        // statement.
        std::ofstream(aFile, std::ios::binary) << aText;
    }

    static std::string Read(const fs::path& aFile) { return Os::ReadFile(aFile).value_or(""); }

    // Parsing does not throw here: a missing or broken file gives a discarded value, for which
    // is_object() is false.
    static nlohmann::json ReadJson(const fs::path& aFile) { return nlohmann::json::parse(Read(aFile), nullptr, false); }

    CatalogueTest::LogCapture _log;
    fs::path _data;
};

// The application behaviour, with the test's log capture left in place.
class QuietBehaviour : public CoreBehaviour {
protected:
    void InitializeLogger() override {}
};

// A data folder and a running application behaviour on the application facade.
class ApplicationTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        _object = Engine::GameObject::Create("Application");
        _object->AddComponent<QuietBehaviour>();
        Engine::Player::Step();
        _facade = ApplicationFacade::GetInstance();
        // A fatal failure in SetUp makes googletest skip the test body, so tests can use _facade
        // without checking it.
        ASSERT_TRUE(_facade->GetAppBehavior());
    }

    void TearDown() override
    {
        Net::WebClient::Shutdown();
        Engine::Destroy(_object);
        Engine::Player::Step();
        DataFolderTest::TearDown();
    }

    // Frames until aDone, at most aLimit of wall time.
    static bool StepUntil(const std::function<bool()>& aDone,
                          std::chrono::milliseconds aLimit = std::chrono::seconds(10))
    {
        const auto end = std::chrono::steady_clock::now() + aLimit;
        while (!aDone() && std::chrono::steady_clock::now() < end) {
            Engine::Player::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more after the loop, so a condition met by the last frame counts even when the
        // time has run out.
        return aDone();
    }

    Engine::GameObject* _object = nullptr;
    ApplicationFacade* _facade = nullptr;
};

// While alive, no file of this process may grow beyond aBytes: writes fail
// the way they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t aBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write
        // returns an error that the code under test can handle.
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _previous;
        // Lowers the soft limit and keeps the hard one, because an unprivileged process could not
        // raise a lowered hard limit again in the destructor.
        limit.rlim_cur = aBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        // The handler comes back after the limit, so no write can meet the small limit with the
        // signal active.
        std::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

} // namespace ServicesTest
