/*
 * Draws a column of buttons, one per name that the quality settings report, and passes the clicked
 * index on as the new level. OnEnable adds the panel to the developer GUI, and OnDisable or the
 * destructor takes it out. A _panel of 0 means that none is added, which keeps repeated calls from
 * adding or removing twice.
 */
#include "src/startup/devtools/TestQualitySettings.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/QualitySettings.h"
#include "src/startup/devtools/DevToolsGui.h"

#include <imgui.h>

#include <algorithm>
#include <string>

TestQualitySettings::~TestQualitySettings()
{
    if (_panel) {
        DevToolsGui::RemovePanel(_panel);
    }
}

void TestQualitySettings::OnEnable()
{
    if (!_panel) {
        _panel = DevToolsGui::AddPanel([this] { DrawPanel(); });
    }
}

void TestQualitySettings::OnDisable()
{
    if (_panel) {
        DevToolsGui::RemovePanel(_panel);
        _panel = 0;
    }
}

void TestQualitySettings::DrawPanel()
{
    constexpr float kScale = 2.0f;
    const glm::ivec2 screen = Render::GraphicsDevice::GetScreenSize();
    const float width = static_cast<float>(screen.x);
    const float height = static_cast<float>(screen.y);
    // At 1920 x 1080 the window starts at 940, 20 and measures 920 x 1040 pixels.
    ImGui::SetNextWindowPos(ImVec2((width / 4.0f - 10.0f) * kScale, 10.0f * kScale));
    ImGui::SetNextWindowSize(
        ImVec2(std::max(1.0f, width / 4.0f - 20.0f) * kScale, std::max(1.0f, height / 2.0f - 20.0f) * kScale));
    // The instance id gives each component its own ImGui window; the part after ## is not shown.
    const std::string name = "##TestQualitySettings" + std::to_string(GetInstanceID());
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (ImGui::Begin(name.c_str(), nullptr, kFlags)) {
        ImGui::SetWindowFontScale(kScale);
        const auto names = Render::QualitySettings::GetNames();
        for (std::size_t level = 0; level < names.size(); ++level) {
            // The index as id keeps two levels with equal names apart.
            ImGui::PushID(static_cast<int>(level));
            if (ImGui::Button(names[level].c_str(), ImVec2(-1.0f, 0.0f))) {
                Render::QualitySettings::SetQualityLevel(static_cast<int>(level), true);
            }
            ImGui::PopID();
        }
    }
    ImGui::End();
}
