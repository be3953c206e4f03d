// How far frames run ahead of the driver, and which frames are drawn.

#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/DrawOnDemand.h"

namespace RenderTest {
namespace {

class FramePacingTest : public RenderFixture {};

// The bound is checked after each step and not only at the end, so a count that passes it and
// drains again still fails. The final read shows that the picture is still there after the bare
// presents: a red cube in the centre, over a green background.
TEST_F(FramePacingTest, FramesInFlightStayBoundedHoweverManyArePresented)
{
    MakeCamera(Render::Color(0, 1, 0, 1));
    MakeObject("Cube", Render::Mesh::CreateCube(), UnlitColor(Render::Color(1, 0, 0, 1)));
    Render::Renderer::Install();
    for (int frame = 0; frame < 12; ++frame) {
        Engine::Player::Step();
        ASSERT_GE(Render::GraphicsDevice::GetFramesInFlight(), 1);
        ASSERT_LE(Render::GraphicsDevice::GetFramesInFlight(), Render::GraphicsDevice::kMaxFramesInFlight)
            << "after frame " << frame;
    }
    // Presenting outside the player (a server's own frames) is bounded too.
    for (int frame = 0; frame < 5; ++frame)
        Render::GraphicsDevice::Present();
    EXPECT_LE(Render::GraphicsDevice::GetFramesInFlight(), Render::GraphicsDevice::kMaxFramesInFlight);
    auto image = ReadTarget(kWidth, kHeight);
    ASSERT_TRUE(image);
    EXPECT_TRUE(ColorNear(image->GetPixel32(kWidth / 2, kHeight / 2), Render::Color32(255, 0, 0, 255), 1));
}

// Headless drawing on demand: frames nobody reads are skipped, and whatever
// reads the screen sees the picture a drawn frame would have shown.
class DrawOnDemandTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        // Blue behind a red cube, so the centre pixel tells a drawn cube from a bare background.
        MakeCamera(Render::Color(0, 0, 1, 1));
        cube = MakeObject("Cube", Render::Mesh::CreateCube(), UnlitColor(Render::Color(1, 0, 0, 1)));
        Render::Renderer::Install();
    }

    // A failed read gives transparent black, which none of the colours expected here come near.
    Render::Color32 Centre()
    {
        auto image = ReadTarget(kWidth, kHeight);
        return image ? image->GetPixel32(kWidth / 2, kHeight / 2) : Render::Color32(0, 0, 0, 0);
    }

    // The callback writes to a local by reference, so the request has to be answered within the
    // one Step that follows; the result is null if no image came by then. That step also advances
    // the player, so callers must count it as a frame.
    std::shared_ptr<Render::Texture2D> Capture()
    {
        std::shared_ptr<Render::Texture2D> image;
        Render::Renderer::CaptureNextFrame([&](std::shared_ptr<Render::Texture2D> aImage) { image = aImage; });
        Engine::Player::Step();
        return image;
    }

    Render::MeshRenderer* cube = nullptr;
};

TEST_F(DrawOnDemandTest, SkipsFramesNobodyReadsAndDrawsTheOneThatIsRead)
{
    Render::DrawOnDemand::SetEnabled(true);
    // The counts below are relative to this value, so frames drawn earlier do not matter.
    const int drawn = Render::Renderer::GetFrameCount();
    for (int frame = 0; frame < 5; ++frame)
        Engine::Player::Step();
    EXPECT_EQ(Render::Renderer::GetFrameCount(), drawn) << "frames nobody read were drawn";
    EXPECT_EQ(Render::DrawOnDemand::GetSkippedFrameCount(), 5);
    EXPECT_TRUE(Render::DrawOnDemand::IsScreenStale());

    // The scene changed after the last frame was skipped; the read shows it.
    cube->SetSharedMaterial(UnlitColor(Render::Color(0, 1, 0, 1)));
    // This step is skipped like the five before it; the new green is only drawn when Centre reads
    // the screen.
    Engine::Player::Step();
    EXPECT_TRUE(ColorNear(Centre(), Render::Color32(0, 255, 0, 255), 1));
    EXPECT_EQ(Render::Renderer::GetFrameCount(), drawn + 1) << "a read draws the skipped frame once";
    EXPECT_FALSE(Render::DrawOnDemand::IsScreenStale());
    // Called for its effect on the frame count only; the colour is dropped.
    Centre();
    EXPECT_EQ(Render::Renderer::GetFrameCount(), drawn + 1) << "a second read of the same frame draws nothing";

    // A capture asks for its frame to be drawn.
    auto image = Capture();
    ASSERT_TRUE(image);
    EXPECT_TRUE(ColorNear(image->GetPixel32(kWidth / 2, kHeight / 2), Render::Color32(0, 255, 0, 255), 1));
    EXPECT_EQ(Render::Renderer::GetFrameCount(), drawn + 2);
    EXPECT_FALSE(Render::Renderer::IsCapturePending());
}

TEST_F(DrawOnDemandTest, TheFrameReadIsTheFrameEveryFrameDrawingShows)
{
    // The reference picture has to be taken before drawing on demand is switched on. It is then
    // compared pixel by pixel with a capture and with a plain read of a skipped frame, which works
    // because nothing in the scene changes in between.
    auto always = Capture();
    Render::DrawOnDemand::SetEnabled(true);
    for (int frame = 0; frame < 3; ++frame)
        Engine::Player::Step();
    auto onDemand = Capture();
    ASSERT_TRUE(always && onDemand);
    EXPECT_EQ(always->GetPixels32(), onDemand->GetPixels32());
    Engine::Player::Step();
    auto read = ReadTarget(kWidth, kHeight);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetPixels32(), always->GetPixels32());
}

TEST_F(DrawOnDemandTest, ResetTurnsItOff)
{
    Render::DrawOnDemand::SetEnabled(true);
    Engine::Player::Step();
    Render::Renderer::Reset();
    EXPECT_FALSE(Render::DrawOnDemand::IsEnabled());
    EXPECT_FALSE(Render::DrawOnDemand::IsScreenStale());
    EXPECT_EQ(Render::DrawOnDemand::GetSkippedFrameCount(), 0);
    Render::Renderer::Install();
    // Taken after Reset and Install, so the check does not depend on what they do to the count.
    // One step drawing one frame shows that frames are no longer skipped.
    const int drawn = Render::Renderer::GetFrameCount();
    Engine::Player::Step();
    EXPECT_EQ(Render::Renderer::GetFrameCount(), drawn + 1);
}

} // namespace
} // namespace RenderTest
