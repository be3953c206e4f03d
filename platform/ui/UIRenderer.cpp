/*
 * Turns the root canvases into one vertex list, one index list and a run of batches, then draws
 * them in order with a single shader. Collect works on the CPU only; Prepare obtains the shader
 * and buffers on first use; Draw uploads, issues one call per batch and puts back the GL state it
 * saved. The GL objects live in one shared Resources, which ReleaseResources empties and a later
 * draw fills again. Layout must be up to date before Collect runs: RenderTo forces it, while
 * DrawCanvases relies on its caller.
 */
#include "platform/ui/UIRenderer.h"

#include "platform/engine/Screen.h"
#include "platform/render/DefaultTextures.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GlHandle.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <vector>

namespace UI {

namespace {

// Interleaved layout that the attribute pointers in Draw describe through offsetof: nine floats,
// 36 bytes, with uv at byte 12 and colour at byte 20.
struct GpuVertex {
    float position[3];
    float uv[2];
    float color[4];
};

// A range of the shared index list drawn with one texture and one clip. A null texture means plain
// colour; Draw puts the white texture in its place.
struct Batch {
    Render::Texture* texture = nullptr;
    bool clipped = false;
    Engine::Rect clip;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

struct Resources {
    Render::GlHandle vertexArray{Render::GlHandle::Kind::VertexArray};
    Render::GlHandle vertexBuffer{Render::GlHandle::Kind::Buffer};
    Render::GlHandle indexBuffer{Render::GlHandle::Kind::Buffer};
    std::shared_ptr<Render::Shader> shader;
    // Set when the shader is not found, so the search is not repeated each frame; ReleaseResources
    // clears it.
    bool failed = false;
};

Resources& Gpu()
{
    static Resources resources;
    return resources;
}

int gLastDrawCalls = 0;

// The rectangle counts only when clipping is on, so two unclipped graphics match whatever their
// clip fields hold.
bool SameClip(const Batch& a, bool aClipped, const Engine::Rect& aClip)
{
    return a.clipped == aClipped && (!aClipped || a.clip == aClip);
}

// Collects the meshes of every visible graphic, in drawing order.
void Collect(std::vector<GpuVertex>& aVertices, std::vector<std::uint32_t>& aIndices, std::vector<Batch>& aBatches)
{
    // One helper serves all graphics; the code below reads it as holding just the mesh that was
    // built last.
    VertexHelper helper;
    for (Canvas* canvas : Canvas::GetRootCanvases()) {
        const float pixelsPerUnit = canvas->GetScaleFactor();
        CanvasTraversal::Visit(*canvas, [&](const CanvasItem& aItem) {
            Graphic* graphic = aItem.graphic;
            if (!aItem.visible || aItem.alpha <= 0.0f || !graphic->IsActiveAndEnabled()) {
                return;
            }
            // An empty clip hides the graphic completely, so its mesh is not even built.
            if (aItem.clipped && (aItem.clipRect.width <= 0.0f || aItem.clipRect.height <= 0.0f)) {
                return;
            }
            const RectTransform* rect = graphic->GetRectTransform();
            if (!rect) {
                return;
            }
            graphic->BuildMesh(helper, pixelsPerUnit);
            if (helper.GetIndices().empty()) {
                return;
            }
            Render::Texture* texture = graphic->GetMainTexture();
            const glm::mat4& toScreen = rect->GetLocalToWorldMatrix();
            Render::Color multiply = graphic->GetDrawColor();
            // The alpha of the canvas groups is folded into the vertex colours, so graphics with
            // different alpha can still share a batch.
            multiply.a *= aItem.alpha;
            // Indices of a mesh count from its own first vertex. With 4 vertices stored already,
            // base is 4 and a triangle 0, 1, 2 is appended as 4, 5, 6.
            const std::size_t base = aVertices.size();
            for (const UIVertex& vertex : helper.GetVertices()) {
                const glm::vec4 position = toScreen * glm::vec4(vertex.position, 1.0f);
                const glm::vec4 color = vertex.color * multiply;
                aVertices.push_back({{position.x, position.y, position.z},
                                     {vertex.uv.x, vertex.uv.y},
                                     {color.r, color.g, color.b, color.a}});
            }
            // Only the last batch is a candidate. Joining an earlier one with the same texture
            // would draw this graphic beneath whatever came in between.
            if (aBatches.empty() || aBatches.back().texture != texture ||
                !SameClip(aBatches.back(), aItem.clipped, aItem.clipRect)) {
                Batch batch;
                batch.texture = texture;
                batch.clipped = aItem.clipped;
                batch.clip = aItem.clipRect;
                batch.firstIndex = aIndices.size();
                aBatches.push_back(batch);
            }
            for (std::uint32_t index : helper.GetIndices()) {
                aIndices.push_back(static_cast<std::uint32_t>(base) + index);
            }
            aBatches.back().indexCount += helper.GetIndices().size();
        });
    }
}

bool Prepare(Resources& aGpu)
{
    if (aGpu.failed) {
        return false;
    }
    if (!aGpu.shader) {
        aGpu.shader = Render::Shader::Find("UI/Default");
        if (!aGpu.shader) {
            aGpu.failed = true;
            return false;
        }
    }
    if (!aGpu.vertexArray.IsLive()) {
        aGpu.vertexArray.Create();
        aGpu.vertexBuffer.Create();
        aGpu.indexBuffer.Create();
    }
    // False leaves the frame without UI. A missing program is not recorded as a failure, so the
    // next draw asks for it again.
    return aGpu.vertexArray.IsLive() && aGpu.shader->GetProgram();
}

void Draw(glm::ivec2 aViewport)
{
    // Reset ahead of the early returns, so that a frame that draws nothing reports 0 calls.
    gLastDrawCalls = 0;
    if (!Render::GraphicsDevice::IsReady()) {
        return;
    }
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    Collect(vertices, indices, batches);
    if (batches.empty()) {
        return;
    }
    Font::SyncTextures();
    Resources& gpu = Gpu();
    if (!Prepare(gpu)) {
        return;
    }
    Render::ShaderProgram* program = gpu.shader->GetProgram();
    const unsigned name = program->GetName();
    Render::GlClearErrors();

    // Read before anything is changed, since these values are what the end of the function
    // restores.
    GLint previousProgram = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);

    glUseProgram(name);
    glBindVertexArray(gpu.vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // The index buffer binding belongs to the vertex array, so it has to be bound while that array
    // is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    const GLint position = glGetAttribLocation(name, "a_Position");
    const GLint uv = glGetAttribLocation(name, "a_UV");
    const GLint color = glGetAttribLocation(name, "a_Color");
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    // A location of -1 means the program has no active attribute of that name; it is then left
    // out.
    if (position >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(position));
        glVertexAttribPointer(static_cast<GLuint>(position), 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(GpuVertex, position)));
    }
    if (uv >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(uv));
        glVertexAttribPointer(static_cast<GLuint>(uv), 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(GpuVertex, uv)));
    }
    if (color >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(color));
        glVertexAttribPointer(static_cast<GLuint>(color), 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(GpuVertex, color)));
    }

    // At least 1 in each direction, since a zero size would make the projection and the viewport
    // scale divide by zero.
    const glm::vec2 screen(static_cast<float>(std::max(1, Engine::Screen::GetWidth())),
                           static_cast<float>(std::max(1, Engine::Screen::GetHeight())));
    // One unit is one screen pixel with the origin at the bottom left. The wide depth range keeps
    // elements that are moved or rotated in z from being cut off.
    const glm::mat4 projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -100000.0f, 100000.0f);
    if (const auto* uniform = program->FindUniform("u_Projection")) {
        glUniformMatrix4fv(uniform->location, 1, GL_FALSE, glm::value_ptr(projection));
    }
    // Graphic tints are already multiplied into the vertices, so the material colour is set to
    // white.
    if (const auto* uniform = program->FindUniform("_Color")) {
        glUniform4f(uniform->location, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    const auto* sampler = program->FindUniform("_MainTex");
    const int unit = sampler && sampler->unit >= 0 ? sampler->unit : 0;
    if (sampler) {
        glUniform1i(sampler->location, unit);
    }

    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target collects coverage: alpha 0.5 over an empty
    // target leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Order alone decides what lies on top, so depth is neither tested nor written; culling is off
    // so that mirrored elements still show.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    // Clip rectangles are in screen pixels but glScissor wants target pixels; the two differ when
    // RenderTo draws into a target of another size.
    const glm::vec2 toViewport = glm::vec2(aViewport) / screen;
    Render::Texture* white = Render::DefaultTextures::White().get();
    for (const Batch& batch : batches) {
        if (batch.clipped) {
            // Rounded outwards so that a partly covered edge pixel is kept. At a scale of 0.5, a
            // clip from x 101 to 201 becomes 50.5 to 100.5, hence a scissor from 50 to 101, 51
            // pixels wide.
            const int x = static_cast<int>(std::floor(batch.clip.GetXMin() * toViewport.x));
            const int y = static_cast<int>(std::floor(batch.clip.GetYMin() * toViewport.y));
            const int x2 = static_cast<int>(std::ceil(batch.clip.GetXMax() * toViewport.x));
            const int y2 = static_cast<int>(std::ceil(batch.clip.GetYMax() * toViewport.y));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, std::max(0, x2 - x), std::max(0, y2 - y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        Render::Texture* texture = batch.texture ? batch.texture : white;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, texture ? texture->GetNativeTexture() : 0);
        // With an element buffer bound, the last argument is a byte offset, hence the factor of 4
        // bytes per index.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++gLastDrawCalls;
    }

    // The texture, vertex array and array buffer are left unbound, whereas the program, the
    // switches and the depth mask get their earlier values back.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(static_cast<GLuint>(previousProgram));
    blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    glDepthMask(depthMask);
    Render::GlCheck("UIRenderer::Draw");
}

} // namespace

void UIRenderer::DrawCanvases()
{
    Draw(Render::GraphicsDevice::GetScreenSize());
}

bool UIRenderer::RenderTo(Render::RenderTexture& aTarget)
{
    // The device is asked first, so no binding is tried without one; a target that cannot be bound
    // also gives false.
    if (!Render::GraphicsDevice::IsReady() || !aTarget.BindForDrawing()) {
        return false;
    }
    Canvas::ForceUpdateCanvases();
    // The projection still spans the screen, so the whole screen layout is scaled to fit the
    // target.
    Draw(glm::ivec2(aTarget.GetWidth(), aTarget.GetHeight()));
    aTarget.MarkDrawn();
    return true;
}

// Emptying the shared resources also forgets an earlier shader failure, so the next draw starts
// from scratch.
void UIRenderer::ReleaseResources()
{
    Resources& gpu = Gpu();
    gpu.vertexArray.Reset();
    gpu.vertexBuffer.Reset();
    gpu.indexBuffer.Reset();
    gpu.shader.reset();
    gpu.failed = false;
}

int UIRenderer::GetLastDrawCallCount()
{
    return gLastDrawCalls;
}

} // namespace UI
