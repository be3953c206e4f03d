/*
 * Keeps one Dear ImGui context while panels exist and draws it through the engine's sprite batch.
 * The first AddPanel creates the context and adds DrawFrame as a renderer overlay; DrawFrame then
 * feeds in screen size, time and input, calls the panels and passes the draw lists to
 * RenderDrawData. Removing the last panel takes down the overlay, context and graphics objects, so
 * a later AddPanel starts afresh. The functions share one GuiState. ImGui counts y from the top
 * and the engine from the bottom, so positions, clip rectangles and v are flipped on the way.
 */
#include "src/startup/devtools/DevToolsGui.h"

#include "platform/engine/Time.h"
#include "platform/input/InputState.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/Texture2D.h"

#include <imgui.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct GuiState {
    ImGuiContext* context = nullptr;
    std::shared_ptr<Render::Texture2D> fontTexture;
    std::unique_ptr<Render::SpriteBatch> batch;
    std::vector<std::pair<int, DevToolsGui::Panel>> panels;
    // Not reset with the context, so an old id cannot name a newer panel; the first id is 1.
    int nextId = 0;
    int overlayId = -1;
    int frames = 0;
};

GuiState& State()
{
    static GuiState state;
    return state;
}

// The font atlas as a texture; its rows are turned bottom-up like every
// texture's, so the draw flips v.
bool CreateFontTexture(GuiState& aState)
{
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    aState.fontTexture = Render::Texture2D::Create(width, height, Render::TextureFormat::RGBA32);
    if (!aState.fontTexture) {
        return false;
    }
    std::vector<Render::Color32> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Row 0 of the texture takes the atlas's last row: with a height of 64, y = 0 reads row
        // 63.
        const unsigned char* source = pixels + static_cast<std::size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = source + static_cast<std::size_t>(x) * 4;
            rows[static_cast<std::size_t>(y) * width + x] = Render::Color32(p[0], p[1], p[2], p[3]);
        }
    }
    aState.fontTexture->SetPixels32(rows);
    aState.fontTexture->SetWrapMode(Render::TextureWrapMode::Clamp);
    // ImGui puts this id into its draw commands, where RenderDrawData compares it with the font
    // texture.
    io.Fonts->SetTexID(static_cast<ImTextureID>(aState.fontTexture.get()));
    return true;
}

void FeedInput(ImGuiIO& aIo, float aScreenHeight)
{
    glm::vec2 position = Input::InputState::GetMousePosition();
    bool down = Input::InputState::GetMouseButton(0);
    // The mouse goes first. Only while its button is up is the first touch that does not come from
    // the mouse used, so a mouse press is not read twice.
    if (!down) {
        for (const Input::Touch& touch : Input::InputState::GetTouches()) {
            if (!touch.fromMouse) {
                position = touch.position;
                down = touch.IsDown();
                break;
            }
        }
    }
    // On a screen 1080 high, an input y of 1000 becomes 80 from the top.
    aIo.MousePos = ImVec2(position.x, aScreenHeight - position.y);
    aIo.MouseDown[0] = down;
    aIo.MouseDown[1] = Input::InputState::GetMouseButton(1);
    aIo.MouseWheel = Input::InputState::GetMouseScrollDelta();
}

void RenderDrawData(GuiState& aState, const ImDrawData& aData, float aScreenHeight)
{
    if (!aState.batch) {
        aState.batch = std::make_unique<Render::SpriteBatch>();
    }
    Render::SpriteBatch& batch = *aState.batch;
    if (!batch.Begin()) {
        return;
    }
    std::vector<Render::SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int list = 0; list < aData.CmdListsCount; ++list) {
        const ImDrawList& drawList = *aData.CmdLists[list];
        vertices.resize(static_cast<std::size_t>(drawList.VtxBuffer.Size));
        for (int i = 0; i < drawList.VtxBuffer.Size; ++i) {
            const ImDrawVert& vertex = drawList.VtxBuffer[i];
            Render::SpriteVertex& out = vertices[static_cast<std::size_t>(i)];
            out.position = glm::vec3(vertex.pos.x, aScreenHeight - vertex.pos.y, 0.0f);
            out.uv = glm::vec2(vertex.uv.x, 1.0f - vertex.uv.y);
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            out.color = Render::Color(color.x, color.y, color.z, color.w);
        }
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            // Callback commands carry no triangles to draw and are skipped, not called.
            if (command.UserCallback || command.ElemCount == 0) {
                continue;
            }
            const ImVec4& clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            // Flipping swaps the edges: with a height of 1080, a clip from y 100 to 300 becomes
            // 780 to 980, so the old bottom edge gives the new minimum.
            batch.SetScissor(Engine::Rect::MinMax(clip.x, aScreenHeight - clip.w, clip.z, aScreenHeight - clip.y));
            indices.clear();
            for (unsigned int i = 0; i < command.ElemCount; ++i) {
                // The indices count from the command's own vertex offset: offset 65000 and index 5
                // give vertex 65005 of the whole list.
                indices.push_back(command.VtxOffset + drawList.IdxBuffer[static_cast<int>(command.IdxOffset + i)]);
            }
            auto* texture = static_cast<Render::Texture*>(command.GetTexID());
            batch.DrawTriangles(texture == aState.fontTexture.get() ? aState.fontTexture : nullptr, vertices, indices);
        }
    }
    batch.ClearScissor();
    batch.End();
}

void DrawFrame()
{
    GuiState& state = State();
    if (!state.context || state.panels.empty() || !Render::GraphicsDevice::IsReady()) {
        return;
    }
    ImGui::SetCurrentContext(state.context);
    // The atlas must be built before NewFrame. If the texture cannot be made, the frame is skipped
    // and the next one tries again.
    if (!state.fontTexture && !CreateFontTexture(state)) {
        return;
    }
    const glm::ivec2 screen = Render::GraphicsDevice::GetScreenSize();
    const float height = static_cast<float>(screen.y);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(screen.x), height);
    // ImGui needs a time step above zero, so a frame with no elapsed time counts as one
    // millisecond.
    io.DeltaTime = std::max(Engine::Time::GetUnscaledDeltaTime(), 1.0f / 1000.0f);
    FeedInput(io, height);

    ImGui::NewFrame();
    // Iterates over a copy, so a panel that adds another while drawing does not disturb the loop;
    // the new one first draws in the next frame.
    const auto panels = state.panels;
    for (const auto& [id, panel] : panels) {
        panel();
    }
    ImGui::Render();
    RenderDrawData(state, *ImGui::GetDrawData(), height);
    ++state.frames;
}

} // namespace

int DevToolsGui::AddPanel(Panel aPanel)
{
    GuiState& state = State();
    if (!state.context) {
        state.context = ImGui::CreateContext();
        ImGui::SetCurrentContext(state.context);
        ImGuiIO& io = ImGui::GetIO();
        // Developer panels keep no files.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // Tells ImGui that the renderer adds VtxOffset to the indices, as RenderDrawData does;
        // this lets one list hold more vertices than 16-bit indices reach.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        state.frames = 0;
    }
    if (state.panels.empty()) {
        // After the UI canvases, so the panels stay on top.
        state.overlayId = Render::Renderer::AddOverlay(&DrawFrame, 1000000);
    }
    const int id = ++state.nextId;
    state.panels.emplace_back(id, std::move(aPanel));
    return id;
}

void DevToolsGui::RemovePanel(int aId)
{
    GuiState& state = State();
    auto found = std::find_if(state.panels.begin(), state.panels.end(),
                              [aId](const auto& aPanel) { return aPanel.first == aId; });
    if (found == state.panels.end()) {
        return;
    }
    state.panels.erase(found);
    if (!state.panels.empty()) {
        return;
    }
    // The overlay goes first, so DrawFrame is no longer registered when the context is destroyed.
    Render::Renderer::RemoveOverlay(state.overlayId);
    state.overlayId = -1;
    if (state.context) {
        ImGui::DestroyContext(state.context);
        state.context = nullptr;
    }
    // A new context has an atlas of its own; a leftover texture would make DrawFrame skip the
    // upload and the SetTexID for it.
    state.fontTexture.reset();
    state.batch.reset();
}

int DevToolsGui::GetPanelCount()
{
    return static_cast<int>(State().panels.size());
}

int DevToolsGui::GetFrameCount()
{
    return State().frames;
}
