/*
 * Renders a red cube over floors of mirror material into an offscreen target and reads pixels back
 * to check the reflection. The fixture builds the camera and the cube, a test adds its floors
 * through MakeMirror, and RenderView draws one frame, after which the floor's material holds the
 * mirror's texture in "_ReflectionTex". MirrorImageOf tells which pixel to read. Other checks
 * follow the mirror's bookkeeping: a texture per mirror, and reflection cameras counted by name as
 * mirrors are rendered, resized and switched off.
 */
#include "src/toolkit/effects/MirrorReflection.h"

#include "platform/render/Shader.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"

#include <string>

namespace {

using EffectsTest::ColorNear;
using Render::Color32;

// A red cube standing above a mirror floor, seen from in front and above.
class MirrorReflectionTest : public EffectsTest::RenderFixture {
protected:
    void SetUp() override
    {
        EffectsTest::RenderFixture::SetUp();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({0.0f, 1.5f, -4.0f});
        cameraObject->GetTransform()->LookAt(glm::vec3(0.0f, 0.2f, 0.0f));
        camera = cameraObject->AddComponent<Render::Camera>();
        camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
        target = Render::RenderTexture::Make(kWidth, kHeight, 24);
        camera->SetTargetTexture(target);

        // Unlit, so the cube's pixels keep its plain red whatever the lighting; centred at height
        // 1, it stands clear of the floor.
        RenderTest::MakeObject("Cube", Render::Mesh::CreateCube(1.0f), RenderTest::UnlitColor({1.0f, 0.0f, 0.0f, 1.0f}),
                               {0.0f, 1.0f, 0.0f});
    }

    // A floor of mirror material; the reflection replaces its own colour.
    MirrorReflection* MakeMirror(const std::string& aName, float aX, float aWidth)
    {
        auto material = Render::Material::Create("FX/MirrorReflection");
        // Blue occurs in neither the cube nor the background, so blue in a floor pixel means the
        // floor's own colour is showing.
        material->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
        material->SetFloat("_ReflectionStrength", 1.0f);
        Render::MeshRenderer* floor =
            RenderTest::MakeObject(aName, Render::Mesh::CreatePlane(aWidth, 8.0f), material, {aX, 0.0f, 0.0f});
        auto* mirror = floor->GetGameObject()->AddComponent<MirrorReflection>();
        // The size test relies on this start value: it expects a texture 64 wide before it asks
        // for 32.
        mirror->TextureSize = 64;
        return mirror;
    }

    std::shared_ptr<Render::Texture2D> RenderView()
    {
        // EXPECT, because the ASSERT macros need a function returning void.
        EXPECT_TRUE(camera->Render());
        return Read(target);
    }

    // Where the camera sees the mirror image of a point at height aY above the
    // floor at (aX, aZ): below the floor, as a mirror shows it.
    glm::ivec2 MirrorImageOf(float aX, float aY, float aZ) const
    {
        // A point at height y mirrored in a plane at height h lands at 2h - y. With h = 0.07,
        // height 0.8 becomes 0.14 - 0.8 = -0.66.
        const glm::vec3 screen = camera->WorldToScreenPoint({aX, 2.0f * 0.07f - aY, aZ});
        return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
    }

    static int CountReflectionCameras()
    {
        int count = 0;
        for (Render::Camera* each : Engine::GameObject::FindObjectsOfType<Render::Camera>(true)) {
            // rfind with start position 0 can only match at the beginning, so this counts names
            // having the prefix, whatever id follows.
            count += each->GetGameObject()->GetName().rfind("Mirror Refl Camera id", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    Render::Camera* camera = nullptr;
    std::shared_ptr<Render::RenderTexture> target;
};

TEST_F(MirrorReflectionTest, TheFloorShowsTheObjectMirroredBelowIt)
{
    MirrorReflection* mirror = MakeMirror("Floor", 0.0f, 8.0f);
    const glm::ivec2 image = MirrorImageOf(0.0f, 0.8f, 0.0f);
    const glm::vec3 cube = camera->WorldToScreenPoint({0.0f, 1.0f, 0.0f});
    // Without these two the pixel reads below could miss the picture, or hit the cube itself
    // instead of its image.
    ASSERT_GT(image.y, 2);
    ASSERT_LT(image.y, static_cast<int>(cube.y));

    auto view = RenderView();
    EXPECT_TRUE(ColorNear(view->GetPixel32(static_cast<int>(cube.x), static_cast<int>(cube.y)), {255, 0, 0, 255}, 8));
    EXPECT_TRUE(ColorNear(view->GetPixel32(image.x, image.y), {255, 0, 0, 255}, 24));
    // Beside the mirror image the floor reflects the black background.
    EXPECT_TRUE(ColorNear(view->GetPixel32(2, image.y), {0, 0, 0, 255}, 24));

    // Without the script the floor keeps its own colour there.
    mirror->SetEnabled(false);
    // A fresh material carries nothing over from the first render, and at strength 0 the floor
    // shows its own blue.
    auto plain = Render::Material::Create("FX/MirrorReflection");
    plain->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    plain->SetFloat("_ReflectionStrength", 0.0f);
    mirror->GetComponent<Render::MeshRenderer>()->SetSharedMaterial(plain);
    view = RenderView();
    const Color32 floor = view->GetPixel32(image.x, image.y);
    // The same pixel was nearly full red with the script running, so this tells that the
    // reflection, not the cube, had coloured it.
    EXPECT_LT(floor.r, 40);
    EXPECT_GT(floor.b, floor.r);
}

TEST_F(MirrorReflectionTest, TwoMirrorsEachRenderTheirOwnReflectionOnce)
{
    // Four wide and centred at -2 and 2, the floors meet at x = 0 without overlapping.
    MirrorReflection* left = MakeMirror("LeftFloor", -2.0f, 4.0f);
    MirrorReflection* right = MakeMirror("RightFloor", 2.0f, 4.0f);
    RenderView();

    // MakeMirror gives each floor a material of its own; with one material for both, the second
    // texture would replace the first.
    auto leftTexture = left->GetComponent<Render::MeshRenderer>()->GetSharedMaterial()->GetTexture("_ReflectionTex");
    auto rightTexture = right->GetComponent<Render::MeshRenderer>()->GetSharedMaterial()->GetTexture("_ReflectionTex");
    ASSERT_TRUE(leftTexture);
    ASSERT_TRUE(rightTexture);
    EXPECT_NE(leftTexture, rightTexture);
    EXPECT_EQ(leftTexture->GetName(), "__MirrorReflection" + std::to_string(left->GetInstanceID()));
    // Each mirror saw the other inside its reflection and left it alone: one
    // reflection camera each, for the main camera only.
    EXPECT_EQ(CountReflectionCameras(), 2);

    // A second frame must reuse the cameras of the first: the count stays at 2 instead of growing
    // to 4.
    RenderView();
    EXPECT_EQ(CountReflectionCameras(), 2);
}

TEST_F(MirrorReflectionTest, SizeChangesRebuildAndDisablingCleansUp)
{
    MirrorReflection* mirror = MakeMirror("Floor", 0.0f, 8.0f);
    auto material = mirror->GetComponent<Render::MeshRenderer>()->GetSharedMaterial();
    RenderView();
    ASSERT_TRUE(material->GetTexture("_ReflectionTex"));
    EXPECT_EQ(material->GetTexture("_ReflectionTex")->GetWidth(), 64);

    // Setting the field is enough; the next render finds the size changed and swaps the texture on
    // the same material.
    mirror->TextureSize = 32;
    RenderView();
    EXPECT_EQ(material->GetTexture("_ReflectionTex")->GetWidth(), 32);

    mirror->SetEnabled(false);
    // Counted with no render in between, so disabling by itself has to remove the camera.
    EXPECT_EQ(CountReflectionCameras(), 0);
    mirror->SetEnabled(true);
    RenderView();
    EXPECT_EQ(CountReflectionCameras(), 1);
}

TEST_F(MirrorReflectionTest, BlurredReflectionStillShowsTheObject)
{
    MirrorReflection* mirror = MakeMirror("Floor", 0.0f, 8.0f);
    mirror->BlurShader = Render::Shader::Find("Hidden/FourTapBlur");
    mirror->BlurIterations = 2;
    const glm::ivec2 image = MirrorImageOf(0.0f, 0.8f, 0.0f);
    auto view = RenderView();
    // Blurring mixes in the black around the cube's image, so only clearly dominant red is asked
    // for, not a colour near 255.
    const Color32 reflected = view->GetPixel32(image.x, image.y);
    EXPECT_GT(reflected.r, 100);
    EXPECT_LT(reflected.g, 40);
    // A blur pass that left its target active would send later drawing into the wrong texture.
    EXPECT_EQ(Render::RenderTexture::GetActive(), nullptr);
}

} // namespace
