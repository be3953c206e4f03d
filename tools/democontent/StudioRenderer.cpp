/*
 * Renders a group of meshes into one picture with a transparent background, using scene objects
 * that live only for the call. RenderCutout places the items, unites their bounds, finds the
 * camera distance at which the whole box fits, and converts the captured pixels to colours
 * independent of their alpha. The materials handed in are changed on the way: their light and
 * reflection cubes stay replaced after the call.
 */
#include "tools/democontent/StudioRenderer.h"

#include "tools/studio/StudioLights.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/Cubemap.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace DemoContent {

namespace {

// The default showroom's light and reflection cubes (the built-in
// "Effects/Lighting/Showroom"), handed out by shininess as the showroom
// does: the cut-outs' chrome and paint reflect as the vehicle's do there.
void ApplyShowroomCubes(Render::Material& aMaterial)
{
    struct Cubes {
        std::shared_ptr<Render::Cubemap> light, sharp, soft, matte;
    };
    // Built on the first call and kept until the program ends, so all materials share the same
    // four cubes.
    static const Cubes cubes = {
        Render::Cubemap::CreateGradient(16, {0.165f, 0.165f, 0.18f, 1}, {0.105f, 0.099f, 0.096f, 1},
                                        {0.036f, 0.033f, 0.03f, 1}),
        Render::Cubemap::CreateGradient(32, {0.27f, 0.276f, 0.3f, 1}, {0.18f, 0.174f, 0.165f, 1},
                                        {0.024f, 0.021f, 0.018f, 1}),
        Render::Cubemap::CreateGradient(16, {0.18f, 0.186f, 0.204f, 1}, {0.126f, 0.12f, 0.114f, 1},
                                        {0.03f, 0.027f, 0.024f, 1}),
        Render::Cubemap::CreateSolid(8, {0.09f, 0.087f, 0.084f, 1})};
    // A material that lacks either property is left as it is, rather than being given half of the
    // lighting.
    if (!aMaterial.HasProperty("_Cube") || !aMaterial.HasProperty("_LightCube"))
        return;
    const float shininess = aMaterial.GetFloat("_Shininess");
    aMaterial.SetTexture("_LightCube", cubes.light);
    // The lower limits are inclusive: a shininess of 0.7 takes the sharp cube, 0.5 the soft one
    // and 0.2 the matte one.
    aMaterial.SetTexture("_Cube", shininess >= 0.7f ? cubes.sharp : shininess >= 0.35f ? cubes.soft : cubes.matte);
}

std::shared_ptr<Render::Texture2D> Capture(Render::Camera* aCamera, int aWidth, int aHeight,
                                           const Render::Color& aBackground)
{
    aCamera->SetBackgroundColor(aBackground);
    return Render::RenderToImage(*aCamera, aWidth, aHeight);
}

} // namespace

bool StudioRenderer::Start(std::string& aError)
{
    return Studio::StartHeadless(aError);
}

std::shared_ptr<Render::Texture2D> StudioRenderer::RenderCutout(const std::vector<StudioItem>& aItems, int aWidth,
                                                                int aHeight, float aYaw, float aPitch, float aMargin)
{
    std::vector<Engine::GameObject*> objects;
    Render::Bounds bounds;
    bool first = true;
    for (const StudioItem& item : aItems) {
        // An item without a mesh adds neither an object nor anything to the bounds.
        if (!item.Mesh)
            continue;
        Engine::GameObject* object = Engine::GameObject::Create(item.Mesh->GetName());
        object->AddComponent<Render::MeshFilter>()->SetSharedMesh(item.Mesh);
        // Empty slots are passed over here but stay in the list given to the renderer, so the
        // other materials keep their submesh index.
        for (const auto& material : item.Materials) {
            if (material)
                ApplyShowroomCubes(*material);
        }
        object->AddComponent<Render::MeshRenderer>()->SetSharedMaterials(item.Materials);
        objects.push_back(object);
        // The first mesh replaces the default bounds, whose own box would otherwise count in the
        // framing. The objects are not moved after creation, so mesh bounds serve directly as
        // world bounds.
        if (first)
            bounds = item.Mesh->GetBounds();
        else
            bounds.Encapsulate(item.Mesh->GetBounds());
        first = false;
    }
    // Leaves before the lights and the camera exist, so there is nothing to clean up.
    if (objects.empty())
        return nullptr;

    // Less ambient light than the showroom's: the light cube adds the rest.
    const Studio::StudioLights lights({0.22f, 0.23f, 0.25f, 1.0f}, 0.45f);

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Studio Camera");
    auto* camera = cameraObject->AddComponent<Render::Camera>();
    camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
    const float fov = 28.0f;
    camera->SetFieldOfView(fov);
    const glm::vec3 centre = bounds.center;
    const float radius = glm::length(bounds.extents);
    // With pitch 0, yaw 0 puts the camera on +X beside the vehicle and yaw 90 puts it on +Z in
    // front of it.
    const float yaw = glm::radians(aYaw);
    const float pitch = glm::radians(aPitch);
    // The vehicle faces +Z with its right side towards +X.
    const glm::vec3 toCamera(std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch));
    const float aspect = static_cast<float>(aWidth) / static_cast<float>(aHeight);
    const float halfVertical = glm::radians(fov * 0.5f);
    // The aspect scales the tangent, not the angle: at 2:1 the half angle grows from 14 to about
    // 26.5 degrees, not 28.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * aspect);
    // Fit the eight corners of the bounds into the picture: the distance at
    // which the widest corner, seen in perspective, meets the margin.
    const glm::vec3 extents = bounds.extents;
    // aPitch has to stay short of 90 degrees, where the view direction is parallel to the Y axis
    // and the cross product has no length to normalise. The up vector needs no normalising, as it
    // comes from two perpendicular unit vectors.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), -toCamera));
    const glm::vec3 up = glm::cross(-toCamera, right);
    // Gives the share of the half picture that the outermost corner reaches at this distance: 1
    // touches the edge, 0.5 lies halfway out, and more than 1 is cut off.
    const auto fill = [&](float aDistance) {
        float ratio = 0.0f;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the index choose the signs: corner 5, binary 101, is +x, -y, +z.
            const glm::vec3 offset((corner & 1 ? 1.0f : -1.0f) * extents.x, (corner & 2 ? 1.0f : -1.0f) * extents.y,
                                   (corner & 4 ? 1.0f : -1.0f) * extents.z);
            // Corners towards the camera have less depth and so appear larger. The lower limit
            // keeps the divisor positive for a corner level with the camera or behind it.
            const float depth = std::max(aDistance - glm::dot(offset, toCamera), 0.01f);
            ratio = std::max({ratio, std::abs(glm::dot(offset, right)) / (depth * std::tan(halfHorizontal)),
                              std::abs(glm::dot(offset, up)) / (depth * std::tan(halfVertical))});
        }
        return ratio;
    };
    // A generous start, about five radii away at this field of view, with every corner well in
    // front of the camera.
    float distance = radius / std::tan(halfVertical) + radius;
    // Each step scales the distance by how far the fill misses its goal and settles where fill is
    // 1 / aMargin, about 0.93 for 1.08. One step is not enough, because the depth of the corners
    // does not scale with the distance. The limit of 1.05 radii keeps the camera outside the
    // sphere around the bounds.
    for (int step = 0; step < 8; ++step)
        distance = std::max(distance * fill(distance) * aMargin, radius * 1.05f);
    // The clip range leaves one radius to spare before and behind the sphere around the bounds.
    // The near plane must stay positive, which the minimum ensures when the camera is close.
    camera->SetNearClipPlane(std::max(0.05f, distance - radius * 2.0f));
    camera->SetFarClipPlane(distance + radius * 2.0f);
    cameraObject->GetTransform()->SetPosition(centre + toCamera * distance);
    cameraObject->GetTransform()->LookAt(centre);

    // Opaque surfaces write alpha 1 over a clear of alpha 0: the resolved
    // multisamples give the coverage, and the colour is un-mixed from black.
    auto shot = Capture(camera, aWidth, aHeight, {0, 0, 0, 0});
    // Stays null when the capture fails, and the clean-up below still runs.
    std::shared_ptr<Render::Texture2D> result;
    if (shot) {
        std::vector<Render::Color32> pixels = shot->GetPixels32();
        for (Render::Color32& pixel : pixels) {
            // Uncovered pixels are cleared here, since the division below needs an alpha above
            // zero.
            if (pixel.a == 0) {
                pixel = Render::Color32(0, 0, 0, 0);
                continue;
            }
            const int alpha = pixel.a;
            // Divides the colour by its coverage, with alpha / 2 added to round to nearest: at
            // alpha 128 a stored 64 becomes (16320 + 64) / 128 = 128. The cap catches a colour
            // stored brighter than its alpha, which would overflow the byte.
            const auto unmix = [alpha](std::uint8_t aValue) {
                return static_cast<std::uint8_t>(std::min(255, (int(aValue) * 255 + alpha / 2) / alpha));
            };
            pixel = Render::Color32(unmix(pixel.r), unmix(pixel.g), unmix(pixel.b), pixel.a);
        }
        result = Render::Texture2D::Create(aWidth, aHeight, Render::TextureFormat::RGBA32);
        result->SetPixels32(pixels);
    }

    // The camera and the items go at once, so that nothing of this shot is left in the scene for
    // the next one.
    Engine::DestroyImmediate(cameraObject);
    for (Engine::GameObject* object : objects)
        Engine::DestroyImmediate(object);
    return result;
}

} // namespace DemoContent
