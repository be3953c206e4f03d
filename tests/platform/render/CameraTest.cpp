/*
 * Checks how a camera maps between world, screen, viewport and camera space, and how replaced view
 * and projection matrices change what it shows. Most tests start from the fixture's camera, five
 * units in front of the world origin, and compare numbers; the mirror test renders and reads
 * pixels back. The last two cover the choice of the main camera and the filling of a camera from
 * JSON through the component registry.
 */
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Rotation.h"
#include "platform/render/RenderComponents.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

namespace RenderTest {
namespace {

class RenderCameraTest : public RenderFixture {};

// Gives the spot on the ray's line closest to the point, by projecting the offset from the origin
// onto the direction. This holds only for a direction of length one, which the caller checks
// first.
glm::vec3 PointOnRay(const Render::Ray& aRay, const glm::vec3& aPoint)
{
    return aRay.GetPoint(glm::dot(aPoint - aRay.origin, aRay.direction));
}

TEST_F(RenderCameraTest, ScreenPointsAndRaysRoundTrip)
{
    struct Case {
        const char* name;
        bool orthographic;
        glm::vec3 cameraPosition;
        glm::vec3 cameraEuler;
    };
    const Case cases[] = {
        {"perspective, identity", false, {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f}},
        {"perspective, turned", false, {3.0f, 2.0f, -4.0f}, {20.0f, -35.0f, 10.0f}},
        {"orthographic, turned", true, {-2.0f, 1.0f, -6.0f}, {10.0f, 25.0f, 0.0f}},
    };
    const glm::vec3 points[] = {{0.0f, 0.0f, 0.0f}, {0.7f, -0.4f, 1.5f}, {-1.2f, 0.9f, 3.0f}};
    Render::Camera* camera = MakeCamera();
    // One camera serves all cases, so each sets projection, position and rotation anew and
    // inherits nothing from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetOrthographic(c.orthographic);
        camera->GetTransform()->SetPosition(c.cameraPosition);
        camera->GetTransform()->SetEulerAngles(c.cameraEuler);
        for (const glm::vec3& point : points) {
            const glm::vec3 screen = camera->WorldToScreenPoint(point);
            // The z of the screen point carries the depth; without it the way back to a single
            // world point would be lost.
            const glm::vec3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_LT(glm::length(back - point), 1e-3f);
            const Render::Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-4f);
            EXPECT_LT(glm::length(PointOnRay(ray, point) - point), 1e-3f) << "the ray misses the point";
            // The ray starts on the near plane, in front of the camera.
            const glm::vec3 toOrigin = ray.origin - c.cameraPosition;
            // Measured along the forward axis, because a ray away from the centre of the screen
            // starts farther from the camera than the near distance.
            EXPECT_NEAR(glm::dot(toOrigin, camera->GetTransform()->GetForward()), camera->GetNearClipPlane(), 1e-3f);
        }
    }
}

TEST_F(RenderCameraTest, ScreenSpaceFollowsTheEngineAxes)
{
    Render::Camera* camera = MakeCamera();
    const glm::vec3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, kWidth / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, kHeight / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 5.0f, 1e-4f) << "z is the distance in front of the camera";
    EXPECT_GT(camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x, centre.x) << "+X is to the right";
    EXPECT_GT(camera->WorldToScreenPoint({0.0f, 1.0f, 0.0f}).y, centre.y) << "+Y is up";
    // The sign is opposite to that of the screen point: 5 units ahead is z 5 there and -5 here.
    const glm::vec4 inCamera = camera->GetWorldToCameraMatrix() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(inCamera.z, -5.0f, 1e-4f) << "camera space looks along -Z";
    // The middle of the view at distance 5 is the world origin again, hence the expected length of
    // zero.
    const glm::vec3 viewport = camera->ViewportToWorldPoint({0.5f, 0.5f, 5.0f});
    EXPECT_LT(glm::length(viewport), 1e-3f);
    EXPECT_NEAR(camera->GetAspect(), static_cast<float>(kWidth) / kHeight, 1e-5f);
    // A set aspect overrides the one taken from the target's size until it is reset.
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_NEAR(camera->GetAspect(), static_cast<float>(kWidth) / kHeight, 1e-5f);
}

TEST_F(RenderCameraTest, ObliqueProjectionClipsWhatLiesBehindThePlane)
{
    Render::Camera* camera = MakeCamera();
    // A plane through z = 1 (world) facing away from the camera, in camera space.
    const glm::mat4 view = camera->GetWorldToCameraMatrix();
    // The w of 0 keeps the camera's position out of a direction; the point on the plane below uses
    // 1 and is moved by it.
    const glm::vec3 normal = glm::normalize(glm::vec3(view * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f)));
    const glm::vec3 onPlane = glm::vec3(view * glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    // Four numbers (n, d) with dot(n, p) + d = 0 on the plane. Here n is (0, 0, -1) and the point
    // (0, 0, -6), so d is -6: world z 2 gives 7 - 6 = 1 and is kept, z 0.5 gives 5.5 - 6 = -0.5
    // and is clipped.
    const glm::vec4 plane(normal, -glm::dot(normal, onPlane));
    const glm::mat4 oblique = camera->CalculateObliqueMatrix(plane);
    // Depth after the division by w, where OpenGL keeps -1 to 1 and the near plane is -1.
    auto depth = [&](const glm::vec3& aWorld) {
        const glm::vec4 clip = oblique * view * glm::vec4(aWorld, 1.0f);
        return clip.z / clip.w;
    };
    EXPECT_LT(depth({0.0f, 0.0f, 0.5f}), -1.0f) << "in front of the plane, clipped";
    EXPECT_GT(depth({0.2f, 0.1f, 2.0f}), -1.0f) << "beyond the plane, kept";
    EXPECT_LT(depth({0.2f, 0.1f, 2.0f}), 1.0f);
    // The oblique matrix keeps x and y; setting it replaces the projection.
    const glm::mat4 normalProjection = camera->GetProjectionMatrix();
    EXPECT_EQ(glm::row(oblique, 0), glm::row(normalProjection, 0));
    camera->SetProjectionMatrix(oblique);
    EXPECT_EQ(camera->GetProjectionMatrix(), oblique);
    camera->ResetProjectionMatrix();
    EXPECT_EQ(camera->GetProjectionMatrix(), normalProjection);
}

TEST_F(RenderCameraTest, MirroredViewWithInvertedCullingShowsTheReflection)
{
    // A reflection camera whose view is mirrored in the plane x = 0 sees the
    // red one-sided quad on the left where the real one stands on the right;
    // only with inverted culling does its front face survive the mirror.
    Render::Camera* camera = MakeCamera();
    MakeObject("Quad", Render::Mesh::CreateQuad(1.0f, 1.0f), UnlitColor(Render::Color(1, 0, 0, 1)), {1.2f, 0.0f, 0.0f});
    // Taken before the view is mirrored; afterwards the same world point would land on the other
    // side.
    const int left = static_cast<int>(camera->WorldToScreenPoint({-1.2f, 0.0f, 0.0f}).x);
    glm::mat4 reflection(1.0f);
    reflection[0][0] = -1.0f;
    // Multiplied on the right, the mirror acts on world positions before the view does, so x 1.2
    // is seen at -1.2. It also reverses the winding of every triangle.
    camera->SetWorldToCameraMatrix(camera->GetWorldToCameraMatrix() * reflection);
    ASSERT_TRUE(camera->Render());
    // With normal culling the reversed quad counts as a back face, and only the blue background is
    // left.
    EXPECT_TRUE(
        ColorNear(ReadTarget(kWidth, kHeight)->GetPixel32(left, kHeight / 2), Render::Color32(0, 0, 255, 255), 2));
    Render::Graphics::SetInvertCulling(true);
    ASSERT_TRUE(camera->Render());
    // The setting belongs to Graphics and not to this camera, so it is put back before anything
    // else is drawn.
    Render::Graphics::SetInvertCulling(false);
    auto image = ReadTarget(kWidth, kHeight);
    EXPECT_TRUE(ColorNear(image->GetPixel32(left, kHeight / 2), Render::Color32(255, 0, 0, 255), 2));
    // The unmirrored place has to be empty, which shows that the quad was moved and not drawn
    // twice.
    EXPECT_TRUE(ColorNear(image->GetPixel32(kWidth - left, kHeight / 2), Render::Color32(0, 0, 255, 255), 2));
}

TEST_F(RenderCameraTest, MainCameraIsTheFlaggedOrTheConventionallyNamedOne)
{
    EXPECT_EQ(Render::Camera::GetMain(), nullptr);
    Render::Camera* named = MakeCamera();
    EXPECT_EQ(Render::Camera::GetMain(), named);
    auto* other = Engine::GameObject::Create("Studio")->AddComponent<Render::Camera>();
    // Neither a second camera nor its lower depth may take the place of the main one.
    other->SetDepth(-5.0f);
    EXPECT_EQ(Render::Camera::GetMain(), named);
    named->SetMain(false);
    other->SetMain(true);
    EXPECT_EQ(Render::Camera::GetMain(), other);
    other->SetEnabled(false);
    // A disabled main camera is not replaced by the other one, though that is still enabled,
    // because its flag was cleared above.
    EXPECT_EQ(Render::Camera::GetMain(), nullptr);
}

} // namespace
} // namespace RenderTest

namespace RenderTest {
namespace {

TEST_F(RenderCameraTest, RegisteredComponentsReadTheirProperties)
{
    // Has to run first, since the registry finds components by their type name.
    Render::RenderComponents::Register();
    Engine::GameObject* object = Engine::GameObject::Create("Studio Camera");
    auto* camera = dynamic_cast<Render::Camera*>(Engine::ComponentRegistry::Create(*object, "Camera"));
    ASSERT_TRUE(camera);
    const auto* entry = Engine::ComponentRegistry::Find("Camera");
    ASSERT_TRUE(entry && !entry->properties->IsEmpty());
    // Reads the JSON into the existing camera; the checks below show that each key reached its
    // setter.
    entry->properties->Read(*camera,
                            nlohmann::json::parse(
                                R"({"fieldOfView": 35, "clearFlags": 2, "backgroundColor": [1, 0, 0, 1], "main": true,
                                    "cullingMask": 5, "depth": 3})"),
                            {});
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 35.0f);
    EXPECT_EQ(camera->GetClearFlags(), Render::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->GetBackgroundColor(), Render::Color(1, 0, 0, 1));
    // The mask is a set of bits: 5 is 1 + 4, so bits 0 and 2 are set.
    EXPECT_EQ(camera->GetCullingMask(), 5u);
    EXPECT_EQ(Render::Camera::GetMain(), camera);
    // Goes the opposite way, from the camera to JSON, and must return the depth that was read in.
    const nlohmann::json written = entry->properties->Write(*camera);
    EXPECT_EQ(written["depth"], 3.0f);
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("Light"));
}

} // namespace
} // namespace RenderTest
