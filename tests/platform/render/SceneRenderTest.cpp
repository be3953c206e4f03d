/*
 * Renders small scenes and checks single pixels of the result, from model loading and property
 * blocks through depth, layers and camera order to lighting and sky. A test places a camera and
 * objects with the shared helpers, sets the state in question, runs a frame and compares the pixel
 * where an object should or should not be. Several tests then change masks, lights or render
 * settings in place and draw again, so their later checks build on the earlier ones. Small
 * components cover what has to happen inside a frame: a capture from a coroutine at its end, and
 * calls from the renderer's callback.
 */
#include "FixtureModel.h"
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/render/Cubemap.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/GltfSceneBuilder.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

#include <cstdlib>
#include <filesystem>

namespace RenderTest {
namespace {

using Render::Color;
using Render::Color32;

// Doubles as the background: MakeCamera() called without a colour is expected to clear to it, so a
// blue pixel means nothing was drawn there.
const Color32 kBlue(0, 0, 255, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);

class RenderSceneTest : public RenderFixture {
protected:
    // Prefers the directory in BIKELOFT_BINARY_DIR and falls back to the test framework's
    // temporary directory when that is unset. create_directories accepts a directory that already
    // exists, so repeated calls are fine.
    std::filesystem::path OutputDir() const
    {
        const char* binary = std::getenv("BIKELOFT_BINARY_DIR");
        std::filesystem::path dir = std::filesystem::path(binary ? binary : ::testing::TempDir()) / "render-test-out";
        std::filesystem::create_directories(dir);
        return dir;
    }

    // Advances the engine by one whole frame and reads the screen back, so each call also moves
    // time and pending destroys on; a test that counts frames counts these calls. Install runs
    // every time and therefore has to tolerate being repeated.
    std::shared_ptr<Render::Texture2D> RenderScreen()
    {
        Render::Renderer::Install();
        Engine::Player::Step();
        return ReadTarget(kWidth, kHeight);
    }
};

// The model's pixels where its parts stand: body centre, wheel centre.
constexpr int kBodyX = 32;
// 19 pixels right of the body, so the mirrored position is 2 * 32 - 51 = 13, where a model flipped
// left to right would show its wheel.
constexpr int kWheelX = 51;
constexpr int kMidY = 24;

TEST_F(RenderSceneTest, FixtureModelRendersHeadlessToPngAndJpeg)
{
    ASSERT_EQ(std::getenv("DISPLAY"), nullptr);
    auto model = Render::GltfLoader::LoadFromMemory(WriteFixtureModel(), "fixture.glb");
    ASSERT_TRUE(model);
    // Built with an unlit shader, so the pure part colours can be expected although the scene has
    // no light.
    ASSERT_TRUE(Render::GltfSceneBuilder::Instantiate(*model, "Fixture", "Unlit/Color"));
    MakeCamera();

    auto image = RenderScreen();
    ASSERT_TRUE(image);
    EXPECT_TRUE(ColorNear(image->GetPixel32(kBodyX, kMidY), kRed, 2));
    EXPECT_TRUE(ColorNear(image->GetPixel32(kWheelX, kMidY), kGreen, 2));
    for (const glm::ivec2 corner : {glm::ivec2(1, 1), glm::ivec2(62, 1), glm::ivec2(1, 46), glm::ivec2(62, 46)})
        EXPECT_TRUE(ColorNear(image->GetPixel32(corner.x, corner.y), kBlue, 2)) << corner.x << "," << corner.y;
    // Nothing to the left of the body: the wheel is on the right as authored.
    EXPECT_TRUE(ColorNear(image->GetPixel32(2 * kBodyX - kWheelX, kMidY), kBlue, 2));

    const auto png = OutputDir() / "fixture.png";
    const auto jpg = OutputDir() / "fixture.jpg";
    ASSERT_TRUE(Render::ImageFile::WriteBytes(png.string(), image->EncodeToPNG()));
    ASSERT_TRUE(Render::ImageFile::WriteBytes(jpg.string(), image->EncodeToJPG(90)));

    // Reading the files back checks writing and loading together. PNG is lossless and must match
    // pixel for pixel; JPEG is lossy and is held to an average error and looser tolerances.
    auto fromPng = Render::Texture2D::LoadFromFile(png.string());
    auto fromJpg = Render::Texture2D::LoadFromFile(jpg.string());
    ASSERT_TRUE(fromPng && fromJpg);
    ASSERT_EQ(fromPng->GetWidth(), kWidth);
    ASSERT_EQ(fromJpg->GetHeight(), kHeight);
    EXPECT_EQ(fromPng->GetPixels32(), image->GetPixels32());
    // Sums the absolute error of the three colour channels; dividing by 3 times the pixel count
    // gives the mean per channel, which must stay below 8. Alpha is left out because JPEG does not
    // store it.
    double difference = 0.0;
    for (std::size_t i = 0; i < image->GetPixels32().size(); ++i) {
        const Color32 a = image->GetPixels32()[i];
        const Color32 b = fromJpg->GetPixels32()[i];
        difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    EXPECT_LT(difference / (3.0 * static_cast<double>(image->GetPixels32().size())), 8.0);
    EXPECT_TRUE(ColorNear(fromJpg->GetPixel32(kBodyX, kMidY), kRed, 24));
    EXPECT_TRUE(ColorNear(fromJpg->GetPixel32(kWheelX, kMidY), kGreen, 24));
    EXPECT_TRUE(ColorNear(fromJpg->GetPixel32(2, 2), kBlue, 24));
    // The streamed message is evaluated only when the expectation fails, so front() is reached
    // only with an error in the list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RenderSceneTest, PropertyBlockOverridesTheSharedColourOfOneRendererOnly)
{
    MakeCamera();
    // Both cubes hold the same material object, so a block that wrote through to the material
    // would turn the right cube green too and change the colour checked below.
    auto shared = UnlitColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    auto* left = MakeObject("Left", Render::Mesh::CreateCube(1.0f), shared, {-1.0f, 0.0f, 0.0f});
    MakeObject("Right", Render::Mesh::CreateCube(1.0f), shared, {1.0f, 0.0f, 0.0f});
    Render::MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0.0f, 1.0f, 0.0f, 1.0f));
    left->SetPropertyBlock(block);

    auto image = RenderScreen();
    // Projecting the cubes' centres gives the pixels to sample. The points stay valid for the
    // second frame because neither the camera nor the cubes move.
    const glm::vec3 leftPoint = Camera::GetMain()->WorldToScreenPoint({-1.0f, 0.0f, 0.0f});
    const glm::vec3 rightPoint = Camera::GetMain()->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(ColorNear(image->GetPixel32(int(leftPoint.x), int(leftPoint.y)), kGreen, 2));
    EXPECT_TRUE(ColorNear(image->GetPixel32(int(rightPoint.x), int(rightPoint.y)), kRed, 2));
    EXPECT_EQ(shared->GetColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));

    // An empty block takes the override away again.
    left->SetPropertyBlock(Render::MaterialPropertyBlock());
    image = RenderScreen();
    EXPECT_TRUE(ColorNear(image->GetPixel32(int(leftPoint.x), int(leftPoint.y)), kRed, 2));
}

// The opaque surfaces' depth is drawn before their colour, and what each
// draw covers stays as it was: a surface that discards (below its alpha
// cutoff), one culled from behind and a blended
// one leave the green wall behind them in view; an opaque one, also
// double-sided seen from behind, hides it with its own colour.
TEST_F(RenderSceneTest, DepthDrawnFirstKeepsWhatEachSurfaceCovers)
{
    MakeCamera(Color(0.0f, 0.0f, 0.0f, 1.0f));
    Render::RenderSettings::SetAmbientLight(Color(1.0f, 1.0f, 1.0f, 1.0f));
    MakeObject("Wall", Render::Mesh::CreateQuad(8.0f, 8.0f), UnlitColor(Color(0.0f, 1.0f, 0.0f, 1.0f)),
               {0.0f, 0.0f, 2.0f});
    // The colour's alpha is compared with the cutoff to decide whether a fragment is kept: 0.3
    // against 0.5 is discarded, 0.8 against 0.5 is drawn.
    const auto material = [](const char* aShader, const Color& aColor, float aCutoff) {
        auto made = Render::Material::Create(aShader);
        made->SetColor(aColor);
        made->SetFloat("_AlphaCutoff", aCutoff);
        return made;
    };
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    // One front surface and what the centre pixel should show. wallSeen and frontSeen are separate
    // because a blended surface lets both colours through.
    struct Case {
        const char* name;
        std::shared_ptr<Render::Material> front;
        bool fromBehind;
        bool wallSeen;
        bool frontSeen;
    };
    const Case cases[] = {
        {"opaque", UnlitColor(red), false, false, true},
        {"below its alpha cutoff", material("PBR/Standard", Color(1.0f, 0.0f, 0.0f, 0.3f), 0.5f), false, true, false},
        {"above its alpha cutoff", material("PBR/Standard", Color(1.0f, 0.0f, 0.0f, 0.8f), 0.5f), false, false, true},
        {"culled from behind", UnlitColor(red), true, true, false},
        {"double-sided from behind", material("PBR/Standard Double Sided", red, 0.0f), true, false, true},
        {"blended", material("PBR/Transparent", Color(1.0f, 0.0f, 0.0f, 0.5f), 0.0f), false, true, true},
    };
    // The wall stays throughout while the front quad is made and removed in each round, so every
    // case starts from the same scene.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.front);
        auto* front = MakeObject("Front", Render::Mesh::CreateQuad(3.0f, 3.0f), c.front);
        if (c.fromBehind)
            front->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        const Color32 seen = RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2);
        // Removed at once rather than at the end of a frame, so it cannot be drawn in the next
        // case; the pixel has already been copied.
        Engine::DestroyImmediate(front->GetGameObject());
        // The threshold of 60 only asks whether a colour is present, because lit and blended
        // surfaces need not give pure values. Half-transparent red over green is expected to leave
        // both channels above it.
        EXPECT_EQ(seen.g > 60, c.wallSeen) << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b);
        EXPECT_EQ(seen.r > 60, c.frontSeen) << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b);
    }
}

TEST_F(RenderSceneTest, CullingMaskLeavesOutObjectsOnOtherLayers)
{
    Render::Camera* camera = MakeCamera();
    auto* hidden = MakeObject("Hidden", Render::Mesh::CreateCube(1.0f), UnlitColor(Color(1, 0, 0, 1)));
    hidden->GetGameObject()->SetLayer(8);

    // Layer 8 corresponds to bit 8 of the mask. This mask has every bit but that one, so the cube
    // is skipped; the next has only that one, so it is drawn.
    camera->SetCullingMask(~(1u << 8));
    auto image = RenderScreen();
    EXPECT_TRUE(ColorNear(image->GetPixel32(kBodyX, kMidY), kBlue, 2));

    camera->SetCullingMask(1u << 8);
    image = RenderScreen();
    EXPECT_TRUE(ColorNear(image->GetPixel32(kBodyX, kMidY), kRed, 2));

    // The mask still admits layer 8, so the blue pixel comes from the disabled renderer alone.
    hidden->SetEnabled(false);
    image = RenderScreen();
    EXPECT_TRUE(ColorNear(image->GetPixel32(kBodyX, kMidY), kBlue, 2));
}

// Swaps one object for another at the end of the frame and captures at once,
// as a product shot after a change of model does.
class EndOfFrameSwap : public Engine::ComponentT<EndOfFrameSwap> {
public:
    // Resumes at the end of the frame and does the rest without yielding again, so the render
    // comes after Destroy was requested but within the same frame. The target is made active for
    // ReadTarget to read from, and released afterwards so that later reads get the screen.
    // captured is null when the render fails, which the test asserts on.
    Engine::Routine SwapAndCapture()
    {
        co_await Engine::WaitForEndOfFrame{};
        Engine::Destroy(oldModel);
        newModel->SetActive(true);
        Render::RenderTexture::SetActive(target);
        captured = camera->Render() ? ReadTarget(32, 32) : nullptr;
        Render::RenderTexture::SetActive(nullptr);
    }
    Engine::GameObject* oldModel = nullptr;
    Engine::GameObject* newModel = nullptr;
    Render::Camera* camera = nullptr;
    std::shared_ptr<Render::RenderTexture> target;
    std::shared_ptr<Render::Texture2D> captured;
};

TEST_F(RenderSceneTest, AnObjectDestroyedThisFrameIsNeverDrawn)
{
    Render::Camera* camera = MakeCamera();
    // With the camera disabled, the frame does not draw it by itself; the picture in the target
    // comes from the coroutine's own Render call.
    camera->SetEnabled(false);
    camera->SetTargetTexture(Render::RenderTexture::Make(32, 32, 16));
    // The old model is a parent whose child holds the mesh: its whole tree is gone.
    Engine::GameObject* oldModel = Engine::GameObject::Create("Old");
    auto* oldMesh = MakeObject("OldMesh", Render::Mesh::CreateCube(2.0f), UnlitColor(Color(1, 0, 0, 1)));
    oldMesh->GetTransform()->SetParent(oldModel->GetTransform(), true);
    auto* newMesh = MakeObject("New", Render::Mesh::CreateCube(0.5f), UnlitColor(Color(0, 1, 0, 1)));
    newMesh->GetGameObject()->SetActive(false);

    auto* swap = Engine::GameObject::Create("Swap")->AddComponent<EndOfFrameSwap>();
    swap->oldModel = oldModel;
    swap->newModel = newMesh->GetGameObject();
    swap->camera = camera;
    swap->target = camera->GetTargetTexture();
    swap->StartCoroutine(swap->SwapAndCapture());
    // A Ref tests false once its object is destroyed, which the raw pointer could not tell.
    const Engine::Ref<Engine::GameObject> old(oldModel);
    Engine::Player::Step();
    ASSERT_TRUE(swap->captured);
    EXPECT_FALSE(old) << "carried out at the end of the frame";
    EXPECT_TRUE(ColorNear(swap->captured->GetPixel32(16, 16), kGreen, 2)) << "the new model in front";
    // Six pixels left of the centre lies outside the 0.5 cube but inside the 2.0 one, so red would
    // show here if the old child were still drawn.
    EXPECT_TRUE(ColorNear(swap->captured->GetPixel32(10, 16), kBlue, 2)) << "no trace of the old, larger one";

    // A destroy that falls due later leaves the object drawn until the frame it falls due in.
    camera->SetTargetTexture(nullptr);
    camera->SetEnabled(true);
    // Each frame now counts as 0.1 seconds. The delay of 0.25 is not reached by the frames at 0.1
    // and 0.2 but is by the one at 0.3, so the cube shows in two pictures and is gone from the
    // third.
    Engine::Time::SetCaptureDeltaTime(0.1f);
    const Engine::Ref<Engine::GameObject> later(newMesh->GetGameObject());
    Engine::Destroy(later.Get(), 0.25f);
    EXPECT_FALSE(later->IsDestroyDue());
    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(kBodyX, kMidY), kGreen, 2));
    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(kBodyX, kMidY), kGreen, 2));
    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(kBodyX, kMidY), kBlue, 2));
    EXPECT_FALSE(later);
}

// Records the camera that is drawing when the renderer asks.
class WillRenderProbe : public Engine::ComponentT<WillRenderProbe> {
public:
    void OnWillRenderObject() override { cameras.push_back(Render::Camera::GetCurrent()); }
    std::vector<Render::Camera*> cameras;
};

TEST_F(RenderSceneTest, CamerasDrawByDepthAndTellVisibleObjectsFirst)
{
    // Back camera fills the screen blue; the front one (higher depth) only
    // clears depth and adds its view of the cube.
    Render::Camera* back = MakeCamera();
    // A mask of 0 matches no layer: this camera contributes only its clear, and any red must come
    // from the front camera.
    back->SetCullingMask(0);
    back->SetDepth(-1.0f);
    Render::Camera* front = MakeCamera();
    front->GetGameObject()->SetName("Front");
    front->SetClearFlags(Render::CameraClearFlags::Depth);
    auto* cube = MakeObject("Cube", Render::Mesh::CreateCube(1.0f), UnlitColor(Color(1, 0, 0, 1)));
    auto* probe = cube->GetGameObject()->AddComponent<WillRenderProbe>();
    auto* offscreen =
        MakeObject("Offscreen", Render::Mesh::CreateCube(1.0f), UnlitColor(Color(1, 0, 0, 1)), {0.0f, 0.0f, -20.0f});
    auto* behindProbe = offscreen->GetGameObject()->AddComponent<WillRenderProbe>();

    auto image = RenderScreen();
    EXPECT_TRUE(ColorNear(image->GetPixel32(kBodyX, kMidY), kRed, 2));
    EXPECT_TRUE(ColorNear(image->GetPixel32(2, 2), kBlue, 2));
    // Exactly one entry, since the back camera's mask excludes the cube and so it gets no call for
    // that camera. The cube at z = -20 is out of view and gets none at all.
    EXPECT_EQ(probe->cameras, std::vector<Render::Camera*>{front});
    EXPECT_TRUE(behindProbe->cameras.empty());
    EXPECT_EQ(Render::Camera::GetCurrent(), nullptr);
}

// Renders a helper camera from inside the renderer's callback, the way a
// planar mirror does, and hands the result to the mirror's material.
class NestedRenderProbe : public Engine::ComponentT<NestedRenderProbe> {
public:
    // Runs before the surface is drawn, so the texture set here already shows in the same frame.
    // The nested render could lead back into this callback, and the inside flag stops that
    // recursion. The current camera is noted before and after it to show that it is put back.
    void OnWillRenderObject() override
    {
        if (inside || !helper)
            return;
        inside = true;
        outer = Render::Camera::GetCurrent();
        helper->Render();
        afterNested = Render::Camera::GetCurrent();
        material->SetTexture("_ReflectionTex", helper->GetTargetTexture());
        inside = false;
    }
    Render::Camera* helper = nullptr;
    std::shared_ptr<Render::Material> material;
    Render::Camera* outer = nullptr;
    Render::Camera* afterNested = nullptr;
    bool inside = false;
};

TEST_F(RenderSceneTest, CameraRenderedFromOnWillRenderObjectFeedsAMirror)
{
    Render::Camera* main = MakeCamera();
    // Bit 0 admits only layer 0, so the main camera cannot see the green cube on layer 9 directly.
    // The helper sees only layer 9 and hence not the mirror, so green in the middle must have come
    // through the reflection texture.
    main->SetCullingMask(1u);
    Render::Camera* helper = MakeCamera(Color(0, 0, 0, 1));
    helper->GetGameObject()->SetName("Helper");
    helper->SetEnabled(false);
    helper->SetCullingMask(1u << 9);
    helper->SetTargetTexture(Render::RenderTexture::Make(32, 24, 16));
    auto* seen = MakeObject("OnlyInTheMirror", Render::Mesh::CreateCube(1.0f), UnlitColor(Color(0, 1, 0, 1)));
    seen->GetGameObject()->SetLayer(9);

    auto mirror = Render::Material::Create("FX/MirrorReflection");
    ASSERT_TRUE(mirror);
    mirror->SetFloat("_ReflectionStrength", 1.0f);
    auto* surface = MakeObject("Mirror", Render::Mesh::CreateQuad(3.0f, 3.0f), mirror, {0.0f, 0.0f, 1.0f});
    auto* probe = surface->GetGameObject()->AddComponent<NestedRenderProbe>();
    probe->helper = helper;
    probe->material = mirror;

    auto image = RenderScreen();
    EXPECT_EQ(probe->outer, main);
    EXPECT_EQ(probe->afterNested, main);
    EXPECT_TRUE(ColorNear(image->GetPixel32(kBodyX, kMidY), kGreen, 3));
    // The helper clears to black, so a blue corner is the main camera's own background.
    EXPECT_TRUE(ColorNear(image->GetPixel32(1, 1), kBlue, 2));
}

TEST_F(RenderSceneTest, DisabledCameraRendersOnDemandIntoItsTargetTexture)
{
    Render::Camera* camera = MakeCamera(Color(1.0f, 1.0f, 1.0f, 1.0f));
    camera->SetEnabled(false);
    MakeObject("Cube", Render::Mesh::CreateCube(1.0f), UnlitColor(Color(1, 0, 0, 1)));
    auto target = Render::RenderTexture::Make(32, 32, 16);
    camera->SetTargetTexture(target);

    RenderScreen();
    // The target is expected to stay active across camera->Render(), so that both reads come from
    // it.
    Render::RenderTexture::SetActive(target);
    auto before = ReadTarget(32, 32);
    EXPECT_FALSE(ColorNear(before->GetPixel32(16, 16), kRed, 2)) << "a disabled camera drew by itself";

    ASSERT_TRUE(camera->Render());
    auto after = ReadTarget(32, 32);
    Render::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(ColorNear(after->GetPixel32(16, 16), kRed, 2));
    EXPECT_TRUE(ColorNear(after->GetPixel32(1, 1), Color32(255, 255, 255, 255), 2));
    // The aspect followed the square target: the cube is as wide as high.
    int width = 0;
    int height = 0;
    // Counts the red pixels along the middle row and the middle column; a wrong aspect would
    // stretch one of them. A difference of one pixel is allowed.
    for (int i = 0; i < 32; ++i) {
        width += ColorNear(after->GetPixel32(i, 16), kRed, 2) ? 1 : 0;
        height += ColorNear(after->GetPixel32(16, i), kRed, 2) ? 1 : 0;
    }
    EXPECT_NEAR(width, height, 1);
}

TEST_F(RenderSceneTest, LightsFogAndAmbientShadeTheLitShader)
{
    MakeCamera(Color(0, 0, 0, 1));
    auto material = Render::Material::Create("Standard");
    material->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    // A black specular colour leaves only ambient and diffuse light, which makes the greys easy to
    // work out: 0.2 * 255 = 51 for ambient alone.
    material->SetColor("_SpecColor", Color(0.0f));
    MakeObject("Cube", Render::Mesh::CreateCube(1.0f), material);
    Render::RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1.0f));

    // Each call renders a new frame, so it picks up whatever was changed since the last one.
    auto brightness = [&] { return RenderScreen()->GetPixel32(kBodyX, kMidY); };
    const Color32 ambientOnly = brightness();
    EXPECT_TRUE(ColorNear(ambientOnly, Color32(51, 51, 51, 255), 3));

    // A directional light shining along +Z lights the face towards the camera.
    auto* lightObject = Engine::GameObject::Create("Sun");
    auto* light = lightObject->AddComponent<Render::Light>();
    light->SetType(Render::LightType::Directional);
    // Ambient 0.2 plus 0.5 from the light on a face turned straight to it gives 0.7 * 255 = 178.5,
    // hence 179 below.
    light->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(ColorNear(brightness(), Color32(179, 179, 179, 255), 3));

    // A point light whose range ends before the cube adds nothing.
    light->SetEnabled(false);
    auto* lamp = Engine::GameObject::Create("Lamp")->AddComponent<Render::Light>();
    // The cube's near face is at z = -0.5, 2.5 away from the lamp: beyond the range of 1, well
    // within that of 50.
    lamp->GetTransform()->SetPosition({0.0f, 0.0f, -3.0f});
    lamp->SetRange(1.0f);
    EXPECT_TRUE(ColorNear(brightness(), ambientOnly, 2));
    lamp->SetRange(50.0f);
    EXPECT_GT(brightness().r, ambientOnly.r + 50);
    // Off again, so the fog below mixes with the ambient grey of 51 alone.
    lamp->SetEnabled(false);

    // Dense exponential fog turns the cube into the fog colour.
    Render::RenderSettings::SetFog(true);
    Render::RenderSettings::SetFogMode(Render::FogMode::Exponential);
    Render::RenderSettings::SetFogColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    Render::RenderSettings::SetFogDensity(5.0f);
    EXPECT_TRUE(ColorNear(brightness(), kGreen, 3));
    Render::RenderSettings::SetFogMode(Render::FogMode::Linear);
    Render::RenderSettings::SetFogStartDistance(0.0f);
    Render::RenderSettings::SetFogEndDistance(9.0f);
    // These values stand for half fog: red and blue keep 51 * 0.5, about 26, and green adds 255 *
    // 0.5 to that for about 153, inside the tolerance.
    EXPECT_TRUE(ColorNear(brightness(), Color32(26, 154, 26, 255), 4));
}

TEST_F(RenderSceneTest, ShaderLevelOfDetailDropsTheReflectionOfTheLitShader)
{
    MakeCamera(Color(0, 0, 0, 1));
    auto material = Render::Material::Create("Standard");
    material->SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    material->SetColor("_SpecColor", Color(0.0f));
    material->SetTexture("_Cube", Render::Cubemap::CreateSolid(2, Color(1.0f)));
    material->SetColor("_ReflectColor", Color(0.0f, 0.0f, 1.0f, 1.0f));
    MakeObject("Chrome", Render::Mesh::CreateCube(1.0f), material);
    // With base colour, specular and ambient all black, only the reflection can light the cube:
    // the white cube map tinted blue gives blue, and losing it gives black.
    Render::RenderSettings::SetAmbientLight(Color(0.0f));

    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(kBodyX, kMidY), kBlue, 2));
    Render::Shader::SetGlobalMaximumLOD(400);
    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(kBodyX, kMidY), Color32(0, 0, 0, 255), 2));
    // The global limit is lifted first, so the next black pixel can only come from the shader's
    // own limit of 300.
    Render::Shader::SetGlobalMaximumLOD(INT_MAX);
    material->GetShader()->SetMaximumLOD(300);
    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(kBodyX, kMidY), Color32(0, 0, 0, 255), 2));
    // The limit sits on the shader rather than the material, so it is lifted again before the test
    // ends.
    material->GetShader()->SetMaximumLOD(INT_MAX);
}

TEST_F(RenderSceneTest, SkyboxClearsToTheSkyMaterialOrTheCamerasOwn)
{
    Render::Camera* camera = MakeCamera(Color(1, 1, 1, 1));
    camera->SetClearFlags(Render::CameraClearFlags::Skybox);
    auto sky = Render::Material::Create("Skybox/Gradient");
    sky->SetColor("_TopColor", Color(1.0f, 0.0f, 0.0f, 1.0f));
    sky->SetColor("_HorizonColor", Color(0.0f, 1.0f, 0.0f, 1.0f));
    sky->SetColor("_BottomColor", Color(0.0f, 0.0f, 1.0f, 1.0f));

    // Without a sky material the background colour shows.
    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(32, 24), Color32(255, 255, 255, 255), 2));

    Render::RenderSettings::SetSkybox(sky);
    auto image = RenderScreen();
    // Straight ahead is the horizon. Row 46 must be redder and row 1 bluer, since y counts up from
    // the bottom of the image.
    EXPECT_TRUE(ColorNear(image->GetPixel32(32, 24), kGreen, 4));
    EXPECT_GT(image->GetPixel32(32, 46).r, image->GetPixel32(32, 24).r);
    EXPECT_GT(image->GetPixel32(32, 1).b, image->GetPixel32(32, 24).b);

    auto own = Render::Material::Create("Skybox/Cubemap");
    own->SetTexture("_Tex", Render::Cubemap::CreateSolid(2, Color(1.0f, 1.0f, 0.0f, 1.0f)));
    // The scene's sky is still set, so yellow shows that the camera's own Skybox component takes
    // precedence over it.
    camera->GetGameObject()->AddComponent<Render::Skybox>()->SetMaterial(own);
    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(32, 24), Color32(255, 255, 0, 255), 2));
}

} // namespace
} // namespace RenderTest
