#pragma once

#include "SharedFixture.h"

#include "platform/render/GlCheck.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace SharedTest {

// SharedFixture on a headless graphics device with the renderer installed,
// for tests that draw views off-screen; a GL error left at the end fails the test.
class DrawnSharedFixture : public SharedFixture {
protected:
    void SetUp() override
    {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        ASSERT_TRUE(Render::GraphicsDevice::InitHeadless());
        SharedFixture::SetUp();
        Render::Renderer::Reset();
        Render::Renderer::Install();
        UI::UISystem::Install();
    }

    void TearDown() override
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_TRUE(Render::GlCheck((test + " end").c_str()));
        UI::UIRenderer::ReleaseResources();
        Render::Renderer::Reset();
        SharedFixture::TearDown();
    }
};

} // namespace SharedTest
