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
#include <fstream>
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
        SetUpRun();
    }

    // A fixture's own set-up of its runs (the data folder, scripts), once the
    // program, the scratch folder and the stand-in are there; a skipped test
    // does not come here.
    virtual void SetUpRun() {}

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

    // aRelative in the source tree (ctest sets BIKELOFT_SOURCE_DIR); without
    // it a failure and an empty path.
    static std::filesystem::path SourcePath(const std::string& aRelative)
    {
        const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
        if (!source) {
            ADD_FAILURE() << "the test runs with BIKELOFT_SOURCE_DIR set (ctest sets it)";
            return {};
        }
        return std::filesystem::path(source) / aRelative;
    }

    // The run's data folder, made; with aSettings its settings.json is a copy
    // of that file.
    std::filesystem::path MakeDataFolder(const std::filesystem::path& aSettings = {}) const
    {
        const std::filesystem::path data = _folder / "data";
        std::filesystem::create_directories(data);
        if (!aSettings.empty()) {
            std::filesystem::copy_file(aSettings, data / "settings.json");
        }
        return data;
    }

    // The data folder of a user who has seen the onboarding, so nothing
    // covers the first screens.
    void MakeReturningUserData() const
    {
        std::ofstream(MakeDataFolder() / "settings.json") << R"({"firstStartup": false})";
    }

    // The arguments that point a run at the data folder and the stand-in.
    std::vector<std::string> StandInArguments() const
    {
        return {"--data-dir",    (_folder / "data").string(), "--feeds-url", _stub->BaseUrl(), "--assets-url",
                _stub->BaseUrl()};
    }

    // The app on the script aScript (written to s.txt), the data folder and
    // the stand-in, and aArguments.
    RunResult RunScript(const std::string& aScript, std::vector<std::string> aArguments = {})
    {
        std::ofstream(_folder / "s.txt") << aScript;
        std::vector<std::string> front = StandInArguments();
        front.insert(front.begin(), {"--script", (_folder / "s.txt").string()});
        aArguments.insert(aArguments.begin(), front.begin(), front.end());
        return RunProgram(_program, aArguments, _folder / "stderr.txt");
    }

    // A file a run dumped into the scratch folder, as JSON (discarded when unreadable).
    nlohmann::json Dump(const std::string& aName) const
    {
        return nlohmann::json::parse(Os::ReadFile(_folder / aName).value_or(""), nullptr, false);
    }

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
