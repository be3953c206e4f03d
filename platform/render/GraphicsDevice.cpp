#include "platform/render/GraphicsDevice.h"

#include "platform/engine/Screen.h"
#include "platform/render/DrawOnDemand.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/HeadlessContext.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/WindowContext.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Render {

namespace {

struct DeviceState {
    std::unique_ptr<GraphicsContext> context;
    std::shared_ptr<RenderTexture> screen;
    std::shared_ptr<RenderTexture> screenDrawTarget;
    std::uint64_t generation = 0;
    int maxSamples = 1;
    int maxTextureSize = 0;
    // One fence per presented frame, oldest first: a frame is not started
    // while more than kMaxFramesInFlight are still being drawn.
    std::deque<GLsync> frameFences;
};

// Never destroyed: GL handles released during static destruction still ask
// whether the device lives.
DeviceState& State()
{
    static DeviceState& state = *new DeviceState();
    return state;
}

// Without a window the screen is as large as the engine says it is.
glm::ivec2 HeadlessScreenSize()
{
    const int width = std::clamp(Engine::Screen::GetWidth(), 1, GraphicsDevice::kMaxTextureSize);
    const int height = std::clamp(Engine::Screen::GetHeight(), 1, GraphicsDevice::kMaxTextureSize);
    return {width, height};
}

void DropFrameFences(DeviceState& aState)
{
    for (GLsync fence : aState.frameFences)
        glDeleteSync(fence);
    aState.frameFences.clear();
}

} // namespace

bool GraphicsDevice::InitHeadless()
{
    if (IsReady())
        return true;
    return Finish(HeadlessContext::Create());
}

bool GraphicsDevice::InitWindow(const std::string& aTitle, int aWidth, int aHeight)
{
    if (IsReady())
        return true;
    if (!IsValidSize(aWidth, aHeight, "window"))
        return false;
    return Finish(WindowContext::Create(aTitle, aWidth, aHeight, 1));
}

bool GraphicsDevice::Finish(std::unique_ptr<GraphicsContext> aContext)
{
    if (!aContext)
        return false;
    DeviceState& state = State();
    state.context = std::move(aContext);
    ++state.generation;
    GlClearErrors();
    GLint value = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &value);
    state.maxSamples = std::max(1, value);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &value);
    state.maxTextureSize = value;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    GlCheck("GraphicsDevice::Init");
    LogInfo("Render: " + GetRendererName() + (IsHeadless() ? " (headless)" : " (window)"));
    return true;
}

void GraphicsDevice::Shutdown()
{
    DeviceState& state = State();
    if (!state.context)
        return;
    RenderTexture::SetActive(nullptr);
    RenderTexture::ClearTemporaries();
    state.screen.reset();
    state.screenDrawTarget.reset();
    DropFrameFences(state);
    // Every GL name still held elsewhere belongs to this generation and is
    // dropped without a delete once the context is gone.
    state.context.reset();
}

bool GraphicsDevice::IsReady()
{
    return State().context != nullptr;
}

bool GraphicsDevice::IsHeadless()
{
    return !State().context || State().context->IsHeadless();
}

std::uint64_t GraphicsDevice::GetGeneration()
{
    return IsReady() ? State().generation : 0;
}

bool GraphicsDevice::Require(const char* aWhat)
{
    if (IsReady())
        return true;
    LogError(std::string("Render: ") + aWhat + " needs a graphics device");
    return false;
}

SDL_Window* GraphicsDevice::GetWindow()
{
    auto* window = dynamic_cast<WindowContext*>(State().context.get());
    return window ? window->GetWindow() : nullptr;
}

std::string GraphicsDevice::GetRendererName()
{
    if (!IsReady())
        return "";
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
}

int GraphicsDevice::GetMaxSamples()
{
    return State().maxSamples;
}

void GraphicsDevice::Present()
{
    if (!IsReady())
        return;
    DeviceState& state = State();
    state.context->SwapBuffers();
    // The driver queues a frame's commands and draws them on its own
    // threads (llvmpipe): without a bound a headless run, which never waits
    // for a swap, queues frames far ahead of the rasteriser, holding their
    // memory and making the last ones take seconds to drain at exit.
    if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0))
        state.frameFences.push_back(fence);
    while (state.frameFences.size() > static_cast<std::size_t>(kMaxFramesInFlight)) {
        GLsync oldest = state.frameFences.front();
        state.frameFences.pop_front();
        // Flushed so the wait cannot be for commands that never leave the
        // queue; a second at a time, so a lost context does not hang us.
        GLenum result = GL_TIMEOUT_EXPIRED;
        for (int attempt = 0; attempt < 30 && result == GL_TIMEOUT_EXPIRED; ++attempt)
            result = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
        if (result == GL_WAIT_FAILED)
            LogError("Render: waiting for a frame failed");
        glDeleteSync(oldest);
    }
}

int GraphicsDevice::GetFramesInFlight()
{
    return static_cast<int>(State().frameFences.size());
}

glm::ivec2 GraphicsDevice::GetScreenSize()
{
    DeviceState& state = State();
    if (state.context && !state.context->IsHeadless())
        return state.context->GetDrawableSize();
    return HeadlessScreenSize();
}

RenderTexture* GraphicsDevice::GetScreenTexture()
{
    DeviceState& state = State();
    if (!state.context || !state.context->IsHeadless())
        return nullptr;
    const glm::ivec2 size = HeadlessScreenSize();
    const int samples = std::max(1, QualitySettings::GetAntiAliasing());
    if (!state.screen || state.screen->GetWidth() != size.x || state.screen->GetHeight() != size.y ||
        state.screen->GetAntiAliasing() != samples) {
        state.screen = RenderTexture::Make(size.x, size.y, 24, samples);
        if (state.screen)
            state.screen->SetName("Screen");
    }
    return state.screen.get();
}

void GraphicsDevice::SetScreenDrawTarget(std::shared_ptr<RenderTexture> aTarget)
{
    State().screenDrawTarget = std::move(aTarget);
}

const std::shared_ptr<RenderTexture>& GraphicsDevice::GetScreenDrawTarget()
{
    return State().screenDrawTarget;
}

bool GraphicsDevice::BindScreen()
{
    if (!Require("drawing to the screen"))
        return false;
    if (const std::shared_ptr<RenderTexture>& target = State().screenDrawTarget)
        return target->BindForDrawing();
    if (RenderTexture* screen = GetScreenTexture())
        return screen->BindForDrawing();
    const glm::ivec2 size = GetScreenSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    return true;
}

bool GraphicsDevice::BindScreenForReading()
{
    if (!Require("reading the screen"))
        return false;
    // A frame skipped while drawing on demand is drawn before it is read.
    DrawOnDemand::DrawIfStale();
    if (RenderTexture* screen = GetScreenTexture())
        return screen->BindForReading();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

bool GraphicsDevice::IsValidSize(int aWidth, int aHeight, const char* aWhat)
{
    int limit = kMaxTextureSize;
    if (IsReady() && State().maxTextureSize > 0)
        limit = std::min(limit, State().maxTextureSize);
    if (aWidth < 1 || aHeight < 1 || aWidth > limit || aHeight > limit) {
        LogError(std::string("Render: ") + aWhat + ": size " + std::to_string(aWidth) + "x" + std::to_string(aHeight) +
                 " is outside 1.." + std::to_string(limit));
        return false;
    }
    return true;
}

} // namespace Render
