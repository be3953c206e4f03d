#pragma once

#include "tests/support/RuntimeTest.h"
#include "tools/democontent/DemoCatalogue.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace DemoContentTest {

// The content the build generated and the catalogue it was made from.
std::filesystem::path OutDir();
std::filesystem::path BundleRoot(); // the structure-version folder
std::filesystem::path BundleFile(const std::string& aBundleName);
std::filesystem::path SourceContent();

// Every test: a fresh engine with the headless renderer, the demo catalogue
// read, no bundles loaded, errors of the engine log collected.
class Fixture : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    bool StepUntil(const std::function<bool()>& aDone, int aMaxFrames = 2000);

    DemoContent::DemoCatalogue catalogue;
    std::vector<std::string> errors;
};

} // namespace DemoContentTest
