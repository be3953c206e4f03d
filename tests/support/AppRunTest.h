#pragma once

#include "src/services/ServicesRuntime.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFolder.h"
#include "tests/support/RuntimeTest.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// The consumer app run as users run it, against the content stand-in serving
// the demo tree beside the built bundles. Each test gets its own scratch folder
// named after the process and the test; runs write their errors into it.
class AppRunTest : public Engine::Testing::RuntimeTest {
protected:
    explicit AppRunTest(std::string aFolderPrefix)
        : RuntimeTest(&ServicesRuntime::AddLayers), _folderPrefix(std::move(aFolderPrefix))
    {}

    void SetUp() override
    {
        namespace fs = std::filesystem;
        const char* binaryDir = std::getenv("BIKELOFT_BINARY_DIR");
        const fs::path binary = binaryDir ? fs::path(binaryDir) : fs::path(APP_TEST_BINARY_DIR);
        _program = binary / "apps/bikeloft/bikeloft";
        const fs::path served = binary / "content/assetbundles";
        _served = served;
        if (!fs::exists(_program) || !fs::exists(served / "v4.0/appsettings/index.json")) {
            GTEST_SKIP() << "bikeloft or the served demo tree is not built";
        }
        _folder = MakeTestFolder(_folderPrefix);
        _stub = std::make_unique<ContentStub>(served);
        ASSERT_TRUE(_stub->Start());
    }

    void TearDown() override
    {
        if (_stub) {
            _stub->Stop();
        }
        if (!_folder.empty()) {
            std::filesystem::remove_all(_folder);
        }
        RuntimeTest::TearDown();
    }

    std::string Errors() const { return Os::ReadFile(_folder / "stderr.txt").value_or(""); }

    // The app with aArguments, run in aWorkFolder under the locale aLocale
    // (LANG: the app picks country and language from it; none keeps the
    // test's); its errors go to stderr.txt.
    RunResult RunApp(const std::vector<std::string>& aArguments, const std::filesystem::path& aWorkFolder,
                     const char* aLocale = nullptr)
    {
        // The child takes the test's environment.
        const char* before = std::getenv("LANG");
        const std::string saved = before ? before : "";
        if (aLocale) {
            setenv("LANG", aLocale, 1);
        }
        RunResult result = RunProgram(_program, aArguments, _folder / "stderr.txt", aWorkFolder);
        if (before) {
            setenv("LANG", saved.c_str(), 1);
        } else {
            unsetenv("LANG");
        }
        return result;
    }

    // A run's screens kept for a look after the test (the scratch folder
    // goes): <build>/Testing/aGroup/aName.
    void KeepScreens(const std::filesystem::path& aShots, const std::string& aGroup, const std::string& aName) const
    {
        namespace fs = std::filesystem;
        const fs::path kept = _program.parent_path().parent_path().parent_path() / "Testing" / aGroup / aName;
        std::error_code error;
        fs::remove_all(kept, error);
        fs::create_directories(kept.parent_path(), error);
        fs::copy(aShots, kept, fs::copy_options::recursive, error);
    }

    // The text shown at aPath on a screen a script dumped; "<none>" when none is.
    static std::string TextAt(const nlohmann::json& aDump, const std::string& aPath)
    {
        for (const auto& text : aDump.value("texts", nlohmann::json::array())) {
            if (text.value("path", "") == aPath) {
                return text.value("text", "");
            }
        }
        return "<none>";
    }

    std::filesystem::path _program;
    // The demo tree the stand-in serves (feeds beside the built bundles).
    std::filesystem::path _served;
    std::filesystem::path _folder;
    std::unique_ptr<ContentStub> _stub;

private:
    std::string _folderPrefix;
};

} // namespace Testing
