/*
 * Creates empty data and cache folders below the system's temporary folder and points the
 * application's paths at them. Construct it before anything reads those paths; destruction deletes
 * the whole tree.
 */
#pragma once

#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace PhotoTest {

// A data and cache folder of the test's own, so that settings, slots and
// shared images never land in the user's folders.
class ScratchFolders {
public:
    explicit ScratchFolders(const std::string& aTag)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process ID keeps parallel runs apart, the tag and test name keep tests apart.
        // Outside a running test info is null and "x" stands in.
        _root = std::filesystem::temp_directory_path() /
                ("bikeloft-photo-" + aTag + "-" + std::to_string(::getpid()) + "-" + (info ? info->name() : "x"));
        std::error_code ignored;
        // Clears leftovers without throwing; creating the folders below does throw on failure.
        std::filesystem::remove_all(_root, ignored);
        std::filesystem::create_directories(Data());
        std::filesystem::create_directories(Cache());
        Engine::Application::SetPersistentDataPath(Data().string());
        Engine::Application::SetTemporaryCachePath(Cache().string());
    }
    ~ScratchFolders()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy's destructor would delete folders the other object still uses.
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;

    std::filesystem::path Root() const { return _root; }
    std::filesystem::path Data() const { return _root / "data"; }
    std::filesystem::path Cache() const { return _root / "cache"; }

private:
    std::filesystem::path _root;
};

} // namespace PhotoTest
