#include "platform/render/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Player.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawCall.h"
#include "platform/render/DrawOnDemand.h"
#include "platform/render/EdgeSmoothingEffect.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScenePass.h"
#include "platform/render/ScenePicture.h"
#include "platform/render/Shader.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/Skybox.h"
#include "platform/render/Texture2D.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <exception>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace Render {

// The shadow and contact maps a pass samples, and how it reads them.
static void CopyShadows(const PassContext& aFrom, PassContext& aTo)
{
    aTo.shadowTexture = aFrom.shadowTexture;
    aTo.shadowMatrix = aFrom.shadowMatrix;
    aTo.shadowParams = aFrom.shadowParams;
    aTo.contactTexture = aFrom.contactTexture;
    aTo.contactMatrix = aFrom.contactMatrix;
    aTo.contactParams = aFrom.contactParams;
}

// What KeptShadows keeps: the casters and light it was drawn for, and the
// maps' matrices and parameters as the pass reads them.
struct KeptShadowsAccess {
    static std::vector<std::uint32_t> KeyOf(const std::vector<ShadowCaster>& aCasters, const LightData& aLight,
                                            ShadowQuality aQuality)
    {
        std::vector<std::uint32_t> key;
        key.reserve(8 + aCasters.size() * 20);
        const auto add = [&key](float aValue) { key.push_back(std::bit_cast<std::uint32_t>(aValue)); };
        key.push_back(static_cast<std::uint32_t>(aQuality));
        key.push_back(static_cast<std::uint32_t>(aLight.shadows));
        key.push_back(static_cast<std::uint32_t>(QualitySettings::GetShadowResolution()));
        for (int i = 0; i < 3; ++i)
            add(aLight.position[i]);
        for (const ShadowCaster& caster : aCasters) {
            const auto address = reinterpret_cast<std::uintptr_t>(caster.mesh);
            key.push_back(static_cast<std::uint32_t>(address));
            key.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(address) >> 32));
            key.push_back(static_cast<std::uint32_t>(caster.submesh));
            for (int column = 0; column < 4; ++column) {
                for (int row = 0; row < 4; ++row)
                    add(caster.model[column][row]);
            }
        }
        return key;
    }
    static bool Holds(const KeptShadows& aKept, const std::vector<std::uint32_t>& aKey)
    {
        return aKept._valid && aKept._key == aKey;
    }
    static bool Reuse(KeptShadows& aKept, const std::vector<std::uint32_t>& aKey, PassContext& aPass)
    {
        if (!aKept._valid || aKept._key != aKey)
            return false;
        CopyShadows(aKept._pass, aPass);
        return true;
    }
    static void Keep(KeptShadows& aKept, std::vector<std::uint32_t> aKey, const PassContext& aPass)
    {
        aKept._key = std::move(aKey);
        aKept._valid = true;
        ++aKept._draws;
        CopyShadows(aPass, aKept._pass);
    }
    static ShadowMap& Shadow(KeptShadows& aKept) { return aKept._shadow; }
    static ShadowMap& Contact(KeptShadows& aKept) { return aKept._contact; }
};

namespace {

struct Overlay {
    int id;
    int order;
    std::function<void()> draw;
};

struct RendererState {
    int hookId = -1;
    std::vector<Overlay> overlays;
    int nextOverlayId = 0;
    Camera* current = nullptr;
    int frameCount = 0;
    int drawCalls = 0;
    // Drawing on demand (DrawOnDemand.h).
    bool drawOnDemand = false;
    bool screenStale = false;
    bool drawing = false;
    int skippedFrames = 0;
    // The 3D picture kept between frames (ScenePicture): frames whose scene
    // is as recorded show it and draw no camera.
    bool keepPicture = false;
    ScenePicture picture;
    SceneRecord sceneNow;
    int keptFrames = 0;
    // While the scene changes from frame to frame it is drawn smaller
    // (MotionScale), edge-smoothed and enlarged onto the screen; the first
    // frame it stays as the last such frame left it is drawn whole and kept.
    SceneRecord motionRecord;
    bool inMotion = false;
    bool drewInMotion = false;
    // The last frame drew the 3D picture whole into the kept one.
    bool drewWhole = false;
    // While a frame in motion draws its cameras: their shadow maps are drawn
    // at half the quality level's size.
    bool drawingInMotion = false;
    MotionScale motionScale;
    float lastSceneScale = 1.0f;
    std::chrono::steady_clock::time_point lastFrameStart;
    std::shared_ptr<Material> motionSmoothing;
    // The depth pre-pass's program (the scene shaders' vertex stage).
    std::shared_ptr<Material> depthOnly;
    // Headless, the last frame showed the kept picture: a read of the screen
    // draws the frame whole first, so reads see exactly what a whole frame is.
    bool screenComposed = false;
    std::function<void(std::shared_ptr<Texture2D>)> capture;
    ShadowMap shadowMap;
    ShadowMap contactMap;
    // The maps are drawn again only when their casters, the light or the
    // quality changed since they were drawn (a camera moving around a
    // standing scene reuses them).
    SceneRecord shadowCasters;
    SceneRecord shadowCastersNow;
    bool shadowsValid = false;
    // The size the kept shadow map was drawn at: a frame in motion takes
    // full-size maps of its casters as they are, and draws maps again at
    // half size only when they must be drawn anyway; a whole frame takes
    // full-size maps only.
    int shadowSize = 0;
    PassContext shadowPass;
    int shadowMapsDrawn = 0;
    // The last frame's stages, and whether each ends with glFinish.
    Renderer::FrameStages stages;
    std::chrono::steady_clock::time_point stageStart;
    bool finishStages = false;
};

RendererState& State()
{
    static RendererState state = [] {
        RendererState made;
        const char* stages = std::getenv("BIKELOFT_FRAME_STAGES");
        made.finishStages = stages && std::string_view(stages) == "finish";
        return made;
    }();
    return state;
}

// Ends a stage of the frame: its time since the last stage ended into aInto.
// The depth pre-pass's program (the scene shaders' vertex stage), made once.
Material* DepthOnlyMaterial()
{
    RendererState& state = State();
    if (!state.depthOnly)
        state.depthOnly = Material::Create("Hidden/ShadowDepth");
    return state.depthOnly.get();
}

void EndStage(double& aInto)
{
    RendererState& state = State();
    if (state.finishStages)
        glFinish();
    const auto now = std::chrono::steady_clock::now();
    aInto += std::chrono::duration<double, std::milli>(now - state.stageStart).count();
    state.stageStart = now;
}

std::shared_ptr<Texture2D> ReadScreen()
{
    const glm::ivec2 size = GraphicsDevice::GetScreenSize();
    if (size.x <= 0 || size.y <= 0 || !GraphicsDevice::BindScreenForReading())
        return nullptr;
    std::shared_ptr<Texture2D> image = Texture2D::Create(size.x, size.y);
    if (!image || !image->ReadPixels(0, 0, size.x, size.y, 0, 0))
        return nullptr;
    return image;
}

// The six planes of a view-projection matrix (normals pointing inwards).
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& aViewProjection)
{
    const glm::vec4 row0 = glm::row(aViewProjection, 0);
    const glm::vec4 row1 = glm::row(aViewProjection, 1);
    const glm::vec4 row2 = glm::row(aViewProjection, 2);
    const glm::vec4 row3 = glm::row(aViewProjection, 3);
    return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool IsInFrustum(const std::array<glm::vec4, 6>& aPlanes, const Bounds& aBounds)
{
    for (const glm::vec4& plane : aPlanes) {
        const glm::vec3 normal(plane);
        const float reach = glm::dot(glm::abs(normal), aBounds.extents);
        if (glm::dot(normal, aBounds.center) + plane.w < -reach)
            return false;
    }
    return true;
}

bool IsDestroyDue(const Engine::Component& aComponent)
{
    const Engine::GameObject* object = aComponent.GetGameObject();
    return aComponent.IsDestroyDue() || (object && object->IsDestroyDueInHierarchy());
}

bool IsLeftOut(const ScenePassOptions* aOptions, const MeshRenderer* aRenderer)
{
    return aOptions && aOptions->leftOut &&
           std::find(aOptions->leftOut->begin(), aOptions->leftOut->end(), aRenderer) != aOptions->leftOut->end();
}

std::vector<LightData> CollectLights(const glm::vec3& aCameraPosition)
{
    std::vector<const Light*> directional;
    std::vector<const Light*> local;
    for (const Light* light : Light::GetAllLights()) {
        if (!light->IsActiveAndEnabled() || light->GetIntensity() <= 0.0f || IsDestroyDue(*light))
            continue;
        (light->GetType() == LightType::Directional ? directional : local).push_back(light);
    }
    auto brighter = [](const Light* aLeft, const Light* aRight) {
        return aLeft->GetIntensity() > aRight->GetIntensity();
    };
    std::stable_sort(directional.begin(), directional.end(), brighter);
    // Point and spot lights nearest in effect first, as many as the quality
    // level allows.
    auto weight = [&](const Light* aLight) {
        const float distance = glm::length(aLight->GetTransform()->GetPosition() - aCameraPosition);
        return aLight->GetIntensity() / (1.0f + std::max(0.0f, distance - aLight->GetRange()));
    };
    std::stable_sort(local.begin(), local.end(),
                     [&](const Light* aLeft, const Light* aRight) { return weight(aLeft) > weight(aRight); });

    std::vector<LightData> lights;
    for (const Light* light : directional) {
        if (lights.size() >= static_cast<std::size_t>(DrawCall::kMaxLights))
            break;
        LightData data;
        data.position = glm::vec4(-light->GetTransform()->GetForward(), 0.0f);
        data.color = glm::vec4(glm::vec3(light->GetColor()) * light->GetIntensity(), 1.0f);
        data.shadows = static_cast<int>(light->GetShadows());
        lights.push_back(data);
    }
    int localCount = 0;
    for (const Light* light : local) {
        if (lights.size() >= static_cast<std::size_t>(DrawCall::kMaxLights) ||
            localCount >= QualitySettings::GetPixelLightCount())
            break;
        LightData data;
        data.position = glm::vec4(light->GetTransform()->GetPosition(), 1.0f);
        data.color = glm::vec4(glm::vec3(light->GetColor()) * light->GetIntensity(), 1.0f);
        data.range = light->GetRange();
        if (light->GetType() == LightType::Spot) {
            data.spot =
                glm::vec4(light->GetTransform()->GetForward(), std::cos(glm::radians(light->GetSpotAngle() * 0.5f)));
        }
        lights.push_back(data);
        ++localCount;
    }
    return lights;
}

Mesh* MeshOf(const MeshRenderer& aRenderer)
{
    const MeshFilter* filter = aRenderer.GetComponent<MeshFilter>();
    return filter ? filter->GetSharedMesh().get() : nullptr;
}

// Clip space to texture space: xy and depth from -1..1 to 0..1.
const glm::mat4 kClipToMap = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)), glm::vec3(0.5f));

// The light whose shadow the pass draws: the first (brightest) directional
// light when it casts shadows and the quality level allows them; null
// otherwise.
const LightData* ShadowLight(const std::vector<LightData>& aLights, ShadowQuality aQuality)
{
    if (aQuality == ShadowQuality::Disable || aLights.empty())
        return nullptr;
    const LightData& main = aLights.front();
    if (main.position.w != 0.0f || main.shadows == static_cast<int>(LightShadows::None))
        return nullptr;
    return &main;
}

// The opaque submeshes casting shadows in a pass of a camera with aMask, and
// their bounds; each one's mesh, change stamp, submesh and placement also
// go into aKey when given.
Bounds CollectCasters(std::uint32_t aMask, const ScenePassOptions* aOptions, std::vector<ShadowCaster>& aCasters,
                      SceneRecord* aKey)
{
    Bounds bounds;
    for (MeshRenderer* renderer : Engine::GameObject::FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->GetCastShadows() || !((aMask >> (renderer->GetLayer() & 31)) & 1u) ||
            IsDestroyDue(*renderer) || IsLeftOut(aOptions, renderer))
            continue;
        Mesh* mesh = MeshOf(*renderer);
        if (!mesh)
            continue;
        const auto& materials = renderer->GetSharedMaterials();
        const int count = std::min(mesh->GetSubMeshCount(), static_cast<int>(materials.size()));
        const std::size_t before = aCasters.size();
        for (int i = 0; i < count; ++i) {
            const Material* material = materials[static_cast<std::size_t>(i)].get();
            if (material && material->GetRenderQueue() < Shader::kQueueTransparent) {
                aCasters.push_back({mesh, i, renderer->GetTransform()->GetLocalToWorldMatrix()});
                if (aKey) {
                    aKey->Add(mesh);
                    aKey->Add(mesh->GetChangeStamp());
                    aKey->Add(i);
                    aKey->Add(aCasters.back().model);
                }
            }
        }
        if (aCasters.size() == before)
            continue;
        if (before == 0)
            bounds = renderer->GetBounds();
        else
            bounds.Encapsulate(renderer->GetBounds());
    }
    return bounds;
}

// The shadow map of the main light (the brightest directional light, when it
// casts shadows) and the contact map under the casters, fitted to the
// opaque casters the camera's mask lets through, visible or not.
void PrepareShadows(PassContext& aPass, std::uint32_t aMask, const ScenePassOptions* aOptions)
{
    const ShadowQuality quality = QualitySettings::GetShadows();
    const LightData* light = ShadowLight(aPass.lights, quality);
    if (!light)
        return;
    const LightData& main = *light;
    std::vector<ShadowCaster> casters;
    RendererState& state = State();
    SceneRecord& key = state.shadowCastersNow;
    key.Clear();
    key.Add(static_cast<int>(quality));
    const int fullSize = std::max(QualitySettings::GetShadowResolution(), 64);
    const int size = state.drawingInMotion ? std::max(fullSize / 2, 64) : fullSize;
    key.Add(main.position);
    key.Add(main.shadows);
    const Bounds bounds = CollectCasters(aMask, aOptions, casters, &key);
    if (casters.empty())
        return;
    // A pass with kept shadows (the render server's, per bike and light)
    // reuses and fills those; otherwise the renderer's own maps are drawn
    // again only when the casters, the light or the quality changed.
    KeptShadows* kept = aOptions ? aOptions->shadows : nullptr;
    std::vector<std::uint32_t> keptKey;
    if (kept) {
        keptKey = KeptShadowsAccess::KeyOf(casters, main, quality);
        if (KeptShadowsAccess::Reuse(*kept, keptKey, aPass))
            return;
    } else if (state.shadowsValid && (state.shadowSize == size || state.shadowSize == fullSize) &&
               state.shadowCasters == key && state.shadowMap.GetNativeTexture() != 0) {
        CopyShadows(state.shadowPass, aPass);
        return;
    }
    ++state.shadowMapsDrawn;
    if (!kept)
        state.shadowsValid = false;
    ShadowMap& shadowMap = kept ? KeptShadowsAccess::Shadow(*kept) : state.shadowMap;
    ShadowMap& contactMap = kept ? KeptShadowsAccess::Contact(*kept) : state.contactMap;

    const float radius = std::max(glm::length(bounds.extents), 0.01f);
    const glm::vec3 toLight = glm::normalize(glm::vec3(main.position));
    const glm::vec3 up = std::abs(toLight.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 lightView = glm::lookAt(bounds.center + toLight * radius * 2.0f, bounds.center, up);
    const glm::mat4 lightProjection = glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 4.0f);
    if (shadowMap.Render(size, lightView, lightProjection, casters)) {
        const bool soft = main.shadows == static_cast<int>(LightShadows::Soft) && quality == ShadowQuality::All;
        const float texel = 1.0f / static_cast<float>(size);
        aPass.shadowTexture = shadowMap.GetNativeTexture();
        aPass.shadowMatrix = kClipToMap * lightProjection * lightView;
        aPass.shadowParams = glm::vec4(soft ? 2.0f : 1.0f, texel, 2.0f * radius * texel * 1.5f, 0.0f);
    }

    // Seen from below, looking up: the lowest caster surface over each point
    // of the footprint, within a reach a fifth of the casters' height.
    const float height = std::max(bounds.extents.y * 2.0f, 0.01f);
    const float reach = height * 0.2f;
    const float half = std::max(bounds.extents.x, bounds.extents.z) + reach;
    const glm::vec3 eye(bounds.center.x, bounds.GetMin().y - reach, bounds.center.z);
    const glm::mat4 contactView = glm::lookAt(eye, eye + glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    const float near = reach * 0.5f;
    const float far = reach * 2.0f + height;
    const glm::mat4 contactProjection = glm::ortho(-half, half, -half, half, near, far);
    if (contactMap.Render(std::min(size, state.drawingInMotion ? 512 : 1024), contactView, contactProjection,
                          casters)) {
        aPass.contactTexture = contactMap.GetNativeTexture();
        aPass.contactMatrix = kClipToMap * contactProjection * contactView;
        aPass.contactParams = glm::vec4(1.0f, far - near, reach, reach * 0.6f / (2.0f * half));
    }
    if (kept) {
        KeptShadowsAccess::Keep(*kept, std::move(keptKey), aPass);
        return;
    }
    state.shadowPass = aPass;
    state.shadowCasters.Swap(key);
    state.shadowsValid = true;
    state.shadowSize = size;
}

struct DrawItem {
    MeshRenderer* renderer;
    Mesh* mesh;
    Material* material;
    int submesh;
    int queue;
    float distance;
};

// The whole target, or only aRegion (the scissor stays on for the draws);
// aClear false sets the state alone.
void ClearTarget(const Camera& aCamera, const std::optional<glm::ivec4>& aRegion, bool aClear = true)
{
    if (aRegion) {
        glEnable(GL_SCISSOR_TEST);
        glScissor((*aRegion)[0], (*aRegion)[1], (*aRegion)[2], (*aRegion)[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    if (!aClear)
        return;
    const Color background = aCamera.GetBackgroundColor();
    switch (aCamera.GetClearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        glClearColor(background.r, background.g, background.b, background.a);
        glClearDepthf(1.0f);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClearDepthf(1.0f);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

std::shared_ptr<Material> SkyboxMaterial(const Camera& aCamera)
{
    if (const Skybox* skybox = aCamera.GetComponent<Skybox>()) {
        if (skybox->IsActiveAndEnabled() && skybox->GetMaterial())
            return skybox->GetMaterial();
    }
    return RenderSettings::GetSkybox();
}

Mesh& SkyCube()
{
    static const std::shared_ptr<Mesh> cube = Mesh::CreateCube(2.0f);
    return *cube;
}

void CallWillRender(const std::vector<Engine::Ref<MeshRenderer>>& aRenderers)
{
    std::vector<Engine::Ref<Engine::MonoBehaviour>> behaviours;
    for (const auto& renderer : aRenderers) {
        if (!renderer)
            continue;
        for (Engine::MonoBehaviour* behaviour : renderer->GetComponents<Engine::MonoBehaviour>())
            behaviours.emplace_back(behaviour);
    }
    for (const auto& behaviour : behaviours) {
        if (!behaviour || !behaviour->IsActiveAndEnabled())
            continue;
        try {
            behaviour->OnWillRenderObject();
        } catch (const std::exception& e) {
            LogError(std::string("Render: OnWillRenderObject failed: ") + e.what());
        } catch (...) {
            LogError("Render: OnWillRenderObject failed");
        }
    }
}

// Colour, depth and stencil of aFrom into aTo, both single-sampled and of
// one size (a multisampled target cannot be blitted into); aTo stays bound.
bool CopyTarget(RenderTexture& aFrom, RenderTexture& aTo)
{
    if (aFrom.GetWidth() != aTo.GetWidth() || aFrom.GetHeight() != aTo.GetHeight() ||
        aFrom.GetDepth() != aTo.GetDepth() || !aFrom.BindForDrawing() || aFrom.GetSamples() != 1)
        return false;
    GLint from = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &from);
    if (!aTo.BindForDrawing() || aTo.GetSamples() != 1)
        return false;
    GLint to = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &to);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(from));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(to));
    glDisable(GL_SCISSOR_TEST);
    GLbitfield buffers = GL_COLOR_BUFFER_BIT;
    if (aTo.GetDepth() > 0)
        buffers |= aTo.GetDepth() == 16 ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glBlitFramebuffer(0, 0, aTo.GetWidth(), aTo.GetHeight(), 0, 0, aTo.GetWidth(), aTo.GetHeight(), buffers,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(to));
    return GlCheck("Renderer: copy of the base");
}

// Draws the scene as aCamera sees it into aTarget (null: the screen).
bool DrawScene(Camera& aCamera, const std::shared_ptr<RenderTexture>& aTarget,
               const ScenePassOptions* aOptions = nullptr)
{
    RendererState& state = State();
    Camera* previous = state.current;
    state.current = &aCamera;

    const glm::mat4 view = aCamera.GetWorldToCameraMatrix();
    const glm::mat4 projection = aCamera.GetProjectionMatrix();
    const auto planes = FrustumPlanes(projection * view);
    const std::uint32_t mask = aCamera.GetCullingMask();

    std::vector<Engine::Ref<MeshRenderer>> visible;
    for (MeshRenderer* renderer : Engine::GameObject::FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !((mask >> (renderer->GetLayer() & 31)) & 1u))
            continue;
        // Destroyed this frame, in effect gone already: never drawn (captures
        // taken at the end of the frame run before the destroys are carried out).
        if (IsDestroyDue(*renderer) || IsLeftOut(aOptions, renderer))
            continue;
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->GetSharedMesh() || !IsInFrustum(planes, renderer->GetBounds()))
            continue;
        visible.emplace_back(renderer);
    }
    // Scripts may render other cameras from here (mirrors); that happens
    // before this camera binds its target.
    CallWillRender(visible);

    PassContext pass;
    pass.view = view;
    pass.projection = projection;
    pass.cameraPosition = glm::vec3(aCamera.GetCameraToWorldMatrix()[3]);
    pass.invertCulling = Graphics::GetInvertCulling();
    pass.lights = CollectLights(pass.cameraPosition);
    PrepareShadows(pass, mask, aOptions);
    std::optional<glm::ivec4> region;
    if (aOptions && aOptions->region)
        region = aOptions->region(pass);

    std::vector<DrawItem> items;
    const glm::vec3 forward = -glm::vec3(glm::row(view, 2));
    for (const auto& renderer : visible) {
        if (!renderer || !renderer->IsEnabled())
            continue;
        Mesh* mesh = MeshOf(*renderer);
        if (!mesh)
            continue;
        const auto& materials = renderer->GetSharedMaterials();
        const float distance = glm::dot(renderer->GetBounds().center - pass.cameraPosition, forward);
        const int count = std::min(mesh->GetSubMeshCount(), static_cast<int>(materials.size()));
        for (int i = 0; i < count; ++i) {
            Material* material = materials[static_cast<std::size_t>(i)].get();
            if (material)
                items.push_back({renderer.Get(), mesh, material, i, material->GetRenderQueue(), distance});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& aLeft, const DrawItem& aRight) {
        if (aLeft.queue != aRight.queue)
            return aLeft.queue < aRight.queue;
        if (aLeft.queue <= Shader::kQueueAlphaTest + 50)
            return aLeft.distance < aRight.distance;
        return aLeft.distance > aRight.distance;
    });

    GlClearErrors();
    const bool bound = aTarget ? aTarget->BindForDrawing() : GraphicsDevice::BindScreen();
    if (!bound) {
        state.current = previous;
        return false;
    }
    // Started from a base, only the region changes; without one, the whole target.
    const bool overBase = aOptions && aOptions->base && aTarget && region && CopyTarget(*aOptions->base, *aTarget);
    if (aOptions && aOptions->base && !overBase)
        region.reset();
    const std::vector<MeshRenderer*>* only =
        overBase && aOptions->only && !aOptions->only->empty() ? aOptions->only : nullptr;
    if (only) {
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [only](const DrawItem& aItem) {
                                       return !std::binary_search(only->begin(), only->end(), aItem.renderer);
                                   }),
                    items.end());
    }
    ClearTarget(aCamera, region, !only);
    // Depth first: the opaque draws write their depth alone, so that in the
    // colour pass below each of their pixels is shaded once (a hidden
    // fragment fails the depth test before its shader runs; the sky behind
    // them too). Both passes run the same vertex stage, so the depths are
    // equal and the nearest surface passes LEQUAL as before; a draw that can
    // discard, blends or leaves the depth alone is not in it.
    Material* depthOnly = DepthOnlyMaterial();
    for (const DrawItem& item : items) {
        const MaterialPropertyBlock& block = item.renderer->GetPropertyBlockRef();
        if (depthOnly && DrawCall::CoversItsDepth(*item.material, block.IsEmpty() ? nullptr : &block.GetProperties()))
            DrawCall::DrawDepth(pass, *item.mesh, item.submesh, *item.material,
                                item.renderer->GetTransform()->GetLocalToWorldMatrix(), *depthOnly);
    }
    if (!only && aCamera.GetClearFlags() == CameraClearFlags::Skybox) {
        if (std::shared_ptr<Material> sky = SkyboxMaterial(aCamera)) {
            PassContext skyPass = pass;
            skyPass.invertCulling = false;
            if (DrawCall::Draw(skyPass, SkyCube(), 0, *sky, glm::mat4(1.0f)))
                ++state.drawCalls;
        }
    }
    for (const DrawItem& item : items) {
        const MaterialPropertyBlock& block = item.renderer->GetPropertyBlockRef();
        const glm::mat4& model = item.renderer->GetTransform()->GetLocalToWorldMatrix();
        pass.castsShadows = item.renderer->GetCastShadows();
        if (DrawCall::Draw(pass, *item.mesh, item.submesh, *item.material, model,
                           block.IsEmpty() ? nullptr : &block.GetProperties()))
            ++state.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CCW);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state.current = previous;
    return GlCheck("Renderer::RenderCamera");
}

} // namespace

void Renderer::Install()
{
    RendererState& state = State();
    if (state.hookId >= 0)
        Engine::Player::RemoveHook(state.hookId);
    state.hookId = Engine::Player::AddHook(Engine::Player::Phase::Render, &Renderer::RenderFrame, 0);
}

void Renderer::Uninstall()
{
    RendererState& state = State();
    if (state.hookId >= 0)
        Engine::Player::RemoveHook(state.hookId);
    state.hookId = -1;
    state.screenStale = false;
    state.screenComposed = false;
}

bool Renderer::IsInstalled()
{
    return State().hookId >= 0;
}

int Renderer::AddOverlay(std::function<void()> aDraw, int aOrder)
{
    RendererState& state = State();
    const int id = ++state.nextOverlayId;
    state.overlays.push_back({id, aOrder, std::move(aDraw)});
    std::stable_sort(state.overlays.begin(), state.overlays.end(),
                     [](const Overlay& aLeft, const Overlay& aRight) { return aLeft.order < aRight.order; });
    return id;
}

bool Renderer::RemoveOverlay(int aId)
{
    auto& overlays = State().overlays;
    auto it =
        std::find_if(overlays.begin(), overlays.end(), [aId](const Overlay& aOverlay) { return aOverlay.id == aId; });
    if (it == overlays.end())
        return false;
    overlays.erase(it);
    return true;
}

namespace {

void DrawScreenFrame(bool aRead);

} // namespace

void DrawOnDemand::SetEnabled(bool aEnabled)
{
    RendererState& state = State();
    state.drawOnDemand = aEnabled;
    state.screenStale = false;
}

bool DrawOnDemand::IsEnabled()
{
    return State().drawOnDemand;
}

int DrawOnDemand::GetSkippedFrameCount()
{
    return State().skippedFrames;
}

bool DrawOnDemand::IsScreenStale()
{
    return State().screenStale;
}

void DrawOnDemand::DrawIfStale()
{
    const RendererState& state = State();
    if ((state.screenStale || state.screenComposed) && !state.drawing && state.hookId >= 0 && GraphicsDevice::IsReady())
        DrawScreenFrame(true);
}

void Renderer::RenderFrame()
{
    if (!GraphicsDevice::IsReady())
        return;
    RendererState& state = State();
    if (state.drawOnDemand && !state.capture && GraphicsDevice::IsHeadless()) {
        // Drawn only when something reads the screen before it is replaced.
        state.screenStale = true;
        ++state.skippedFrames;
        RenderTexture::CollectTemporaries();
        return;
    }
    DrawScreenFrame(false);
}

namespace {

void ClearScreenToBlack()
{
    if (!GraphicsDevice::BindScreen())
        return;
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The screen starts black each frame, whatever the cameras clear; then every
// enabled camera by depth.
void DrawCameras()
{
    ClearScreenToBlack();
    std::vector<Engine::Ref<Camera>> cameras;
    for (Camera* camera : Camera::GetAllCameras())
        cameras.emplace_back(camera);
    for (const auto& camera : cameras) {
        if (camera && camera->IsActiveAndEnabled())
            Renderer::RenderCamera(*camera);
    }
}

// The cameras draw into the kept picture instead of the screen.
class DrawIntoPicture {
public:
    explicit DrawIntoPicture(std::shared_ptr<RenderTexture> aTarget)
    {
        GraphicsDevice::SetScreenDrawTarget(std::move(aTarget));
    }
    ~DrawIntoPicture() { GraphicsDevice::SetScreenDrawTarget(nullptr); }
    DrawIntoPicture(const DrawIntoPicture&) = delete;
    DrawIntoPicture& operator=(const DrawIntoPicture&) = delete;
};

// A frame in motion: the cameras into the smaller target, then onto the
// screen enlarged through the edge-smoothing filter (the cheap anti-aliasing
// in place of the screen's multisampling).
bool DrawInMotion(const glm::ivec2& aSize)
{
    RendererState& state = State();
    const float scale = state.motionScale.Get();
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(aSize.x) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(aSize.y) * scale)));
    std::shared_ptr<RenderTexture> target = state.picture.MotionTarget(width, height);
    if (!target)
        return false;
    {
        DrawIntoPicture into(target);
        state.drawingInMotion = true;
        DrawCameras();
        state.drawingInMotion = false;
    }
    EndStage(state.stages.cameras);
    state.lastSceneScale = scale;
    if (!state.motionSmoothing) {
        EdgeSmoothingEffect::RegisterShader();
        state.motionSmoothing = Material::Create(EdgeSmoothingEffect::SHADER_NAME);
    }
    // Smoothed at the drawn size, then only enlarged: the filter's taps on
    // every screen pixel would cost more than the small picture itself.
    if (state.motionSmoothing) {
        std::shared_ptr<RenderTexture> smoothed = state.picture.SmoothedTarget(width, height);
        if (smoothed && Graphics::Blit(target, smoothed, *state.motionSmoothing) && Graphics::Blit(smoothed, nullptr))
            return true;
    }
    return Graphics::Blit(target, nullptr);
}

// Puts the 3D picture on the screen through the kept one: shown as kept
// when the scene is as recorded, else drawn into it first (smaller while the
// scene is in motion). False when there is no kept picture to draw into (the
// caller draws onto the screen then). aDrawn: whether the cameras were drawn.
bool ComposeScene(bool& aDrawn)
{
    RendererState& state = State();
    aDrawn = false;
    const glm::ivec2 size = GraphicsDevice::GetScreenSize();
    const int samples = std::max(1, QualitySettings::GetAntiAliasing());
    ScenePicture::RecordScene(state.sceneNow);
    EndStage(state.stages.record);
    if (state.picture.Holds(state.sceneNow, size.x, size.y, samples)) {
        state.inMotion = false;
        if (state.picture.Show()) {
            ++state.keptFrames;
            return true;
        }
        state.picture.Forget();
        return false;
    }
    // In motion: a kept picture of another scene, and the scene changed
    // since the last frame. The first frame (nothing kept) and the frame
    // the motion ends on are drawn whole.
    const bool resting = state.inMotion && state.motionRecord == state.sceneNow;
    if (!resting && (state.picture.IsKept() || state.inMotion)) {
        if (!state.inMotion)
            state.motionScale.Begin();
        if (DrawInMotion(size)) {
            aDrawn = true;
            state.drewInMotion = true;
            return true;
        }
        return false;
    }
    state.inMotion = false;
    std::shared_ptr<RenderTexture> target = state.picture.Target(size.x, size.y, samples);
    if (!target)
        return false;
    {
        DrawIntoPicture into(target);
        DrawCameras();
    }
    EndStage(state.stages.cameras);
    aDrawn = true;
    state.drewWhole = true;
    return state.picture.Show();
}

void DrawScreenFrame(bool aRead)
{
    RendererState& state = State();
    state.drawing = true;
    state.screenStale = false;
    state.screenComposed = false;
    ++state.frameCount;
    state.drawCalls = 0;
    state.lastSceneScale = 1.0f;
    RenderTexture::CollectTemporaries();
    const auto start = std::chrono::steady_clock::now();
    const double sinceLast = std::chrono::duration<double, std::milli>(start - state.lastFrameStart).count();
    if (state.drewInMotion)
        state.motionScale.Measure(sinceLast);
    else if (state.drewWhole)
        state.motionScale.MeasureWhole(sinceLast);
    state.lastFrameStart = start;
    state.drewInMotion = false;
    state.drewWhole = false;
    state.stages = {};
    state.stageStart = start;

    // A frame something reads (a capture, a read of a skipped or composed
    // frame) is drawn whole, straight onto the screen.
    bool drawn = false;
    const bool composed = state.keepPicture && !aRead && !state.capture && ComposeScene(drawn);
    if (!composed) {
        state.picture.Forget();
        state.inMotion = false;
        state.drewInMotion = false;
        state.drewWhole = false;
        state.lastSceneScale = 1.0f;
        DrawCameras();
        EndStage(state.stages.cameras);
    } else {
        EndStage(state.stages.compose);
    }

    const std::vector<Overlay> overlays = state.overlays;
    for (const Overlay& overlay : overlays) {
        if (!GraphicsDevice::BindScreen())
            break;
        try {
            overlay.draw();
        } catch (const std::exception& e) {
            LogError(std::string("Render: overlay failed: ") + e.what());
        } catch (...) {
            LogError("Render: overlay failed");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GlCheck("Renderer::RenderFrame");
    EndStage(state.stages.overlays);
    // Recorded after the overlays: what the drawing itself changed (a
    // mirror's texture, a value set while drawing) is part of the picture.
    if (composed && drawn) {
        if (state.drewInMotion) {
            ScenePicture::RecordScene(state.motionRecord);
            state.inMotion = true;
        } else {
            ScenePicture::RecordScene(state.sceneNow);
            state.picture.Keep(state.sceneNow);
        }
    }
    EndStage(state.stages.record);
    std::shared_ptr<Texture2D> captured;
    std::function<void(std::shared_ptr<Texture2D>)> done = std::move(state.capture);
    state.capture = nullptr;
    if (done)
        captured = ReadScreen();
    state.screenComposed = composed && GraphicsDevice::IsHeadless();
    state.drawing = false;
    GraphicsDevice::Present();
    EndStage(state.stages.present);
    if (done)
        done(std::move(captured));
}

} // namespace

bool Renderer::RenderCamera(Camera& aCamera)
{
    return RenderCameraPass(aCamera, ScenePassOptions());
}

bool ReusesKeptShadows(const Camera& aCamera, const ScenePassOptions& aOptions)
{
    if (!aOptions.shadows)
        return false;
    const ShadowQuality quality = QualitySettings::GetShadows();
    const std::vector<LightData> lights = CollectLights(glm::vec3(aCamera.GetCameraToWorldMatrix()[3]));
    const LightData* main = ShadowLight(lights, quality);
    if (!main)
        return false;
    std::vector<ShadowCaster> casters;
    CollectCasters(aCamera.GetCullingMask(), &aOptions, casters, nullptr);
    return !casters.empty() &&
           KeptShadowsAccess::Holds(*aOptions.shadows, KeptShadowsAccess::KeyOf(casters, *main, quality));
}

bool RenderCameraPass(Camera& aCamera, const ScenePassOptions& aOptions)
{
    if (!GraphicsDevice::Require("Camera::Render"))
        return false;
    if (!aCamera.GetGameObject())
        return false;
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : aCamera.GetComponents<ImageEffect>()) {
        if (effect->IsActiveAndEnabled())
            effects.push_back(effect);
    }
    const std::shared_ptr<RenderTexture> target = aCamera.GetTargetTexture();
    if (effects.empty() || !aOptions.imageEffects)
        return DrawScene(aCamera, target, &aOptions);

    // With image effects the scene goes into a temporary first and through
    // each effect; the last writes the camera's target.
    // The screen's cameras may draw into the kept picture in its place.
    const std::shared_ptr<RenderTexture>& screenTarget = GraphicsDevice::GetScreenDrawTarget();
    const RenderTexture* into = target ? target.get() : screenTarget.get();
    const int width = into ? into->GetWidth() : aCamera.GetPixelWidth();
    const int height = into ? into->GetHeight() : aCamera.GetPixelHeight();
    auto source = RenderTexture::GetTemporary(width, height, 24, target ? target->GetAntiAliasing() : 1);
    if (!source)
        return false;
    const bool drawn = DrawScene(aCamera, source, &aOptions);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        std::shared_ptr<RenderTexture> destination = last ? target : RenderTexture::GetTemporary(width, height, 0, 1);
        try {
            effects[i]->OnRenderImage(source, destination);
        } catch (const std::exception& e) {
            LogError(std::string("Render: image effect failed: ") + e.what());
        }
        RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
    return drawn;
}

Camera* Renderer::GetCurrentCamera()
{
    return State().current;
}

int Renderer::GetFrameCount()
{
    return State().frameCount;
}

int Renderer::PrepareShaders(const Engine::GameObject& aRoot)
{
    int failed = 0;
    bool depthFirst = false;
    for (MeshRenderer* renderer : aRoot.GetComponentsInChildren<MeshRenderer>(true)) {
        const MaterialPropertyBlock& block = renderer->GetPropertyBlockRef();
        const ShaderProperties* properties = block.IsEmpty() ? nullptr : &block.GetProperties();
        for (const std::shared_ptr<Material>& material : renderer->GetSharedMaterials()) {
            if (material && !DrawCall::Prepare(*material, properties))
                ++failed;
            depthFirst = depthFirst || (material && DrawCall::CoversItsDepth(*material, properties));
        }
    }
    // The depth pre-pass's program too, when these draws go into it.
    if (depthFirst) {
        Material* depthOnly = DepthOnlyMaterial();
        if (!depthOnly || !DrawCall::Prepare(*depthOnly))
            ++failed;
    }
    return failed;
}

int Renderer::PrepareLoadedScenes()
{
    int failed = 0;
    for (int i = 0; i < Engine::SceneManager::GetSceneCount(); ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene.IsLoaded())
            continue;
        for (const Engine::GameObject* root : scene.GetRootGameObjects()) {
            if (root)
                failed += PrepareShaders(*root);
        }
    }
    return failed;
}

bool Renderer::PrepareShader(Material& aMaterial)
{
    return DrawCall::Prepare(aMaterial);
}

void Renderer::SetKeepScenePicture(bool aKeep)
{
    RendererState& state = State();
    state.keepPicture = aKeep;
    if (!aKeep) {
        state.picture.Forget();
        state.inMotion = false;
        state.screenComposed = false;
    }
}

bool Renderer::IsKeepingScenePicture()
{
    return State().keepPicture;
}

int Renderer::GetShadowMapDrawCount()
{
    return State().shadowMapsDrawn;
}

Renderer::FrameStages Renderer::GetLastFrameStages()
{
    return State().stages;
}

float Renderer::GetLastSceneScale()
{
    return State().lastSceneScale;
}

int Renderer::GetKeptSceneFrameCount()
{
    return State().keptFrames;
}

int Renderer::GetLastDrawCallCount()
{
    return State().drawCalls;
}

void Renderer::CaptureNextFrame(std::function<void(std::shared_ptr<Texture2D>)> aDone)
{
    State().capture = std::move(aDone);
}

bool Renderer::IsCapturePending()
{
    return static_cast<bool>(State().capture);
}

void Renderer::Reset()
{
    Uninstall();
    RendererState& state = State();
    state.capture = nullptr;
    state.drawOnDemand = false;
    state.drawing = false;
    state.skippedFrames = 0;
    state.keptFrames = 0;
    state.keepPicture = false;
    state.shadowsValid = false;
    state.shadowCasters.Clear();
    state.shadowMapsDrawn = 0;
    state.picture.Forget();
    state.inMotion = false;
    state.drewInMotion = false;
    state.drewWhole = false;
    state.motionScale.Reset();
    state.lastSceneScale = 1.0f;
    state.motionSmoothing = nullptr;
    state.depthOnly = nullptr;
    state.overlays.clear();
    state.current = nullptr;
    RenderSettings::Reset();
    QualitySettings::Reset();
    Shader::ClearGlobals();
    Shader::SetGlobalMaximumLOD(INT_MAX);
    Graphics::SetInvertCulling(false);
    RenderTexture::SetActive(nullptr);
    RenderTexture::ClearTemporaries();
}

} // namespace Render
