#pragma once

#include "SharedFixture.h"

#include "platform/render/GlCheck.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UiDriver.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/UiDrawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace SharedTest {

// SharedFixture on a headless graphics device with the renderer installed,
// for tests that draw views off-screen; a GL error left at the end fails the test.
class DrawnSharedFixture : public SharedFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::StartHeadlessDevice());
        SharedFixture::SetUp();
        Testing::InstallUiDrawing();
    }

    void TearDown() override
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_TRUE(Render::GlCheck((test + " end").c_str()));
        Testing::ReleaseUiDrawing();
        SharedFixture::TearDown();
    }

    // The screen as drawn now, also written as aName (a PNG) to the build
    // folder, or the temporary one without it, to be looked at; null, with a
    // failure, when there is no picture or it does not encode.
    static std::shared_ptr<Render::Texture2D> SaveScreenshot(const std::string& aName)
    {
        std::shared_ptr<Render::Texture2D> shot = UI::UiDriver::Screenshot();
        if (!shot) {
            ADD_FAILURE() << "no screenshot for " << aName;
            return nullptr;
        }
        const char* folder = std::getenv("BIKELOFT_BINARY_DIR");
        const std::filesystem::path file =
            std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) / aName;
        const std::vector<std::uint8_t> png = shot->EncodeToPNG();
        if (png.empty()) {
            ADD_FAILURE() << aName << " does not encode as PNG";
            return nullptr;
        }
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        return shot;
    }
};

} // namespace SharedTest
