/*
 * Runs the audio level tool in-process on synthetic sound and checks its exit code, table and
 * error text. Before each test the fixture writes a two-tone WAV file and a list of three clips to
 * a temporary folder, which it removes afterwards. Each run replaces the captured output, and the
 * table parser reads only that capture, so it has to follow the run it examines.
 */
#include "tools/audiolevels/AudioLevels.h"

#include "platform/audio/WavWriter.h"
#include "platform/os/Files.h"
#include "tests/support/RuntimeTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

class AudioLevelsTest : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running in parallel apart. Tests within one process
        // reuse the path, which works because TearDown deletes it.
        folder = std::filesystem::temp_directory_path() / ("bikeloft-audiolevels-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // 2 s of stereo: 300 Hz at full level for the first second, 500 Hz
        // 20 dB below full throughout.
        const int rate = 48000;
        std::vector<float> stereo;
        for (int i = 0; i < 2 * rate; ++i) {
            const double t = double(i) / rate;
            // Amplitude 0.5 is what the tests expect to read as 0 dB, so 0.05 reads 20 *
            // log10(0.05 / 0.5) = -20 dB. The 300 Hz tone stops after 300 whole cycles, at a zero
            // crossing, so the cut adds no click.
            const double a = i < rate ? 0.5 * std::sin(2 * M_PI * 300 * t) : 0.0;
            const double b = 0.05 * std::sin(2 * M_PI * 500 * t);
            stereo.push_back(float(a + b));
            stereo.push_back(float(a + b));
        }
        Os::WriteFileAtomic(folder / "mix.wav", Audio::WavWriter::Encode(stereo, 2, rate));
        // C is listed but never synthesized, which makes it the silent tone.
        Os::WriteFileAtomic(folder / "clips.json", R"([{"name": "A", "hertz": 300}, {"name": "B", "hertz": 500},
                                                      {"name": "C", "hertz": 700}])");
    }

    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        RuntimeTest::TearDown();
    }

    int Run(std::vector<std::string> aArguments)
    {
        // Without this, a message from an earlier run could satisfy a later check in the same
        // test.
        out.str("");
        err.str("");
        return AudioLevels::Run(aArguments, out, err);
    }

    // Rows of the table: time, then a level per shown tone.
    std::vector<std::vector<double>> Rows() const
    {
        std::vector<std::vector<double>> rows;
        std::istringstream lines(out.str());
        std::string line;
        while (std::getline(lines, line)) {
            // Skips blank lines, the "#" legend and the header; rfind with position 0 matches only
            // at the line's start.
            if (line.empty() || line[0] == '#' || line.rfind("time", 0) == 0) {
                continue;
            }
            std::istringstream cells(line);
            std::vector<double> row;
            double value;
            while (cells >> value) {
                row.push_back(value);
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AudioLevelsTest, EachToneIsMeasuredPerWindowAndSilentOnesAreLeftOut)
{
    ASSERT_EQ(Run({(folder / "mix.wav").string(), "--clips", (folder / "clips.json").string(), "--window", "0.25"}), 0)
        << err.str();
    EXPECT_NE(out.str().find("# 1 A (300 Hz)"), std::string::npos);
    EXPECT_NE(out.str().find("# 2 B (500 Hz)"), std::string::npos);
    EXPECT_EQ(out.str().find("C (700 Hz)"), std::string::npos) << "never heard";
    const auto rows = Rows();
    // 2 s in windows of 0.25 s gives 8 rows. Row 5 starts at 1.25 s, after A has stopped, and row
    // 7 at 1.75 s.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_NEAR(rows[1][1], 0.0, 0.3);
    EXPECT_NEAR(rows[1][2], -20.0, 0.3);
    EXPECT_LT(rows[5][1], -60.0);
    EXPECT_NEAR(rows[5][2], -20.0, 0.3);
    EXPECT_NEAR(rows[7][0], 1.75, 1e-9);
}

TEST_F(AudioLevelsTest, AskedTonesAreShownEvenWhenSilent)
{
    ASSERT_EQ(Run({(folder / "mix.wav").string(), "--clips", (folder / "clips.json").string(), "--tone", "C"}), 0)
        << err.str();
    const auto rows = Rows();
    // With no --window given, 20 rows over 2 s means windows of 0.1 s.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_LT(rows[0][1], -60.0);
}

TEST_F(AudioLevelsTest, BadInputIsNamed)
{
    Os::WriteFileAtomic(folder / "text.wav", "not audio");
    Os::WriteFileAtomic(folder / "bad.json", R"([{"name": "A"}])");
    const std::string mix = (folder / "mix.wav").string();
    const std::string clips = (folder / "clips.json").string();
    struct Case {
        std::vector<std::string> Arguments;
        const char* Message;
    };
    // Each case has one thing wrong, and its message must point to that argument, file or field.
    for (const Case& c : {
             Case{{mix}, "--clips"},
             Case{{(folder / "none.wav").string(), "--clips", clips}, "cannot read"},
             Case{{(folder / "text.wav").string(), "--clips", clips}, "text.wav"},
             Case{{mix, "--clips", (folder / "bad.json").string()}, "hertz"},
             Case{{mix, "--clips", clips, "--tone", "Z"}, "no clip \"Z\""},
             Case{{mix, "--clips", clips, "--window", "0"}, "--window"},
         }) {
        EXPECT_EQ(Run(c.Arguments), 2) << c.Message;
        EXPECT_NE(err.str().find(c.Message), std::string::npos) << err.str();
    }
}

} // namespace
