#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Render {
class Camera;
class Material;
class RenderTexture;
class Shader;
} // namespace Render

// A flat mirror (a showroom floor): each camera that is about to draw it
// first renders the scene mirrored in its plane into a texture, optionally
// blurred, which the surface's materials read as "_ReflectionTex".
class MirrorReflection : public Engine::ComponentT<MirrorReflection> {
public:
    static void DescribeProperties(Engine::PropertyTable<MirrorReflection> aTable);
    MirrorReflection() = default;
    // Copied by its property table (Instantiate): a copy shares the settings only; its textures and cameras
    // come on its own first rendering.
    MirrorReflection(const MirrorReflection&) = delete;
    ~MirrorReflection() override;

    bool DisablePixelLights = true;
    int TextureSize = 512;
    float ClipPlaneOffset = 0.07f;
    std::uint32_t ReflectLayers = 0xffffffffu;
    bool ReflectFlares = true;
    glm::vec3 LocalUp{0.0f, 1.0f, 0.0f};
    std::shared_ptr<Render::Shader> BlurShader;
    int BlurIterations = 2;
    float BlurSpread = 1.0f;

    void OnWillRenderObject() override;
    void OnDisable() override;

    // The reflection matrix of the plane n·x + d = 0 (n = xyz of aPlane).
    static glm::mat4 CalculateReflectionMatrix(const glm::vec4& aPlane);

private:
    void CreateMirrorObjects(Render::Camera& aCurrentCamera, Render::Camera*& aReflectionCamera);
    static void UpdateCameraModes(const Render::Camera& aSource, Render::Camera& aDestination);
    glm::vec4 CameraSpacePlane(const Render::Camera& aCamera, const glm::vec3& aPosition, const glm::vec3& aNormal,
                               float aSideSign) const;
    void Blur(float aAspect);
    void DownSample4x(const std::shared_ptr<Render::RenderTexture>& aSource,
                      const std::shared_ptr<Render::RenderTexture>& aDestination);
    void FourTapCone(const std::shared_ptr<Render::RenderTexture>& aSource,
                     const std::shared_ptr<Render::RenderTexture>& aDestination, int aIteration, float aAspect);
    void DestroyMirrorObjects();

    // Shared by every mirror: set while any mirror renders its reflection,
    // so mirrors seen in a reflection are skipped and nothing recurses.
    static bool _InsideRendering;

    std::unordered_map<Engine::Ref<Render::Camera>, Engine::Ref<Render::Camera>> _ReflectionCameras;
    std::shared_ptr<Render::RenderTexture> _ReflectionTexture;
    int _OldReflectionTextureSize = 0;
    std::shared_ptr<Render::Material> _BlurMaterial;
};
