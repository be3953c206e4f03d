#pragma once

#include "src/services/ServicesRuntime.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFolder.h"
#include "tests/support/RuntimeTest.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/os/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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

    std::filesystem::path _program;
    // The demo tree the stand-in serves (feeds beside the built bundles).
    std::filesystem::path _served;
    std::filesystem::path _folder;
    std::unique_ptr<ContentStub> _stub;

private:
    std::string _folderPrefix;
};

} // namespace Testing
