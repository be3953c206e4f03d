/*
 * Feeds hand-built WAV bytes to the clip decoder, first well-formed ones and then ones broken in a
 * single respect. Wav assembles the file from the two little-endian writers, and its fixed header
 * layout is what lets a test patch one length byte by position.
 */
#include "platform/content/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ContentTest {
namespace {

// Writes the low byte first, as RIFF requires: 44100 is 0xAC44 and becomes 44 AC 00 00.
void Put32(std::string& aOut, std::uint32_t aValue)
{
    for (int i = 0; i < 4; ++i)
        aOut.push_back(char((aValue >> (8 * i)) & 0xff));
}

void Put16(std::string& aOut, std::uint16_t aValue)
{
    aOut.push_back(char(aValue & 0xff));
    aOut.push_back(char(aValue >> 8));
}

// The arguments are written unchecked, so a test can ask for a header no valid file has.
std::string Wav(int aChannels, int aRate, int aBits, const std::string& aData, int aFormat = 1)
{
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the data.
    Put32(out, std::uint32_t(36 + aData.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, std::uint16_t(aFormat));
    Put16(out, std::uint16_t(aChannels));
    Put32(out, std::uint32_t(aRate));
    Put32(out, std::uint32_t(aRate * aChannels * aBits / 8));
    Put16(out, std::uint16_t(aChannels * aBits / 8));
    Put16(out, std::uint16_t(aBits));
    out += "data";
    Put32(out, std::uint32_t(aData.size()));
    return out + aData;
}

TEST(AudioClip, DecodesPcmWav)
{
    std::string data;
    Put16(data, 0x4000); // left 0.5
    Put16(data, 0xC000); // right -0.5
    Put16(data, 0x0000);
    Put16(data, 0x7fff);
    std::string error;
    auto clip = Engine::AudioClip::FromBytes("stereo", Wav(2, 44100, 16, data), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->GetChannels(), 2);
    // Samples are counted per channel: four values in two channels are two.
    EXPECT_EQ(clip->GetSampleCount(), 2);
    ASSERT_EQ(clip->GetSamples().size(), 4u);
    EXPECT_FLOAT_EQ(clip->GetSamples()[0], 0.5f);
    EXPECT_FLOAT_EQ(clip->GetSamples()[1], -0.5f);
    EXPECT_NEAR(clip->GetLength(), 2.0f / 44100.0f, 1e-9f);

    // 8-bit WAV samples are unsigned with silence at 0x80, so the first one decodes to 0.
    auto eight = Engine::AudioClip::FromBytes("8bit", Wav(1, 8000, 8, std::string("\x80\xff", 2)), error);
    ASSERT_TRUE(eight) << error;
    EXPECT_FLOAT_EQ(eight->GetSamples()[0], 0.0f);
}

TEST(AudioClip, RefusesDamagedOrUnsupportedFiles)
{
    std::string data(8, '\0');
    const std::string good = Wav(1, 8000, 16, data);
    struct Case {
        const char* label;
        std::string bytes;
    };
    std::string longData = good;
    // Offset 40 is the low byte of the data length (12 + 24 + 4), so the claim becomes 255 bytes
    // where 8 follow.
    longData[40] = char(0xff); // data chunk claims more bytes than follow
    const std::vector<Case> cases{
        {"truncated header", good.substr(0, 20)},
        {"chunk past the end", longData},
        {"compressed format", Wav(1, 8000, 16, data, 2)},
        {"odd bit depth", Wav(1, 8000, 12, data)},
        {"no channels", Wav(0, 8000, 16, data)},
        {"not audio", "hello"},
        {"ogg without vorbis header", std::string("OggS") + std::string(60, '\0')},
    };
    for (const auto& testCase : cases) {
        // A fresh string for each case, so a message from an earlier one can't satisfy the check.
        std::string error;
        EXPECT_FALSE(Engine::AudioClip::FromBytes("x", testCase.bytes, error)) << testCase.label;
        EXPECT_FALSE(error.empty()) << testCase.label;
    }
}

} // namespace
} // namespace ContentTest
