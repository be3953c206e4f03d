// Every seed and every input that once made a reader fail runs through its
// fuzz target in the normal suite, so a fixed fault stays fixed without the
// fuzz build.

#include "tests/fuzz/FuzzTargets.h"

#include "platform/os/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Turns each entry of Fuzz::GetTargets() into one parameterized test case. The case finds its
// input files through two folder roots taken from the environment, reads them one by one and hands
// the raw bytes to the target's Run. Run's result is not checked here: a fault shows as a crash,
// trap or abort that ends the test process, and the trace names the input only for failed
// assertions.
fs::path FromEnvironment(const char* aName)
{
    const char* value = std::getenv(aName);
    return value ? fs::path(value) : fs::path();
}

// The files of a seed line: one file, or a folder's files with the ending.
void AddFiles(const fs::path& aPath, const std::string& aEnding, std::vector<fs::path>& aOut)
{
    // With the error code a missing path does not throw; it simply adds nothing.
    std::error_code error;
    if (fs::is_regular_file(aPath, error)) {
        aOut.push_back(aPath);
        return;
    }
    if (!fs::is_directory(aPath, error)) {
        return;
    }
    for (auto it = fs::recursive_directory_iterator(aPath, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Dot files are skipped by name, but folders starting with a dot are still walked. An
        // empty ending takes every other file; the size check keeps compare from starting before
        // the name.
        if (it->is_regular_file() && name[0] != '.' &&
            (aEnding.empty() || (name.size() >= aEnding.size() &&
                                 name.compare(name.size() - aEnding.size(), aEnding.size(), aEnding) == 0))) {
            aOut.push_back(it->path());
        }
    }
}

std::vector<fs::path> InputsOf(const std::string& aTarget)
{
    const fs::path source = FromEnvironment("BIKELOFT_SOURCE_DIR");
    const fs::path build = FromEnvironment("BIKELOFT_BINARY_DIR");
    std::vector<fs::path> inputs;
    AddFiles(source / "tests/fuzz/seeds" / aTarget, "", inputs);
    AddFiles(source / "tests/fuzz/regressions" / aTarget, "", inputs);
    std::ifstream lines(source / "tests/fuzz/seeds.txt");
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string target;
        std::string path;
        std::string ending;
        // Fields are separated by tabs, so paths may hold spaces. Without a third field the ending
        // stays empty.
        std::getline(fields, target, '\t');
        std::getline(fields, path, '\t');
        std::getline(fields, ending, '\t');
        if (target != aTarget || path.empty()) {
            continue;
        }
        // The prefix is seven characters long: "@build/out/a.json" becomes out/a.json below the
        // build folder.
        const bool inBuild = path.rfind("@build/", 0) == 0;
        AddFiles(inBuild ? build / path.substr(7) : source / path, ending, inputs);
    }
    return inputs;
}

class SeedsTest : public ::testing::TestWithParam<Fuzz::Target> {
protected:
    void SetUp() override { Fuzz::Prepare(); }
};

TEST_P(SeedsTest, EverySeedAndRegressionInputIsReadWithoutFault)
{
    // An empty root would make the seed paths relative to the working directory.
    ASSERT_FALSE(FromEnvironment("BIKELOFT_SOURCE_DIR").empty());
    const std::vector<fs::path> inputs = InputsOf(GetParam().Name);
    EXPECT_FALSE(inputs.empty()) << "a target without seeds fuzzes from nothing";
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::optional<std::string> bytes = Os::ReadFile(input);
        // An unreadable file ends this target's case, leaving its later inputs unrun.
        ASSERT_TRUE(bytes.has_value());
        GetParam().Run(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, SeedsTest, ::testing::ValuesIn(Fuzz::GetTargets()),
                         [](const ::testing::TestParamInfo<Fuzz::Target>& aInfo) {
                             // GoogleTest allows no dashes in these names, so "a-b" becomes "a_b";
                             // two targets differing only there would clash.
                             std::string name;
                             for (const char* c = aInfo.param.Name; *c; ++c) {
                                 name += *c == '-' ? '_' : *c;
                             }
                             return name;
                         });

} // namespace
