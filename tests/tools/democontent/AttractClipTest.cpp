#include "DemoContentFixture.h"

#include "tools/democontent/AttractClip.h"
#include "tools/democontent/ModelContent.h"
#include "tools/democontent/SourceTree.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/video/VideoPlayer.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace DemoContentTest {
namespace {

// Mean difference per colour channel of two pictures of one size.
double MeanDifference(const std::vector<Render::Color32>& aA, const std::vector<Render::Color32>& aB)
{
    if (aA.empty() || aA.size() != aB.size())
        return 255.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < aA.size(); ++i)
        sum += std::abs(aA[i].r - aB[i].r) + std::abs(aA[i].g - aB[i].g) + std::abs(aA[i].b - aB[i].b);
    return sum / (3.0 * static_cast<double>(aA.size()));
}

class AttractClipTest : public Fixture {
protected:
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(_scratch, error);
        Fixture::TearDown();
    }

    std::filesystem::path _scratch =
        std::filesystem::path(::testing::TempDir()) / ("attract-clip-" + std::to_string(::getpid()));
};

// The clip in the generated resources plays what the generator drew: the
// picture at 1 s is the generator's picture of that moment, within what the
// lossy codec changes, and closer to it than to the pictures 1/12 s around.
TEST_F(AttractClipTest, TheClipShowsTheGeneratorsPictureAtOneSecond)
{
    // The range's first bike, modelled and written as the generator does.
    DemoContent::ModelContent model(catalogue, catalogue.GetMapping().front());
    model.Prepare();
    {
        DemoContent::SourceTree tree(_scratch);
        std::string error;
        ASSERT_TRUE(model.Write(tree, error)) << error;
    }
    const auto drawn = [&](int aFrame) { return DemoContent::AttractClip::Frame(model.DefaultModel(), aFrame); };

    auto* player = Engine::GameObject::Create("Video")->AddComponent<Video::VideoPlayer>();
    bool prepared = false;
    std::string error;
    player->PrepareCompleted.AddListener([&](Video::VideoPlayer&) { prepared = true; });
    player->ErrorReceived.AddListener([&](Video::VideoPlayer&, const std::string& aError) { error = aError; });
    player->SetClip(DemoContent::AttractClip::CLIP_RESOURCE);
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return prepared || !error.empty(); })) << "never prepared";
    ASSERT_TRUE(prepared) << error;
    ASSERT_EQ(player->GetWidth(), DemoContent::AttractClip::WIDTH);
    ASSERT_EQ(player->GetHeight(), DemoContent::AttractClip::HEIGHT);

    player->Play();
    // The frame that shows the picture due at 1 s moves the position past it.
    ASSERT_TRUE(StepUntil([&] { return player->GetTime() > 1.0 + 1e-6; }, 120));
    ASSERT_TRUE(player->GetTexture());
    const auto& shown = player->GetTexture()->GetPixels32();
    const std::vector<Render::Color32> played(shown.begin(), shown.end());

    const int second = DemoContent::AttractClip::FRAMES_PER_SECOND;
    const double atOne = MeanDifference(played, drawn(second));
    EXPECT_LT(atOne, 3.0);
    EXPECT_LT(atOne, MeanDifference(played, drawn(second - 2)));
    EXPECT_LT(atOne, MeanDifference(played, drawn(second + 2)));
}

} // namespace
} // namespace DemoContentTest
