// The kept 3D picture: frames whose scene is unchanged draw no camera and
// compose the overlays over the picture kept; any change to what the
// cameras draw from draws them again.

#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/engine/Object.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScenePicture.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TiltShiftEffect.h"

#include <functional>
#include <string>

namespace RenderTest {
namespace {

using Render::Color;
using Render::Color32;

// Pixel for pixel, or within aTolerance 8-bit steps; on a difference, how
// many differ and the first.
::testing::AssertionResult SamePixels(const std::vector<Color32>& aActual, const std::vector<Color32>& aExpected,
                                      int aTolerance = 0)
{
    // Comes first because the loop indexes both lists by the length of one. It also makes frames
    // from screens of different sizes count as different: 64 by 48 gives 3072 pixels, 48 by 48
    // gives 2304.
    if (aActual.size() != aExpected.size())
        return ::testing::AssertionFailure() << aActual.size() << " pixels, expected " << aExpected.size();
    std::size_t differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < aActual.size(); ++i) {
        if (ColorNear(aActual[i], aExpected[i], aTolerance))
            continue;
        // The old value is tested before the increment, so the position is stored for the first
        // difference and left alone for later ones.
        if (differing++ == 0)
            first = i;
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    // Compares the first differing pair again, just for the message that shows both colours.
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << first << ": "
                                         << ColorNear(aActual[first], aExpected[first], aTolerance).message();
}

// A lit, textured cube under a sun, a second unlit cube, and a UI panel over
// the left quarter. Frames are drawn by RenderFrame without the player, so a
// read of the screen sees the frame as it was composed.
class ScenePictureTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        // Keeping is switched on explicitly for each test, since a reset of the renderer turns it
        // off.
        Render::Renderer::SetKeepScenePicture(true);
        camera = MakeCamera(Color(0.0f, 0.0f, 0.4f, 1.0f));
        // Texture and material stay in members so that a test can edit them in place while the
        // cube uses them.
        texture = Render::Texture2D::Create(2, 2);
        texture->SetPixels32(std::vector<Color32>(4, Color32(255, 200, 120, 255)));
        texture->Apply();
        litMaterial = Render::Material::Create("Standard");
        litMaterial->SetMainTexture(texture);
        lit = MakeObject("Lit", Render::Mesh::CreateCube(1.5f), litMaterial, {-0.8f, 0.0f, 0.0f});
        lit->GetTransform()->SetEulerAngles({20.0f, 30.0f, 0.0f});
        unlit = MakeObject("Unlit", Render::Mesh::CreateCube(1.0f), UnlitColor(Color(0.0f, 1.0f, 0.0f, 1.0f)),
                           {1.2f, 0.0f, 0.0f});
        sun = Engine::GameObject::Create("Sun")->AddComponent<Render::Light>();
        sun->SetType(Render::LightType::Directional);
        sun->GetTransform()->SetEulerAngles({50.0f, 30.0f, 0.0f});
        white = Render::Texture2D::Create(1, 1);
        white->SetPixels32({Color32(255, 255, 255, 255)});
        // The overlay runs in kept frames too, which overlayRuns makes visible. It reads panel at
        // the moment it draws, so a test changes the UI by assigning that member. The quad covers
        // 16 of the 64 columns over the full height of 48.
        Render::Renderer::AddOverlay([this] {
            ++overlayRuns;
            ASSERT_TRUE(batch.Begin());
            batch.DrawQuad(white, {0.0f, 0.0f, 16.0f, 48.0f}, {0, 0, 1, 1}, panel);
            batch.End();
        });
    }

    // One frame; true when it showed the kept picture.
    bool Frame()
    {
        // The count of kept frames goes up by one when a frame reuses the picture, so comparing it
        // before and after tells how this single frame was made.
        const int kept = Render::Renderer::GetKeptSceneFrameCount();
        Render::Renderer::RenderFrame();
        return Render::Renderer::GetKeptSceneFrameCount() == kept + 1;
    }

    std::vector<Color32> Screen() const
    {
        // The size is asked for each time because one of the changes below resizes the screen. A
        // failed read gives an empty list.
        const glm::ivec2 size = Render::GraphicsDevice::GetScreenSize();
        auto image = ReadTarget(size.x, size.y);
        return image ? image->GetPixels32() : std::vector<Color32>{};
    }

    // The frame drawn whole, as a capture has it.
    std::vector<Color32> WholeFrame()
    {
        std::vector<Color32> pixels;
        // The callback writes to a local variable, so it has to run before this method returns,
        // that is, during the RenderFrame call below. If no image arrives, the list stays empty
        // and a comparison with a real frame fails on the size.
        Render::Renderer::CaptureNextFrame([&](std::shared_ptr<Render::Texture2D> aImage) {
            if (aImage)
                pixels = aImage->GetPixels32();
        });
        Render::Renderer::RenderFrame();
        return pixels;
    }

public:
    // The scene, for the changes below.
    Render::Camera* camera = nullptr;
    std::shared_ptr<Render::Texture2D> texture;
    std::shared_ptr<Render::Material> litMaterial;
    // These are plain pointers to components of scene objects. Once the change named "object
    // destroyed" has run, unlit must not be used any more; the steps after it use only the screen
    // and the renderer.
    Render::MeshRenderer* lit = nullptr;
    Render::MeshRenderer* unlit = nullptr;
    Render::Light* sun = nullptr;
    std::shared_ptr<Render::Texture2D> white;
    Render::SpriteBatch batch;
    // Half transparent by default, so the 3D picture shows through and an error in blending over
    // it becomes visible. Tests that need exact panel pixels make it opaque.
    Color panel = Color(1.0f, 0.0f, 0.0f, 0.5f);
    int overlayRuns = 0;
};

TEST_F(ScenePictureTest, AnUnchangedSceneIsKeptAndTheOverlaysStillDraw)
{
    EXPECT_FALSE(Frame()) << "the first frame has no picture to keep";
    // Establishes that drawing this scene does produce draw calls, without which the zero expected
    // of a kept frame would prove nothing.
    const int calls = Render::Renderer::GetLastDrawCallCount();
    EXPECT_GT(calls, 0);
    const std::vector<Color32> drawn = Screen();
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame());
    // The overlay draws its quad in this frame as well, so the count must leave overlays out.
    EXPECT_EQ(Render::Renderer::GetLastDrawCallCount(), 0) << "a kept frame draws no camera";
    // One drawn frame and two kept ones.
    EXPECT_EQ(overlayRuns, 3);
    EXPECT_TRUE(SamePixels(Screen(), drawn)) << "the kept frame is the drawn one";

    // Values set again as they are change nothing.
    litMaterial->SetColor(litMaterial->GetColor());
    // Setting this name for the first time counts as a change and starts the usual cycle: one
    // frame drawn as motion, one drawn whole at rest, then kept frames.
    Render::Shader::SetGlobalFloat("_Unused", 1.0f);
    EXPECT_FALSE(Frame()) << "a new global value";
    // Neither the same value again nor an empty block on a renderer without one may restart the
    // cycle. The next frame is still drawn, but as the rest frame of the earlier change; had these
    // calls counted, the frame after it would not be kept.
    Render::Shader::SetGlobalFloat("_Unused", 1.0f);
    unlit->SetPropertyBlock(Render::MaterialPropertyBlock());
    EXPECT_FALSE(Frame()) << "the frame it rests on";
    EXPECT_TRUE(Frame()) << "values set again as they were";

    // A change of the UI alone composes over the same 3D picture.
    panel = Color(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(Frame());
    const std::vector<Color32> composed = Screen();
    // Index 24 × 64 + 4 is row 24, column 4, inside the 16 columns of the panel.
    EXPECT_TRUE(ColorNear(composed[static_cast<std::size_t>(24 * kWidth + 4)], Color32(0, 0, 255, 255), 1));
    EXPECT_TRUE(SamePixels(composed, WholeFrame())) << "a composed frame equals the frame drawn whole";
}

// One way to alter the scene. The text names the case in failure messages and in the test name;
// the function works on the running fixture, which is why the scene members there are public.
struct SceneChange {
    const char* what;
    std::function<void(ScenePictureTest&)> change;
};

class ScenePictureChangeTest : public ScenePictureTest, public ::testing::WithParamInterface<SceneChange> {};

// Follows one change through the whole cycle: picture kept, change made, frame drawn as motion,
// frame drawn whole at rest, picture kept again. Each of the cases runs this with a fresh scene.
TEST_P(ScenePictureChangeTest, DrawsTheSceneAgainAndShowsTheChange)
{
    // Assertions, because a redraw after the change says something only if the picture was being
    // kept before it.
    ASSERT_FALSE(Frame());
    ASSERT_TRUE(Frame());
    const std::vector<Color32> before = Screen();
    GetParam().change(*this);
    EXPECT_FALSE(Frame()) << GetParam().what << " kept the old picture";
    EXPECT_LT(Render::Renderer::GetLastSceneScale(), 1.0f) << "a change is drawn as motion";
    EXPECT_FALSE(Frame()) << GetParam().what << ": the frame it rests on is drawn whole";
    EXPECT_EQ(Render::Renderer::GetLastSceneScale(), 1.0f);
    const std::vector<Color32> after = Screen();
    // Catches a change that is noticed again in every later frame, which would give correct pixels
    // but never keep the picture.
    EXPECT_TRUE(Frame()) << GetParam().what << ": the scene is drawn again on every frame";
    EXPECT_TRUE(SamePixels(Screen(), after));
    // The screen is multisampled: the translucent panel blends over the
    // resolved picture, within a step of the samples a whole frame blends.
    EXPECT_TRUE(SamePixels(after, WholeFrame(), 1)) << GetParam().what << ": the frame differs from one drawn whole";
    // Checks the case itself: a change with no visible effect could pass the steps above even if
    // the new picture were never shown.
    EXPECT_FALSE(SamePixels(after, before)) << GetParam().what << " changed nothing on the screen";
}

void SetMeshVertices(Render::MeshRenderer& aRenderer, float aScale)
{
    // Edits the mesh the renderer already uses instead of assigning another, so the change has to
    // be noticed from the mesh's contents. Scaling by 0.6 takes the unit cube from 0.5 to 0.3
    // units on each side of its centre.
    auto mesh = aRenderer.GetComponent<Render::MeshFilter>()->GetSharedMesh();
    std::vector<glm::vec3> vertices = mesh->GetVertices();
    for (glm::vec3& vertex : vertices)
        vertex *= aScale;
    mesh->SetVertices(vertices);
}

// The changes reach the scene by different routes: setters on a component, another resource
// assigned, a resource edited in place, objects added or removed, and global settings. A new entry
// needs an effect that can be seen on the screen and a text that is still unique after it becomes
// a test name.
const SceneChange kChanges[] = {
    {"camera moved",
     [](ScenePictureTest& t) {
         t.camera->GetTransform()->SetPosition({0.3f, 0.0f, -5.0f});
     }},
    {"camera field of view", [](ScenePictureTest& t) { t.camera->SetFieldOfView(50.0f); }},
    {"camera background", [](ScenePictureTest& t) { t.camera->SetBackgroundColor(Color(0.3f, 0.0f, 0.0f, 1.0f)); }},
    {"camera disabled", [](ScenePictureTest& t) { t.camera->SetEnabled(false); }},
    {"camera effect added",
     [](ScenePictureTest& t) { t.camera->GetGameObject()->AddComponent<Render::TiltShiftEffect>(); }},
    {"object moved",
     [](ScenePictureTest& t) {
         t.unlit->GetTransform()->SetPosition({1.0f, 0.4f, 0.0f});
     }},
    {"object hidden", [](ScenePictureTest& t) { t.unlit->GetGameObject()->SetActive(false); }},
    {"renderer disabled", [](ScenePictureTest& t) { t.unlit->SetEnabled(false); }},
    {"object destroyed", [](ScenePictureTest& t) { Engine::Destroy(t.unlit->GetGameObject()); }},
    {"object added",
     [](ScenePictureTest&) {
         // Placed above the centre, clear of the two cubes, so that it adds visible pixels.
         MakeObject("New", Render::Mesh::CreateCube(0.5f), UnlitColor(Color(1.0f, 1.0f, 0.0f, 1.0f)),
                    {0.0f, 1.2f, 0.0f});
     }},
    {"material colour", [](ScenePictureTest& t) { t.litMaterial->SetColor(Color(0.2f, 0.4f, 1.0f, 1.0f)); }},
    {"material swapped",
     [](ScenePictureTest& t) { t.unlit->SetSharedMaterial(UnlitColor(Color(1.0f, 0.0f, 1.0f, 1.0f))); }},
    {"texture arrived",
     [](ScenePictureTest& t) {
         // A different texture object is assigned here, while the next case keeps the object and
         // replaces its pixels.
         auto arrived = Render::Texture2D::Create(2, 2);
         arrived->SetPixels32(std::vector<Color32>(4, Color32(40, 90, 255, 255)));
         arrived->Apply();
         t.litMaterial->SetMainTexture(arrived);
     }},
    {"texture pixels applied",
     [](ScenePictureTest& t) {
         // The material still points to the same texture, so comparing pointers would miss this
         // change.
         t.texture->SetPixels32(std::vector<Color32>(4, Color32(30, 255, 30, 255)));
         t.texture->Apply();
     }},
    {"mesh vertices", [](ScenePictureTest& t) { SetMeshVertices(*t.unlit, 0.6f); }},
    {"property block",
     [](ScenePictureTest& t) {
         // Overrides the colour for this one renderer; its material remains as it was.
         Render::MaterialPropertyBlock block;
         block.SetColor("_Color", Color(0.0f, 0.0f, 1.0f, 1.0f));
         t.unlit->SetPropertyBlock(block);
     }},
    {"light intensity", [](ScenePictureTest& t) { t.sun->SetIntensity(0.3f); }},
    {"light turned",
     [](ScenePictureTest& t) {
         t.sun->GetTransform()->SetEulerAngles({10.0f, -60.0f, 0.0f});
     }},
    {"light colour", [](ScenePictureTest& t) { t.sun->SetColor(Color(1.0f, 0.3f, 0.3f, 1.0f)); }},
    {"ambient light",
     [](ScenePictureTest&) { Render::RenderSettings::SetAmbientLight(Color(0.6f, 0.6f, 0.2f, 1.0f)); }},
    {"fog",
     [](ScenePictureTest&) {
         // The light grey colour is set along with the switch, so that the fog stands out against
         // the dark scene.
         Render::RenderSettings::SetFog(true);
         Render::RenderSettings::SetFogColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
     }},
    {"shader global", [](ScenePictureTest&) { Render::Shader::SetGlobalColor("_SpecColor", Color(1, 1, 0, 1)); }},
    {"quality level", [](ScenePictureTest&) { Render::QualitySettings::SetQualityLevel(0); }},
    {"screen size", [](ScenePictureTest&) { Engine::Screen::SetSize(48, 48); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, ScenePictureChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<SceneChange>& aInfo) {
                             // gtest accepts only letters, digits and underscores here, so "camera
                             // field of view" becomes camera_field_of_view.
                             std::string name = aInfo.param.what;
                             for (char& c : name) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

TEST_F(ScenePictureTest, AMovingSceneIsDrawnSmallerAndTheFrameItRestsOnWhole)
{
    // An opaque panel hides the 3D picture behind it, so its pixels can be compared exactly even
    // while that picture is drawn smaller.
    panel = Color(0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_FALSE(Frame());
    ASSERT_TRUE(Frame());
    for (int frame = 1; frame <= 4; ++frame) {
        // Steps of 0.01 units are enough to count as motion, yet four of them leave the green cube
        // over the pixel sampled below.
        camera->GetTransform()->SetPosition({0.01f * static_cast<float>(frame), 0.0f, -5.0f});
        EXPECT_FALSE(Frame());
        // The first frame in motion starts smaller (lower still when the
        // whole frame before it was slow); fast frames grow it.
        if (frame == 1)
            EXPECT_LE(Render::Renderer::GetLastSceneScale(), Render::MotionScale::kStart);
        EXPECT_GE(Render::Renderer::GetLastSceneScale(), Render::MotionScale::kMin);
        EXPECT_LE(Render::Renderer::GetLastSceneScale(), 1.0f);
        const std::vector<Color32> moving = Screen();
        // Smaller, yet the green cube is where it is and the panel whole.
        EXPECT_TRUE(ColorNear(moving[static_cast<std::size_t>(24 * kWidth + 47)], Color32(0, 255, 0, 255), 8));
        EXPECT_TRUE(ColorNear(moving[static_cast<std::size_t>(24 * kWidth + 4)], Color32(0, 0, 255, 255), 0));
    }
    // The first frame at rest is drawn whole at full resolution, then kept.
    EXPECT_FALSE(Frame());
    // No step announces the end of the motion; a frame without a new change is enough to bring
    // back full resolution.
    EXPECT_EQ(Render::Renderer::GetLastSceneScale(), 1.0f);
    const std::vector<Color32> rest = Screen();
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(SamePixels(rest, WholeFrame())) << "the rest frame is the frame drawn whole, pixel for pixel";
}

TEST_F(ScenePictureTest, AMotionOfManyFramesHoldsNoMoreTargets)
{
    ASSERT_FALSE(Frame());
    ASSERT_TRUE(Frame());
    std::size_t held = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        camera->GetTransform()->SetPosition({0.01f * static_cast<float>(frame), 0.0f, -5.0f});
        ASSERT_FALSE(Frame());
        // The count is taken in the second moving frame, so the first may still set up what motion
        // needs. The scale can differ from frame to frame, and targets left behind for each size
        // would push the count above this mark in the 38 frames that follow.
        if (frame == 2)
            held = Render::RenderTexture::GetTemporaryCount();
        if (frame > 2)
            ASSERT_LE(Render::RenderTexture::GetTemporaryCount(), held) << "frame " << frame << " in motion";
    }
}

TEST(MotionScaleTest, FollowsTheFrameTimesWithinItsBounds)
{
    using Render::MotionScale;
    MotionScale scale;
    EXPECT_EQ(scale.Get(), MotionScale::kStart);
    scale.Measure(MotionScale::kTargetMs);
    EXPECT_EQ(scale.Get(), MotionScale::kStart) << "on target it stays";
    scale.Measure(MotionScale::kTargetMs * 1.04);
    EXPECT_EQ(scale.Get(), MotionScale::kStart) << "a small correction keeps the size drawn";
    // The scale applies to both sides of the picture, so the pixel count goes with its square.
    // Four times the target time calls for a quarter of the pixels, which is half the scale.
    scale.Measure(4.0 * MotionScale::kTargetMs);
    EXPECT_NEAR(scale.Get(), MotionScale::kStart * 0.5f, 0.01f) << "a slow frame: at once the pixels that hold it";
    // A quarter of the target time would allow twice the scale, back from half of kStart to all of
    // it. Growth goes only halfway, to 0.75 of kStart, whereas shrinking takes effect in full.
    scale.Measure(MotionScale::kTargetMs / 4.0);
    EXPECT_NEAR(scale.Get(), MotionScale::kStart * 0.75f, 0.01f) << "a fast frame: halfway up";
    // Repeated slow frames must stop at the floor and not go on towards zero.
    for (int frame = 0; frame < 50; ++frame)
        scale.Measure(1000.0);
    EXPECT_EQ(scale.Get(), MotionScale::kMin);
    // A time of zero is valid input and counts as a fast frame. Although growth goes by halves,
    // the scale has to arrive at exactly 1 and not stay just below it.
    for (int frame = 0; frame < 50; ++frame)
        scale.Measure(0.0);
    EXPECT_EQ(scale.Get(), 1.0f);
    scale.Reset();
    EXPECT_EQ(scale.Get(), MotionScale::kStart);
}

TEST(MotionScaleTest, AMotionStartsNoHigherThanTheWholeFrameBeforeItAllows)
{
    using Render::MotionScale;
    struct Case {
        double wholeMs;
        float start;
    };
    // The share a whole frame's time says would hold the target, when lower
    // than the share the last motion left; never below the floor.
    for (const Case& c : {Case{0.0, MotionScale::kStart}, Case{MotionScale::kTargetMs, MotionScale::kStart},
                          Case{4.0 * MotionScale::kTargetMs, 0.5f}, Case{10000.0, MotionScale::kMin}}) {
        MotionScale scale;
        // Zero stands for no whole frame measured, so Begin has just the starting share to go by.
        if (c.wholeMs > 0.0)
            scale.MeasureWhole(c.wholeMs);
        scale.Begin();
        EXPECT_NEAR(scale.Get(), c.start, 0.001f) << "whole frame of " << c.wholeMs << " ms";
    }
}

TEST_F(ScenePictureTest, WithoutKeepingEveryFrameDrawsTheCameras)
{
    // Undoes the setting made in SetUp. Nothing in the scene changes between the three frames, so
    // each would be a candidate for keeping after the first.
    Render::Renderer::SetKeepScenePicture(false);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(Frame());
        EXPECT_GT(Render::Renderer::GetLastDrawCallCount(), 0);
    }
    // Switched on first so that the reset has something to turn off.
    Render::Renderer::SetKeepScenePicture(true);
    Render::Renderer::Reset();
    EXPECT_FALSE(Render::Renderer::IsKeepingScenePicture());
}

TEST_F(ScenePictureTest, ACaptureDrawsTheFrameWhole)
{
    ASSERT_FALSE(Frame());
    // Makes sure a kept picture exists, so the capture could have used it; the draw calls checked
    // below show that it did not.
    ASSERT_TRUE(Frame());
    const std::vector<Color32> whole = WholeFrame();
    EXPECT_GT(Render::Renderer::GetLastDrawCallCount(), 0) << "the captured frame drew the cameras";
    // The captured frame is also the one left on the screen, so both must agree exactly.
    EXPECT_TRUE(SamePixels(whole, Screen()));
}

TEST_F(ScenePictureTest, AReadOfAComposedHeadlessFrameDrawsItWhole)
{
    // Installed, a read of the screen after a composed frame draws that frame
    // whole first, as drawing on demand does for a skipped one.
    Render::Renderer::Install();
    // The first step draws the scene and the second composes over the kept picture, which leaves a
    // composed frame for the read.
    Engine::Player::Step();
    Engine::Player::Step();
    // Taken after the steps and before the read, so the one extra frame counted below is due to
    // the read itself.
    const int frames = Render::Renderer::GetFrameCount();
    const std::vector<Color32> read = Screen();
    EXPECT_EQ(Render::Renderer::GetFrameCount(), frames + 1);
    EXPECT_GT(Render::Renderer::GetLastDrawCallCount(), 0);
    // The screen now holds a frame drawn whole, so reading it again gives the same pixels with no
    // further drawing.
    EXPECT_TRUE(SamePixels(Screen(), read));
    EXPECT_EQ(Render::Renderer::GetFrameCount(), frames + 1) << "a second read draws nothing";
}

} // namespace
} // namespace RenderTest
