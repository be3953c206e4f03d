/*
 * Checks two developer tools, first through the shader globals they set and then through their
 * on-screen panels. The ghosting tests change a tool's fields, step a frame and read the globals
 * back. The panel tests draw to a small screen, work out where ImGui places each control, click
 * there with scripted input and look at the resulting state. The positions depend on the ImGui
 * style and font, so these are read after the first frames have run.
 */
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Shader.h"
#include "src/startup/devtools/DevToolsGui.h"
#include "src/startup/devtools/TestGhosting.h"
#include "src/startup/devtools/TestQualitySettings.h"
#include "src/toolkit/effects/GhostingSettings.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"
#include "tests/support/ScriptedInputSource.h"

#include <imgui.h>

#include <climits>
#include <memory>

namespace {

using Render::Shader;

class TestGhostingTest : public EffectsTest::EngineFixture {};

TEST_F(TestGhostingTest, SwitchesTheShaderLevelEvenWithoutAnAsset)
{
    // 123 is a marker that the tool does not set itself, so reading it back tells whether the tool
    // has written the level since.
    Shader::SetGlobalMaximumLOD(123);
    auto* tool = Engine::GameObject::Create("Tools")->AddComponent<TestGhosting>();
    EXPECT_EQ(Shader::GetGlobalMaximumLOD(), INT_MAX) << "applied when created";
    tool->UseFallback = true;
    Step();
    EXPECT_EQ(Shader::GetGlobalMaximumLOD(), 400);
    Shader::SetGlobalMaximumLOD(123);
    Step();
    EXPECT_EQ(Shader::GetGlobalMaximumLOD(), 123) << "only a change of the toggle applies";
    tool->UseFallback = false;
    Step();
    EXPECT_EQ(Shader::GetGlobalMaximumLOD(), INT_MAX);
    // Without an asset the shader level still follows the toggle, but no ghosting value is
    // published.
    EXPECT_FALSE(Shader::GetGlobals().Has("_GhostingAmount"));
}

TEST_F(TestGhostingTest, AppliesTheAssetOnAnyChangeOfAssetAmountOrValues)
{
    auto* tool = Engine::GameObject::Create("Tools")->AddComponent<TestGhosting>();
    auto settings = std::make_shared<GhostingSettings>();
    tool->GhostingSettings = settings;
    tool->GhostingAmount = 1.0f;
    Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GhostingAmount"), 1.0f);
    EXPECT_EQ(Shader::GetGlobalColor("_GhostingAlbedoTint"), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // Applying the values also clears the asset's changed state; the edit below has to raise it
    // again to be picked up.
    EXPECT_FALSE(settings->HasChanged());

    // Values edited while running are re-applied.
    settings->AlbedoTint = Render::Color(0.2f, 0.4f, 0.6f, 1.0f);
    Step();
    EXPECT_EQ(Shader::GetGlobalColor("_GhostingAlbedoTint"), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));

    tool->GhostingAmount = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GhostingAmount"), 0.5f);
    EXPECT_NEAR(Render::RenderSettings::GetFogDensity(), 0.21f, 1e-5f);

    // Another asset takes over.
    auto other = std::make_shared<GhostingSettings>();
    // The shader amount is the tool's amount scaled by the asset's maximum: 0.5 × 0.5 = 0.25. The
    // tool's own amount is not touched, so the new asset alone causes the update.
    other->MaxShaderGhostingAmount = 0.5f;
    tool->GhostingSettings = other;
    Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GhostingAmount"), 0.25f);
}

// The panels on a headless screen, clicked through scripted mouse input.
class DeveloperPanelsTest : public EffectsTest::RenderFixture {
protected:
    static constexpr int kScreenWidth = 400;
    static constexpr int kScreenHeight = 300;

    void SetUp() override
    {
        EffectsTest::RenderFixture::SetUp();
        Engine::Screen::SetSize(kScreenWidth, kScreenHeight);
        Render::Renderer::Install();
        script = Testing::InstallScriptedInput();
    }

    void TearDown() override
    {
        Input::InputSystem::Uninstall();
        EffectsTest::RenderFixture::TearDown();
        // Counted after the base teardown, so a panel that stays registered beyond its test is
        // caught here.
        EXPECT_EQ(DevToolsGui::GetPanelCount(), 0);
    }

    // A click at a point given from the top-left, as the panels lay out.
    void Click(float aX, float aY)
    {
        // Input positions count from the bottom: a point 20 below the top of the 300 high screen
        // becomes y = 280.
        const glm::vec2 position(aX, static_cast<float>(kScreenHeight) - aY);
        // Press and release fall in separate frames, because ImGui takes a click from a button
        // seen down in one frame and up in a later one. The three steps play both and leave one
        // more for the effect.
        script->MouseMove(position).MouseButton(0, true, position).NextFrame();
        script->MouseButton(0, false, position).NextFrame();
        Step(3);
    }

    std::shared_ptr<Render::Texture2D> ReadScreen()
    {
        // With no render texture active, ReadPixels takes its pixels from the screen.
        Render::RenderTexture::SetActive(nullptr);
        auto image = Render::Texture2D::Create(kScreenWidth, kScreenHeight);
        image->ReadPixels(0, 0, kScreenWidth, kScreenHeight, 0, 0);
        return image;
    }

    static bool HasPixelsIn(const Render::Texture2D& aImage, int aLeft, int aTop, int aRight, int aBottom)
    {
        for (int y = aTop; y < aBottom; ++y) {
            for (int x = aLeft; x < aRight; ++x) {
                // The rectangle is given from the top and excludes its right and bottom edges,
                // while image rows count from the bottom: row 0 reads image row 299. A channel sum
                // up to 60 still counts as dark. The rectangle must lie within the screen.
                const Render::Color32 pixel = aImage.GetPixel32(x, kScreenHeight - 1 - y);
                if (pixel.r + pixel.g + pixel.b > 60) {
                    return true;
                }
            }
        }
        return false;
    }

    Input::ScriptedInput* script = nullptr;
};

TEST_F(DeveloperPanelsTest, QualityButtonsSwitchTheLevel)
{
    const auto names = Render::QualitySettings::GetNames();
    ASSERT_GE(names.size(), 3u);
    // Starts at the highest level, so that the click on the first button has to make a real change
    // to reach 0.
    Render::QualitySettings::SetQualityLevel(static_cast<int>(names.size()) - 1);
    Engine::GameObject::Create("Tools")->AddComponent<TestQualitySettings>();
    Step(2);

    // Area (w/4 − 10, 10) of (w/4 − 20) × (h/2 − 20), twice scaled; one full-width
    // button per level, top down.
    const ImGuiStyle& style = ImGui::GetStyle();
    // For a width of 400 this is (100 − 10) × 2 = 180. The area's offset is scaled, while the
    // style's paddings are added unscaled.
    const float left = (kScreenWidth / 4.0f - 10.0f) * 2.0f;
    const float top = 20.0f + style.WindowPadding.y;
    // A button is as high as its scaled text plus the frame padding above and below; the next row
    // follows after the item spacing.
    const float rowHeight = ImGui::GetIO().Fonts->Fonts[0]->FontSize * 2.0f + 2.0f * style.FramePadding.y;
    const float pitch = rowHeight + style.ItemSpacing.y;

    auto image = ReadScreen();
    EXPECT_TRUE(HasPixelsIn(*image, static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + 100),
                            static_cast<int>(top + rowHeight)))
        << "the buttons are drawn";
    // Stops 10 pixels short of the area, which leaves its border out of the check.
    EXPECT_FALSE(HasPixelsIn(*image, 0, 0, static_cast<int>(left) - 10, kScreenHeight)) << "nothing left of the area";

    Click(left + 60.0f, top + rowHeight / 2.0f);
    EXPECT_EQ(Render::QualitySettings::GetQualityLevel(), 0);
    Click(left + 60.0f, top + pitch + rowHeight / 2.0f);
    EXPECT_EQ(Render::QualitySettings::GetQualityLevel(), 1);
    // The third row exists because at least three levels were asserted at the start.
    Click(left + 60.0f, top + 2.0f * pitch + rowHeight / 2.0f);
    EXPECT_EQ(Render::QualitySettings::GetQualityLevel(), 2);
}

TEST_F(DeveloperPanelsTest, GhostingSliderAndToggleDriveTheTool)
{
    auto* tool = Engine::GameObject::Create("Tools")->AddComponent<TestGhosting>();
    tool->GhostingSettings = std::make_shared<GhostingSettings>();
    Step(2);

    // Area (10, 10) of (w/1.5 − 20) × (h/1.5 − 20) at 1.5 times the scale:
    // right-aligned rows, the slider 200 wide, then the toggle.
    const ImGuiStyle& style = ImGui::GetStyle();
    // The width is 400 / 1.5 − 20, about 246.7, and scaled back about 370, so the area ends at
    // 385; the window padding then gives the right edge of the rows.
    const float right = 15.0f + (kScreenWidth / 1.5f - 20.0f) * 1.5f - style.WindowPadding.x;
    const float top = 15.0f + style.WindowPadding.y;
    const float rowHeight = ImGui::GetIO().Fonts->Fonts[0]->FontSize * 1.5f + 2.0f * style.FramePadding.y;
    const float sliderLeft = right - 300.0f;

    // The slider's grab has a width of its own, so a click at three quarters of the bar gives
    // roughly 0.75, hence the wide tolerance.
    Click(sliderLeft + 0.75f * 300.0f, top + rowHeight / 2.0f);
    EXPECT_NEAR(tool->GhostingAmount, 0.75f, 0.06f);
    const float shaderAmount = tool->GhostingSettings->GetShaderAmount(tool->GhostingAmount);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GhostingAmount"), shaderAmount);

    EXPECT_FALSE(tool->UseFallback);
    // One row and one spacing below the slider's middle, 20 pixels in from the right edge, where
    // the right-aligned toggle lies.
    Click(right - 20.0f, top + rowHeight + style.ItemSpacing.y + rowHeight / 2.0f);
    EXPECT_TRUE(tool->UseFallback);
    EXPECT_EQ(Shader::GetGlobalMaximumLOD(), 400);
}

TEST_F(DeveloperPanelsTest, NoPanelsNoGui)
{
    EXPECT_EQ(DevToolsGui::GetPanelCount(), 0);
    Engine::GameObject* tools = Engine::GameObject::Create("Tools");
    tools->AddComponent<TestQualitySettings>();
    tools->AddComponent<TestGhosting>();
    EXPECT_EQ(DevToolsGui::GetPanelCount(), 2);
    Step(2);
    const int frames = DevToolsGui::GetFrameCount();
    EXPECT_GE(frames, 2);
    // Deactivating the object takes both panels off the count at once, before a frame is stepped.
    // The frames that follow must leave nothing of the earlier drawing on the screen.
    tools->SetActive(false);
    EXPECT_EQ(DevToolsGui::GetPanelCount(), 0);
    Step(2);
    auto image = ReadScreen();
    EXPECT_FALSE(HasPixelsIn(*image, 0, 0, kScreenWidth, kScreenHeight));
}

} // namespace
