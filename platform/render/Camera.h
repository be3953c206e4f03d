#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/render/Color.h"
#include "platform/render/Ray.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Render {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Draws the mesh renderers whose layer its culling mask holds, from its
// transform (looking along +Z), into its target texture or the screen.
// Enabled cameras draw every frame in depth order; Render() draws once on
// demand, also when disabled.
class Camera : public Engine::ComponentT<Camera, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<Camera> aTable);
    Camera() = default;
    Camera(const Camera& aOther) = default;
    ~Camera() override;

    // The first enabled camera that counts as main: SetMain(true), or, when
    // never set, a camera on an object named "Main Camera".
    static Camera* GetMain();
    // The camera drawing right now (inside OnWillRenderObject), else null.
    static Camera* GetCurrent();
    // Enabled cameras, by depth (then by the order they were enabled).
    static std::vector<Camera*> GetAllCameras();

    bool IsMain() const;
    void SetMain(bool aMain) { _main = aMain; }

    CameraClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags aFlags) { _clearFlags = aFlags; }
    Color GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& aColor) { _backgroundColor = aColor; }

    // Vertical field of view in degrees.
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float aDegrees) { _fieldOfView = aDegrees; }
    // Width over height; follows the target until set.
    float GetAspect() const;
    void SetAspect(float aAspect) { _aspect = aAspect; }
    void ResetAspect() { _aspect.reset(); }
    float GetNearClipPlane() const { return _near; }
    void SetNearClipPlane(float aDistance) { _near = aDistance; }
    float GetFarClipPlane() const { return _far; }
    void SetFarClipPlane(float aDistance) { _far = aDistance; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool aOrthographic) { _orthographic = aOrthographic; }
    // Half the view's height in world units.
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float aSize) { _orthographicSize = aSize; }

    std::uint32_t GetCullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t aMask) { _cullingMask = aMask; }
    float GetDepth() const { return _depth; }
    void SetDepth(float aDepth) { _depth = aDepth; }

    // None: the screen.
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> aTexture) { _targetTexture = std::move(aTexture); }
    int GetPixelWidth() const;
    int GetPixelHeight() const;

    // Draws once now into the target. False when nothing could be drawn.
    bool Render();

    // World to camera space (the camera looks along −Z there) and back.
    glm::mat4 GetWorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const glm::mat4& aMatrix) { _worldToCamera = aMatrix; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
    glm::mat4 GetCameraToWorldMatrix() const;
    glm::mat4 GetProjectionMatrix() const;
    void SetProjectionMatrix(const glm::mat4& aMatrix) { _projection = aMatrix; }
    void ResetProjectionMatrix() { _projection.reset(); }
    // The projection with its near plane replaced by aClipPlane (camera
    // space), so nothing on the plane's negative side is drawn.
    glm::mat4 CalculateObliqueMatrix(const glm::vec4& aClipPlane) const;

    // Screen points are pixels of the target from its bottom-left corner, z
    // the distance in front of the camera in world units.
    glm::vec3 WorldToScreenPoint(const glm::vec3& aPosition) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& aPosition) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& aPosition) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& aPosition) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& aPosition) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& aPosition) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(const glm::vec3& aPosition) const;
    Ray ViewportPointToRay(const glm::vec3& aPosition) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.192157f, 0.301961f, 0.474510f, 0.0f};
    float _fieldOfView = 60.0f;
    std::optional<float> _aspect;
    float _near = 0.3f;
    float _far = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    std::uint32_t _cullingMask = 0xffffffffu;
    float _depth = 0.0f;
    std::shared_ptr<RenderTexture> _targetTexture;
    std::optional<glm::mat4> _worldToCamera;
    std::optional<glm::mat4> _projection;
    std::optional<bool> _main;
};

} // namespace Render
