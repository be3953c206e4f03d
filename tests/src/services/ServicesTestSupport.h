#pragma once

#include "src/services/ServicesRuntime.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"
#include "tests/support/RuntimeTest.h"

#include "platform/engine/Application.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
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
        _data = fs::temp_directory_path() /
                ("bikeloft-services-" + std::to_string(::getpid()) + "-" + info->name());
        std::error_code ignored;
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
        std::ofstream(aFile, std::ios::binary) << aText;
    }

    static std::string Read(const fs::path& aFile)
    {
        return Os::ReadFile(aFile).value_or("");
    }

    static nlohmann::json ReadJson(const fs::path& aFile)
    {
        return nlohmann::json::parse(Read(aFile), nullptr, false);
    }

    CatalogueTest::LogCapture _log;
    fs::path _data;
};

// While alive, no file of this process may grow beyond aBytes: writes fail
// the way they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t aBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _previous;
        limit.rlim_cur = aBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

} // namespace ServicesTest
