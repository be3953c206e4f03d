#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>

namespace Testing {

// A folder of the running test's own below the temporary folder, named
// "<aPrefix>-<process id>-<test name>" so that parallel programs and tests
// never share one; made empty (what an earlier run left is removed). A long
// test name is cut and told apart by a hash of the whole, so that paths the
// app shows (a shared picture's place) read like a buyer's.
inline std::filesystem::path MakeTestFolder(const std::string& aPrefix)
{
    // A parameterised test's name holds a '/': one folder, not a parent left behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    constexpr std::size_t kLongest = 24;
    if (name.size() > kLongest) {
        char hash[17];
        std::snprintf(hash, sizeof hash, "%08zx", std::hash<std::string>{}(name)&0xffffffffu);
        name = name.substr(0, kLongest) + "-" + hash;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (aPrefix + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace Testing
