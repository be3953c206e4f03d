/*
 * Pushes the ghosting amount, the settings asset and the shader fallback to the renderer when they
 * change. Apply compares each public value with the private copy kept from the last time and acts
 * on a difference. Awake forces a first pass and Update repeats the comparison each frame. The
 * ImGui panel, present between OnEnable and OnDisable, writes straight into the public fields, so
 * a moved slider is picked up by the next Update.
 */
#include "src/startup/devtools/TestGhosting.h"
#include "platform/engine/PropertyTable.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Shader.h"
#include "src/startup/devtools/DevToolsGui.h"
#include "src/toolkit/effects/GhostingSettings.h"

#include <imgui.h>

#include <algorithm>
#include <climits>
#include <string>

TestGhosting::~TestGhosting()
{
    // The panel's callback holds a plain this pointer, so it must be gone before the object is.
    if (_panel) {
        DevToolsGui::RemovePanel(_panel);
    }
}

void TestGhosting::Awake()
{
    Apply(true);
}

void TestGhosting::Update()
{
    Apply(false);
}

void TestGhosting::Apply(bool aForce)
{
    // Reacts to another asset as well as to edits inside the same one. A null asset is remembered
    // too, but then nothing is applied.
    if (aForce || GhostingSettings != _GhostingSettings || (_GhostingSettings && _GhostingSettings->HasChanged())) {
        _GhostingSettings = GhostingSettings;
        if (_GhostingSettings) {
            _GhostingSettings->RememberCurrentSettings();
            _GhostingSettings->ApplyGlobal(GhostingAmount, false);
        }
    }
    if (aForce || GhostingAmount != _GhostingAmount) {
        _GhostingAmount = GhostingAmount;
        if (_GhostingSettings) {
            _GhostingSettings->RememberCurrentSettings();
            _GhostingSettings->ApplyGlobal(_GhostingAmount, false);
        }
    }
    if (aForce || UseFallback != _UseFallback) {
        _UseFallback = UseFallback;
        // INT_MAX lifts the cap, so every shader level of detail may be used again.
        Render::Shader::SetGlobalMaximumLOD(_UseFallback ? MOBILE_SHADER_LOD : INT_MAX);
    }
}

void TestGhosting::OnEnable()
{
    if (!_panel) {
        _panel = DevToolsGui::AddPanel([this] { DrawPanel(); });
    }
}

void TestGhosting::OnDisable()
{
    if (_panel) {
        DevToolsGui::RemovePanel(_panel);
        _panel = 0;
    }
}

void TestGhosting::DrawPanel()
{
    constexpr float kScale = 1.5f;
    const glm::ivec2 screen = Render::GraphicsDevice::GetScreenSize();
    // The area is laid out in a space scaled by kScale, as the panel's
    // controls are drawn larger than normal.
    const float areaWidth = static_cast<float>(screen.x) / kScale - 20.0f;
    const float areaHeight = static_cast<float>(screen.y) / kScale - 20.0f;
    // On a 1920 x 1080 screen the area is 1260 x 700 units, so the window starts at 15, 15 and
    // measures 1890 x 1050 pixels, leaving a margin of 15 on each side.
    ImGui::SetNextWindowPos(ImVec2(10.0f * kScale, 10.0f * kScale));
    ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, areaWidth) * kScale, std::max(1.0f, areaHeight) * kScale));
    const std::string name = "##TestGhosting" + std::to_string(GetInstanceID());
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (ImGui::Begin(name.c_str(), nullptr, kFlags)) {
        ImGui::SetWindowFontScale(kScale);
        const float right = ImGui::GetWindowContentRegionMax().x;
        const float sliderWidth = 200.0f * kScale;
        // Aligns the slider right, but never left of the cursor when the window is narrower than
        // the slider.
        ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), right - sliderWidth));
        ImGui::SetNextItemWidth(sliderWidth);
        ImGui::SliderFloat("##GhostingAmount", &GhostingAmount, 0.0f, 1.0f);
        const char* label = "Mobile shaders ";
        const float toggleWidth =
            ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize(label).x;
        ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), right - toggleWidth));
        ImGui::Checkbox(label, &UseFallback);
    }
    // ImGui needs End after each Begin, even when Begin returned false.
    ImGui::End();
}

void TestGhosting::DescribeProperties(Engine::PropertyTable<TestGhosting> aTable)
{
    aTable.Field("GhostingAmount", &TestGhosting::GhostingAmount)
        .Asset("GhostingSettings", &TestGhosting::GhostingSettings)
        .Field("UseFallback", &TestGhosting::UseFallback);
}
