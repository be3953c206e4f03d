/*
 * Renders one scene with a lit sphere, a textured cube, a floor and a directional light, and
 * writes it to a PNG in /tmp to be looked at. No pixel is compared; the only expectation is that
 * the error list stays empty.
 */
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/Light.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Cubemap.h"
#include "platform/render/Shader.h"

namespace RenderTest {
namespace {

class Scratch : public RenderFixture {};

TEST_F(Scratch, Picture)
{
    // Set before the frame is drawn, and the same size as ReadTarget reads back below.
    Engine::Screen::SetSize(512, 384);
    auto* camera = MakeCamera(Render::Color(0.1f, 0.1f, 0.2f, 1.0f));
    camera->GetTransform()->SetPosition({0.0f, 2.0f, -6.0f});
    // Comes after SetPosition, because the direction to the origin depends on where the camera
    // stands.
    camera->GetTransform()->LookAt(glm::vec3(0.0f));
    auto lit = Render::Material::Create("Standard");
    lit->SetColor(Render::Color(0.8f, 0.2f, 0.2f, 1.0f));
    lit->SetFloat("_Shininess", 0.3f);
    MakeObject("Sphere", Render::Mesh::CreateSphere(0.8f), lit, {-1.2f, 0.0f, 0.0f});
    auto tex = Render::Texture2D::Create(4, 4);
    // Red grows with x and green with y in steps of 60, so texel (3, 3) is (180, 180, 0).
    for (int y = 0; y < 4; ++y) for (int x = 0; x < 4; ++x)
        tex->SetPixel32(x, y, Render::Color32(x * 60, y * 60, 0, 255));
    // Point filtering keeps the 16 texels as hard-edged squares instead of blending them.
    tex->SetFilterMode(Render::FilterMode::Point);
    auto unlit = Render::Material::Create("Unlit/Texture");
    unlit->SetMainTexture(tex);
    auto* cube = MakeObject("Cube", Render::Mesh::CreateCube(1.2f), unlit, {1.2f, 0.0f, 0.0f});
    cube->GetTransform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
    auto floorMat = Render::Material::Create("Standard");
    floorMat->SetColor(Render::Color(0.5f, 0.5f, 0.5f, 1.0f));
    MakeObject("Floor", Render::Mesh::CreatePlane(8, 8, 1), floorMat, {0.0f, -0.8f, 0.0f});
    auto* lightObject = Engine::GameObject::Create("Light");
    lightObject->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = lightObject->AddComponent<Render::Light>();
    light->SetType(Render::LightType::Directional);
    Render::Renderer::Install();
    Engine::Player::Step();
    auto image = ReadTarget(512, 384);
    Render::ImageFile::WriteBytes("/tmp/scratch.png", image->EncodeToPNG());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

} // namespace
} // namespace RenderTest
