// How far frames run ahead of the driver.

#include "RenderFixture.h"
#include "SceneBuilder.h"

namespace RenderTest {
namespace {

class FramePacingTest : public RenderFixture {};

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

} // namespace
} // namespace RenderTest
