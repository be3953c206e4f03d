/*
 * Checks a mixer built from a JSON document: exposed parameters, group lookup, gains and the
 * refusal of bad documents. The first three tests each load their own mixer from the same text, so
 * a level changed in one does not reach the next. An exposed parameter and its group share one
 * level: what SetFloat writes by parameter name is what the group reports and what its gain is
 * worked out from.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"

#include <gtest/gtest.h>

namespace {

// Exposed targets may be written from the root, as "Master/Music/Overview", or below it, as "SFX".
// Music has no level, and Vintaro has a group but no parameter; tests below rely on both.
const char* kMixer = R"({
  "groups": {"name": "Master", "level": 0, "children": [
    {"name": "Music", "children": [{"name": "Overview", "level": -80}, {"name": "Vintaro", "level": -80}]},
    {"name": "SFX", "level": -80}]},
  "exposed": {"Master Volume": "Master", "Overview Music Volume": "Master/Music/Overview", "SFX Volume": "SFX"}
})";

std::shared_ptr<Audio::AudioMixer> Load(const std::string& aText, std::string& aError)
{
    return Audio::AudioMixer::FromBytes("Test", aText, aError);
}

TEST(AudioMixerTest, ExposedLevelsAreSetAndReadByName)
{
    std::string error;
    auto mixer = Load(kMixer, error);
    ASSERT_TRUE(mixer) << error;
    // Starts at a value the document does not hold, so a GetFloat that returned true without
    // writing would be noticed.
    float level = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("Overview Music Volume", level));
    EXPECT_FLOAT_EQ(level, -80.0f);
    EXPECT_TRUE(mixer->SetFloat("Overview Music Volume", -6.0f));
    ASSERT_TRUE(mixer->GetFloat("Overview Music Volume", level));
    EXPECT_FLOAT_EQ(level, -6.0f);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Music/Overview")->GetLevel(), -6.0f);
    EXPECT_FALSE(mixer->SetFloat("Vintaro Music Volume", 0.0f)); // the group exists, the parameter does not
    EXPECT_FALSE(mixer->GetFloat("Nothing", level));
}

TEST(AudioMixerTest, MatchingGroupsFollowTheTree)
{
    std::string error;
    auto mixer = Load(kMixer, error);
    ASSERT_TRUE(mixer) << error;
    // Keeps the order the mixer returns, so the comparisons also require a parent before its
    // children.
    auto paths = [&](const std::string& aSubPath) {
        std::vector<std::string> found;
        for (const auto& group : mixer->FindMatchingGroups(aSubPath)) {
            found.push_back(group->GetPath());
        }
        return found;
    };
    EXPECT_EQ(paths("SFX"), std::vector<std::string>{"Master/SFX"});
    EXPECT_EQ(paths("Music"),
              (std::vector<std::string>{"Master/Music", "Master/Music/Overview", "Master/Music/Vintaro"}));
    EXPECT_EQ(paths("Mus"), std::vector<std::string>{}); // whole names only
    // A group handle keeps its mixer alive.
    auto sfx = mixer->FindMatchingGroups("SFX").front();
    // Drops the test's own reference, leaving only the group to hold the mixer.
    mixer.reset();
    EXPECT_EQ(sfx->GetMixer().GetName(), "Test");
}

TEST(AudioMixerTest, GainsMultiplyDownTheTreeAndSilenceIsExact)
{
    std::string error;
    auto mixer = Load(kMixer, error);
    ASSERT_TRUE(mixer) << error;
    auto overview = mixer->FindGroup("Music/Overview");
    struct Case {
        float Master, Overview, Gain;
    };
    // A level in decibels gives a gain of 10^(level/20): -6 gives 0.501187, and -6 on both groups
    // adds up to -12, or 0.251189. Music, which has no level, has to count as 1. At -80 the
    // formula would give 0.0001, but that level and lower ones must give exactly 0.
    for (const Case& c : {Case{0, 0, 1.0f}, Case{0, -6, 0.501187f}, Case{-6, -6, 0.251189f}, Case{0, -80, 0.0f},
                          Case{-80, 0, 0.0f}, Case{0, -120, 0.0f}, Case{0, 6, 1.995262f}}) {
        mixer->SetFloat("Master Volume", c.Master);
        overview->SetLevel(c.Overview);
        SCOPED_TRACE(std::to_string(c.Master) + " / " + std::to_string(c.Overview));
        if (c.Gain == 0.0f) {
            // Compared without a tolerance, which would let a tiny remaining gain pass as silence.
            EXPECT_EQ(overview->GetGain(), 0.0f);
        } else {
            EXPECT_NEAR(overview->GetGain(), c.Gain, 1e-5);
        }
    }
    EXPECT_EQ(Audio::Decibels::ToGain(-80.0f), 0.0f);
    // The logarithm of 0 has no finite value, so the conversion has to stop at the -80 floor.
    EXPECT_EQ(Audio::Decibels::FromGain(0.0f), -80.0f);
}

TEST(AudioMixerTest, BadDocumentsAreRefusedWithAReason)
{
    struct Case {
        const char* Text;
        const char* Reason;
    };
    for (const Case& c : {
             Case{"[]", "groups"},
             Case{R"({"groups": {"name": "Music"}})", "Master"},
             Case{R"({"groups": {"name": "Master", "children": [{"level": 0}]}})", "without a name"},
             Case{R"({"groups": {"name": "Master", "children": [{"name": "A"}, {"name": "A"}]}})", "twice"},
             Case{R"({"groups": {"name": "Master", "level": "loud"}})", "not a number"},
             Case{R"({"groups": {"name": "Master"}, "exposed": {"X Volume": "Master/Nope"}})", "names no group"},
             Case{"{not json", ""},
         }) {
        std::string error;
        EXPECT_FALSE(Load(c.Text, error)) << c.Text;
        // Reason only has to occur somewhere in the message, so the wording around it can change.
        EXPECT_NE(error.find(c.Reason), std::string::npos) << c.Text << ": " << error;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
