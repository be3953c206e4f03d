/*
 * Writes a short clip whose colours tell its pictures apart, plays it in stepped frames, and
 * compares the texture shown with the colour due at that moment. The fixture writes a new clip and
 * makes a new player for each test, and its listeners count prepared and error events. Tests step
 * until a counter or the player's state changes, then read pixels through Shown. The counters run
 * on until a test zeroes them, which matters where one player goes through several clips.
 */
#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoWriter.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Engine::Testing::StepUntil;
namespace fs = std::filesystem;

constexpr int kWidth = 160;
constexpr int kHeight = 90;
constexpr int kRate = 24;
constexpr int kFrames = 48; // 2 s

// Picture n: the top half red growing with n, the bottom half blue.
Render::Color32 TopOf(int aFrame)
{
    // Picture 24 has red 40 + 96 = 136 and the last one, 47, has 228. The formula fits a byte only
    // up to picture 53 (252), so a longer clip needs a smaller step.
    return Render::Color32(static_cast<std::uint8_t>(40 + aFrame * 4), 30, 30, 255);
}
const Render::Color32 kBottom(20, 40, 200, 255);

std::vector<Render::Color32> Picture(int aFrame)
{
    std::vector<Render::Color32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    // With 90 rows, rows 45 to 89 are red and rows 0 to 44 blue, so a picture shown upside down
    // swaps the two colours.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            // Rows bottom-up: the upper rows are the top of the picture.
            pixels[static_cast<std::size_t>(y) * kWidth + x] = y >= kHeight / 2 ? TopOf(aFrame) : kBottom;
    return pixels;
}

bool Near(const Render::Color32& aA, const Render::Color32& aB, int aTolerance)
{
    // Alpha is left out, so visibility has to be checked separately. The tolerance leaves room for
    // lossy compression.
    return std::abs(aA.r - aB.r) <= aTolerance && std::abs(aA.g - aB.g) <= aTolerance &&
           std::abs(aA.b - aB.b) <= aTolerance;
}

// A clip written here with the VP8 writer, played headless at 1/60 s frames.
class VideoPlayerTest : public Engine::Testing::PlayerTest {
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time out of each other's folder.
        _folder = fs::temp_directory_path() / ("bikeloft-video-" + std::to_string(::getpid()));
        fs::create_directories(_folder);
        _clip = _folder / "clip.webm";
        Video::VideoWriter writer;
        // A fatal failure here leaves SetUp early and GoogleTest skips the test body, so no test
        // runs with a null _player. TearDown still removes the folder.
        ASSERT_TRUE(writer.Open(_clip, kWidth, kHeight, kRate)) << writer.GetError();
        for (int frame = 0; frame < kFrames; ++frame)
            ASSERT_TRUE(writer.AddFrame(Picture(frame))) << writer.GetError();
        ASSERT_TRUE(writer.Finish()) << writer.GetError();
        _player = Engine::GameObject::Create("Video")->AddComponent<Video::VideoPlayer>();
        _player->PrepareCompleted.AddListener([this](Video::VideoPlayer&) { ++_prepared; });
        _player->ErrorReceived.AddListener([this](Video::VideoPlayer&, const std::string& aError) {
            ++_errors;
            _error = aError;
        });
    }

    void TearDown() override
    {
        PlayerTest::TearDown();
        std::error_code error;
        // The error_code overload does not throw, so a failed removal cannot fail the test.
        fs::remove_all(_folder, error);
    }

    bool Prepare()
    {
        _player->Prepare();
        // An error ends the wait early instead of letting it time out, and then the count of
        // prepared events decides the result. The counter is not reset here, so a second call on
        // the same fixture needs _prepared set back to 0 first.
        return StepUntil([this] { return _prepared > 0 || _errors > 0; }) && _prepared == 1;
    }

    // The picture's top and bottom colours.
    std::pair<Render::Color32, Render::Color32> Shown() const
    {
        auto texture = _player->GetTexture();
        if (!texture)
            return {};
        // Samples the middle column at rows 82 and 8, well away from the colour border at row 45,
        // where compression may blend the two halves.
        return {texture->GetPixel32(kWidth / 2, kHeight - 8), texture->GetPixel32(kWidth / 2, 8)};
    }

    fs::path _folder;
    fs::path _clip;
    Video::VideoPlayer* _player = nullptr;
    int _prepared = 0;
    int _errors = 0;
    std::string _error;
};

TEST_F(VideoPlayerTest, PreparesThenShowsThePictureDueAtGameTime)
{
    _player->SetClipFile(_clip);
    ASSERT_TRUE(Prepare()) << _error;
    EXPECT_EQ(_player->GetWidth(), kWidth);
    EXPECT_EQ(_player->GetHeight(), kHeight);
    // 48 pictures at 24 a second make 2.0 s.
    EXPECT_NEAR(_player->GetLength(), 2.0, 0.1);
    ASSERT_TRUE(_player->GetTexture());
    EXPECT_EQ(_player->GetTexture()->GetWidth(), kWidth);
    // Prepared, not yet playing: transparent.
    EXPECT_EQ(_player->GetTexture()->GetPixel32(1, 1).a, 0);

    _player->Play();
    // One second at 24 pictures a second is due picture 24. The tolerance of 20 at 4 levels a
    // picture accepts pictures 19 to 29.
    StepSeconds(1.0);
    const auto [top, bottom] = Shown();
    // Picture 24 (1 s), the right way up.
    EXPECT_TRUE(Near(top, TopOf(24), 20)) << int(top.r) << "," << int(top.g) << "," << int(top.b);
    EXPECT_TRUE(Near(bottom, kBottom, 20)) << int(bottom.r) << "," << int(bottom.g) << "," << int(bottom.b);
    // Still one: Play on a prepared player must not raise the event again.
    EXPECT_EQ(_prepared, 1);
    EXPECT_EQ(_errors, 0);
}

TEST_F(VideoPlayerTest, LoopsOrKeepsTheLastPicture)
{
    for (const bool looping : {true, false}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        _player->SetClipFile(_clip);
        _player->SetLooping(looping);
        _prepared = 0;
        _player->Play();
        // Play was called without Prepare, so preparation comes first. Waiting for IsPlaying keeps
        // that time out of the 2.5 s measured next.
        ASSERT_TRUE(StepUntil([this] { return _player->IsPlaying() || _errors > 0; })) << _error;
        // This runs half a second past the end of the clip. Looping gives picture 0.5 * 24 = 12
        // with red 88, while a single pass stays on picture 47 with red 228, too far apart for the
        // tolerance to confuse.
        StepSeconds(2.5);
        const Render::Color32 top = Shown().first;
        if (looping) {
            EXPECT_TRUE(_player->IsPlaying());
            // Half a second into the second pass.
            EXPECT_TRUE(Near(top, TopOf(12), 20)) << int(top.r);
        } else {
            EXPECT_FALSE(_player->IsPlaying());
            EXPECT_TRUE(Near(top, TopOf(kFrames - 1), 20)) << int(top.r);
        }
        _player->Stop();
    }
}

TEST_F(VideoPlayerTest, StopDropsThePictureEvenWhilePreparing)
{
    _player->SetClipFile(_clip);
    _player->Play();
    // Stopped before the first frame ran: nothing starts later.
    _player->Stop();
    // Half a second of frames gives a preparation that outlived Stop the chance to show itself.
    StepFrames(30);
    EXPECT_FALSE(_player->IsPrepared());
    EXPECT_FALSE(_player->IsPlaying());
    EXPECT_FALSE(_player->GetTexture());
    EXPECT_EQ(_prepared, 0);

    // The same player must start again after Stop, with no new SetClipFile call.
    _player->Play();
    ASSERT_TRUE(StepUntil([this] { return _player->IsPlaying(); }));
    StepFrames(10);
    ASSERT_TRUE(_player->GetTexture());
    _player->Stop();
    EXPECT_FALSE(_player->GetTexture());
    EXPECT_FALSE(_player->IsPrepared());
}

TEST_F(VideoPlayerTest, ClipsThatCannotBePlayedReportAnError)
{
    // The first half of the clip: its header still gives 2 s.
    {
        // The streams close before the cases run, so the player finds complete files on disk.
        std::ifstream in(_clip, std::ios::binary);
        std::string head(fs::file_size(_clip) / 2, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(_folder / "truncated.webm", std::ios::binary) << head;
        std::ofstream(_folder / "text.webm") << "not a clip at all";
    }
    struct Case {
        const char* Name;
        std::function<void(Video::VideoPlayer&)> Set;
    };
    // The file address names the intact clip that other tests play, so its error has to come from
    // the form of the address and not from the content.
    const std::vector<Case> cases = {
        {"truncated", [this](Video::VideoPlayer& aPlayer) { aPlayer.SetClipFile(_folder / "truncated.webm"); }},
        {"not a clip", [this](Video::VideoPlayer& aPlayer) { aPlayer.SetClipFile(_folder / "text.webm"); }},
        {"missing", [this](Video::VideoPlayer& aPlayer) { aPlayer.SetClipFile(_folder / "missing.webm"); }},
        {"http address", [](Video::VideoPlayer& aPlayer) { aPlayer.SetClip("http://127.0.0.1:9/clip.webm"); }},
        {"file address", [this](Video::VideoPlayer& aPlayer) { aPlayer.SetClipFile("file://" + _clip.string()); }},
        {"outside the resources", [](Video::VideoPlayer& aPlayer) { aPlayer.SetClip("../../etc/passwd"); }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Name);
        // All cases share one player, so counts left from the case before would end the wait at
        // once.
        _errors = 0;
        _prepared = 0;
        entry.Set(*_player);
        _player->Play();
        // A clip cut short plays what it holds, then reports.
        ASSERT_TRUE(StepUntil([this] { return _errors > 0; }));
        // A few more frames would bring out a second report of the same failure, which the exact
        // count below rejects.
        StepFrames(5);
        EXPECT_EQ(_errors, 1) << _error;
        EXPECT_FALSE(_player->IsPrepared());
        EXPECT_FALSE(_player->IsPlaying());
        EXPECT_FALSE(_player->GetTexture());
    }
}

TEST_F(VideoPlayerTest, TheGeneratedAttractClipTurnsItsBike)
{
    _player->SetClip("Videos/InStoreAttract.webm");
    _player->SetLooping(true);
    ASSERT_TRUE(Prepare()) << _error;
    EXPECT_EQ(_player->GetWidth(), 640);
    EXPECT_EQ(_player->GetHeight(), 360);
    EXPECT_NEAR(_player->GetLength(), 6.0, 0.1);
    _player->Play();
    // Copies the pixels into a vector of its own, so the first sample stays as it was while
    // playback goes on.
    auto picture = [this] {
        const auto& pixels = _player->GetTexture()->GetPixels32();
        return std::vector<Render::Color32>(pixels.begin(), pixels.end());
    };
    StepSeconds(1.0);
    const auto first = picture();
    StepSeconds(1.0);
    const auto second = picture();
    long lit = 0;
    long changed = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Each comparison adds 0 or 1. A pixel is lit when its channels sum to more than 60, and
        // differences of up to 12 a channel do not count as change.
        lit += first[i].r + first[i].g + first[i].b > 60;
        changed += !Near(first[i], second[i], 12);
    }
    // A 640 by 360 picture has 230400 pixels, so more than 115200 must be lit and more than 4608
    // must have changed within the second.
    EXPECT_GT(lit, static_cast<long>(first.size() / 2));
    EXPECT_GT(changed, static_cast<long>(first.size() / 50));
}

} // namespace
