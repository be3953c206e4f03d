/*
 * Keeps one shared list of enabled cameras and works out the matrices and point conversions for a
 * camera's settings. Enabling adds a camera to the list, disabling or destroying takes it out, and
 * lookups walk a copy sorted by depth. World points go through the world-to-camera matrix, the
 * projection and a divide by w to reach viewport coordinates; the screen functions add a scaling
 * by the target's size. An aspect or matrix that was set explicitly replaces the computed one.
 */
#include "platform/render/Camera.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace Render {

namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled()
{
    // Never destroyed: cameras may be destroyed during static destruction.
    static std::vector<Camera*>& cameras = *new std::vector<Camera*>();
    return cameras;
}

} // namespace

Camera::~Camera()
{
    auto& cameras = Enabled();
    // Leaves no dangling pointer when a camera is destroyed while still listed; changes nothing
    // for one that is not.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::OnEnable()
{
    auto& cameras = Enabled();
    // Enabling again keeps the camera's first place, so it is listed just once.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end())
        cameras.push_back(this);
}

void Camera::OnDisable()
{
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::GetMain()
{
    // The list is in depth order, so among several main cameras the lowest depth wins.
    for (Camera* camera : GetAllCameras()) {
        if (camera->IsMain())
            return camera;
    }
    return nullptr;
}

Camera* Camera::GetCurrent()
{
    return Renderer::GetCurrentCamera();
}

std::vector<Camera*> Camera::GetAllCameras()
{
    // A copy, so the stored list stays in the order of enabling, which the stable sort keeps among
    // equal depths. Cameras can be enabled or disabled while a caller walks the result.
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* aLeft, const Camera* aRight) { return aLeft->_depth < aRight->_depth; });
    return cameras;
}

bool Camera::IsMain() const
{
    // An explicit value wins both ways: after SetMain(false) even an object named "Main Camera"
    // does not count.
    if (_main)
        return *_main;
    return GetGameObject() && GetGameObject()->GetName() == "Main Camera";
}

int Camera::GetPixelWidth() const
{
    return _targetTexture ? _targetTexture->GetWidth() : GraphicsDevice::GetScreenSize().x;
}

int Camera::GetPixelHeight() const
{
    return _targetTexture ? _targetTexture->GetHeight() : GraphicsDevice::GetScreenSize().y;
}

float Camera::GetAspect() const
{
    if (_aspect)
        return *_aspect;
    const int height = GetPixelHeight();
    // 1920 by 1080 gives about 1.78; a height of 0 gives 1 instead of a division by zero.
    return height > 0 ? static_cast<float>(GetPixelWidth()) / static_cast<float>(height) : 1.0f;
}

bool Camera::Render()
{
    return Renderer::RenderCamera(*this);
}

glm::mat4 Camera::GetWorldToCameraMatrix() const
{
    if (_worldToCamera)
        return *_worldToCamera;
    const Engine::Transform* transform = GetTransform();
    // Without a transform the camera counts as standing unrotated at the world origin.
    if (!transform)
        return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // Position and rotation only; the camera's scale does not stretch the view.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform->GetPosition()) * glm::mat4_cast(transform->GetRotation());
    // Undoes the camera's pose first, then flips z: a point 5 units ahead along the transform's +Z
    // lands at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::GetCameraToWorldMatrix() const
{
    return glm::inverse(GetWorldToCameraMatrix());
}

glm::mat4 Camera::GetProjectionMatrix() const
{
    if (_projection)
        return *_projection;
    const float aspect = GetAspect();
    if (_orthographic) {
        // Size 5 at aspect 2 spans -10 to 10 across and -5 to 5 up.
        return glm::ortho(-_orthographicSize * aspect, _orthographicSize * aspect, -_orthographicSize,
                          _orthographicSize, _near, _far);
    }
    return glm::perspective(glm::radians(_fieldOfView), aspect, _near, _far);
}

glm::mat4 Camera::CalculateObliqueMatrix(const glm::vec4& aClipPlane) const
{
    glm::mat4 projection = GetProjectionMatrix();
    auto sign = [](float aValue) { return aValue > 0.0f ? 1.0f : (aValue < 0.0f ? -1.0f : 0.0f); };
    // The far corner of the view volume opposite the plane, in camera space.
    const glm::vec4 corner = glm::inverse(projection) * glm::vec4(sign(aClipPlane.x), sign(aClipPlane.y), 1.0f, 1.0f);
    // The factor 2 / dot puts the corner, whose clip w is 1, at clip z = 2 - 1 = 1, still on the
    // far plane. Points on the clip plane get z = -w, which is the near plane.
    const glm::vec4 scaled = aClipPlane * (2.0f / glm::dot(aClipPlane, corner));
    // Third row becomes the scaled plane minus the fourth row.
    for (int column = 0; column < 4; ++column)
        projection[column][2] = scaled[column] - projection[column][3];
    return projection;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& aPosition) const
{
    const glm::vec4 view = GetWorldToCameraMatrix() * glm::vec4(aPosition, 1.0f);
    const glm::vec4 clip = GetProjectionMatrix() * view;
    // In perspective a point level with the camera has w = 0; the tiny value avoids dividing by
    // it.
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    // Maps -1..1 to 0..1, so clip x = 0 becomes 0.5. The returned z is negative for points behind
    // the camera.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& aPosition) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(aPosition));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& aPosition) const
{
    // The minimum of 1 avoids a division by zero when the target has no size.
    return {aPosition.x / static_cast<float>(std::max(1, GetPixelWidth())),
            aPosition.y / static_cast<float>(std::max(1, GetPixelHeight())), aPosition.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& aPosition) const
{
    return {aPosition.x * static_cast<float>(GetPixelWidth()), aPosition.y * static_cast<float>(GetPixelHeight()),
            aPosition.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& aPosition) const
{
    // The pixel's line between the near and far planes, in camera space,
    // taken at the asked distance in front of the camera.
    const glm::mat4 inverse = glm::inverse(GetProjectionMatrix());
    const glm::vec2 ndc(aPosition.x * 2.0f - 1.0f, aPosition.y * 2.0f - 1.0f);
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // In perspective the unprojected points have a w other than 1, so z is a distance only after
    // this divide.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const float nearDistance = -nearPoint.z;
    const float farDistance = -farPoint.z;
    const float span = farDistance - nearDistance;
    // With planes at 0.3 and 1000, a distance of 10 gives t = 9.7 / 999.7, about 0.0097. t is not
    // clamped, so distances outside the planes continue along the same line.
    const float t = span != 0.0f ? (aPosition.z - nearDistance) / span : 0.0f;
    const glm::vec4 point = nearPoint + (farPoint - nearPoint) * t;
    return glm::vec3(GetCameraToWorldMatrix() * glm::vec4(glm::vec3(point), 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& aPosition) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(aPosition));
}

Ray Camera::ViewportPointToRay(const glm::vec3& aPosition) const
{
    // Inverts projection and view together, so both points come out directly in world space.
    const glm::mat4 inverse = glm::inverse(GetProjectionMatrix() * GetWorldToCameraMatrix());
    const glm::vec2 ndc(aPosition.x * 2.0f - 1.0f, aPosition.y * 2.0f - 1.0f);
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Ray Camera::ScreenPointToRay(const glm::vec3& aPosition) const
{
    return ViewportPointToRay(ScreenToViewportPoint(aPosition));
}

void Camera::DescribeProperties(Engine::PropertyTable<Camera> aTable)
{
    aTable.Field("fieldOfView", &Camera::GetFieldOfView, &Camera::SetFieldOfView)
        .Field("nearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane)
        .Field("farClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane)
        .Field("orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic)
        .Field("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize)
        .Field("depth", &Camera::GetDepth, &Camera::SetDepth)
        .Field("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask)
        .Custom(
            "clearFlags",
            [](Camera& aCamera, const nlohmann::json& aJson, std::string& aProblem) {
                // The integer test must come first, because get<int>() throws on text; 2.0 is
                // refused too, as JSON holds it as a float.
                if (!aJson.is_number_integer() || aJson.get<int>() < 1 || aJson.get<int>() > 4) {
                    aProblem = "is not a whole number from 1 to 4";
                    return false;
                }
                aCamera.SetClearFlags(static_cast<CameraClearFlags>(aJson.get<int>()));
                return true;
            },
            [](const Camera& aCamera, nlohmann::json& aJson) {
                aJson["clearFlags"] = static_cast<int>(aCamera.GetClearFlags());
            })
        .Field("backgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor)
        .Field("main", &Camera::IsMain, &Camera::SetMain);
}

} // namespace Render
