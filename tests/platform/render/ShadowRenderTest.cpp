#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/engine/Player.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

#include <functional>

namespace RenderTest {
namespace {

using Render::Color;
using Render::LightShadows;
using Render::QualitySettings;

class RenderShadowTest : public RenderFixture {
protected:
    // A grey floor that only catches shadows, an unlit box on it (its own
    // pixels never change) and a sun; the camera looks down at the floor.
    // aSink lowers the box into the floor (a tyre's flattened footprint).
    void MakeScene(const std::string& aFloorShader, const glm::vec3& aSunDegrees, bool aBox = true, float aSink = 0.0f)
    {
        Camera* camera = MakeCamera(Color(0, 0, 0, 1));
        _camera = camera;
        camera->GetTransform()->SetPosition({0.0f, 5.0f, -6.0f});
        camera->GetTransform()->LookAt(glm::vec3(0.0f));
        Render::RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.25f, 1.0f));
        auto floorMaterial = Render::Material::Create(aFloorShader);
        floorMaterial->SetColor(Color(0.7f, 0.7f, 0.7f, 1.0f));
        auto* floor = MakeObject("Floor", Render::Mesh::CreatePlane(12.0f, 12.0f), floorMaterial);
        floor->SetCastShadows(false);
        if (aBox)
            _box = MakeObject("Box", Render::Mesh::CreateCube(1.5f), UnlitColor(Color(1.0f, 0.0f, 0.0f, 1.0f)),
                              {0.0f, 0.75f - aSink, 0.0f});
        auto* sun = Engine::GameObject::Create("Sun")->AddComponent<Render::Light>();
        sun->SetType(Render::LightType::Directional);
        sun->GetTransform()->SetEulerAngles(aSunDegrees);
        _sun = sun;
    }

    std::vector<int> Render(LightShadows aShadows, int aQualityLevel)
    {
        QualitySettings::SetQualityLevel(aQualityLevel);
        _sun->SetShadows(aShadows);
        Render::Renderer::Install();
        Engine::Player::Step();
        auto image = ReadTarget(kWidth, kHeight);
        std::vector<int> luminance;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Render::Color32 pixel = image->GetPixel32(x, y);
                luminance.push_back(pixel.r + pixel.g + pixel.b);
            }
        }
        return luminance;
    }

    Render::Light* _sun = nullptr;
    Camera* _camera = nullptr;
    Render::MeshRenderer* _box = nullptr;
};

constexpr int kVeryLow = 0;
constexpr int kLow = 1;
constexpr int kHigh = 3;

struct Difference {
    int darker = 0;   // pixels clearly darker than the reference
    int brighter = 0; // pixels brighter than it beyond rounding
};

Difference Compare(const std::vector<int>& aImage, const std::vector<int>& aReference)
{
    Difference result;
    for (std::size_t i = 0; i < aImage.size(); ++i) {
        result.darker += aImage[i] < aReference[i] - 30 ? 1 : 0;
        result.brighter += aImage[i] > aReference[i] + 3 ? 1 : 0;
    }
    return result;
}

struct ShadowCase {
    const char* floorShader;
    LightShadows shadows;
    int quality;
};

// With shadows the floor around and beside the box gets darker and nothing
// gets brighter; switched off by the light or by the lowest quality level,
// the picture is the one without shadows.
TEST_F(RenderShadowTest, ShadowDarkensTheFloorBesideTheBox)
{
    const ShadowCase cases[] = {
        {"PBR/Standard", LightShadows::Soft, kHigh},        {"PBR/Standard", LightShadows::Hard, kHigh},
        {"PBR/Standard", LightShadows::Soft, kLow},         {"Standard", LightShadows::Soft, kHigh},
        {"FX/MirrorReflection", LightShadows::Soft, kHigh},
    };
    for (const ShadowCase& item : cases) {
        SCOPED_TRACE(std::string(item.floorShader) + " at level " + std::to_string(item.quality));
        MakeScene(item.floorShader, {50.0f, 210.0f, 0.0f});
        // The same level for both: anti-aliasing differs between levels.
        const auto off = Render(LightShadows::None, item.quality);
        const auto on = Render(item.shadows, item.quality);
        const auto lowest = Render(LightShadows::Soft, kVeryLow);
        const auto lowestOff = Render(LightShadows::None, kVeryLow);
        const Difference shadow = Compare(on, off);
        EXPECT_GT(shadow.darker, 60);
        EXPECT_EQ(shadow.brighter, 0);
        EXPECT_EQ(lowest, lowestOff);
        GetRuntime().Reset();
        SetUp();
    }
}

// A floor alone never shadows itself (no acne, no darkening at the edges of
// the map).
TEST_F(RenderShadowTest, FloorWithoutCastersIsUnchanged)
{
    MakeScene("PBR/Standard", {50.0f, 30.0f, 0.0f}, false);
    const auto off = Render(LightShadows::None, kHigh);
    const Difference shadow = Compare(Render(LightShadows::Soft, kHigh), off);
    EXPECT_EQ(shadow.darker, 0);
    EXPECT_EQ(shadow.brighter, 0);
}

// With the sun straight above, the box hides its own shadow: what darkens is
// the contact shadow on the floor around its base, and only close to it,
// whether the box rests on the floor or sinks a little into it.
TEST_F(RenderShadowTest, ContactShadowDarkensTheFloorAroundTheBase)
{
    for (const float sink : {0.0f, 0.01f}) {
        SCOPED_TRACE("sunk " + std::to_string(sink));
        MakeScene("PBR/Standard", {90.0f, 0.0f, 0.0f}, true, sink);
        const auto off = Render(LightShadows::None, kHigh);
        const auto on = Render(LightShadows::Soft, kHigh);
        EXPECT_TRUE(errors.empty());
        const Difference contact = Compare(on, off);
        EXPECT_GT(contact.darker, 10);
        EXPECT_EQ(contact.brighter, 0);
        // The floor's near corners are far from the box and keep their light.
        EXPECT_EQ(on[static_cast<std::size_t>(2)], off[static_cast<std::size_t>(2)]);
        EXPECT_EQ(on[static_cast<std::size_t>(kWidth - 3)], off[static_cast<std::size_t>(kWidth - 3)]);
        GetRuntime().Reset();
        SetUp();
    }
}

// The maps are drawn once for a standing scene: a camera moving around it
// reuses them, and the picture is the one freshly drawn maps give; a caster
// moving, the sun turning or the quality changing draws them again.
TEST_F(RenderShadowTest, ShadowMapsAreDrawnAgainOnlyWhenWhatTheyShowChanged)
{
    MakeScene("PBR/Standard", {50.0f, 30.0f, 0.0f});
    Render(LightShadows::Soft, kHigh);
    const int drawn = Render::Renderer::GetShadowMapDrawCount();
    EXPECT_GE(drawn, 1);
    _camera->GetTransform()->SetPosition({0.5f, 5.0f, -6.0f});
    _camera->GetTransform()->LookAt(glm::vec3(0.0f));
    const auto reused = Render(LightShadows::Soft, kHigh);
    EXPECT_EQ(Render::Renderer::GetShadowMapDrawCount(), drawn) << "the camera alone moved";
    // Hard, then soft again: the maps are drawn afresh for the same view.
    Render(LightShadows::Hard, kHigh);
    const auto fresh = Render(LightShadows::Soft, kHigh);
    EXPECT_EQ(Render::Renderer::GetShadowMapDrawCount(), drawn + 2);
    EXPECT_EQ(reused, fresh) << "reused maps give the picture fresh ones do";

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"box moved",
         [this] {
             _box->GetTransform()->SetPosition({0.3f, 0.75f, 0.0f});
         }},
        {"sun turned",
         [this] {
             _sun->GetTransform()->SetEulerAngles({40.0f, 60.0f, 0.0f});
         }},
        {"shadow quality", [] { QualitySettings::SetQualityLevel(kLow); }},
    };
    for (const auto& change : changes) {
        const int before = Render::Renderer::GetShadowMapDrawCount();
        change.change();
        Engine::Player::Step();
        EXPECT_EQ(Render::Renderer::GetShadowMapDrawCount(), before + 1) << change.what;
    }
}

// Through the kept picture: frames in motion around a standing scene take
// the maps the rest frame drew, and the frame the motion rests on needs none
// drawn again; a caster moving draws them again in motion (smaller) and once
// more at full size when it rests.
TEST_F(RenderShadowTest, FramesInMotionTakeTheFullMapsOfStandingCasters)
{
    MakeScene("PBR/Standard", {50.0f, 30.0f, 0.0f});
    Render::Renderer::SetKeepScenePicture(true);
    const auto step = [](int aFrames) {
        for (int frame = 0; frame < aFrames; ++frame)
            Engine::Player::Step();
    };
    Render(LightShadows::Soft, kHigh);
    step(1); // kept again after the read
    const int drawn = Render::Renderer::GetShadowMapDrawCount();
    for (int frame = 1; frame <= 3; ++frame) {
        _camera->GetTransform()->SetPosition({0.1f * static_cast<float>(frame), 5.0f, -6.0f});
        step(1);
        if (frame == 1)
            EXPECT_LT(Render::Renderer::GetLastSceneScale(), 1.0f) << "in motion";
    }
    step(2);
    EXPECT_EQ(Render::Renderer::GetShadowMapDrawCount(), drawn) << "only the camera moved";

    for (int frame = 1; frame <= 3; ++frame) {
        _box->GetTransform()->SetPosition({0.1f * static_cast<float>(frame), 0.75f, 0.0f});
        step(1);
    }
    EXPECT_EQ(Render::Renderer::GetShadowMapDrawCount(), drawn + 3) << "a caster moving";
    step(2);
    EXPECT_EQ(Render::Renderer::GetShadowMapDrawCount(), drawn + 4) << "at rest, drawn at full size";
}

} // namespace
} // namespace RenderTest
