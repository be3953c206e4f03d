/*
 * Runs small scene scripts frame by frame and checks what they write: texture offsets, tints,
 * rotations and sounds. A test adds a script to an object, sets its public fields, advances the
 * game clock with Step and compares the result with values worked out from Time::GetTime().
 * MakeSign keeps the material it assigns in shared, so that changes to the renderer's own material
 * can be told from changes to the asset. Gyroscope readings come from a fixed provider installed
 * globally, which the tests swap or reset.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavWriter.h"
#include "platform/content/AudioClip.h"
#include "platform/engine/Time.h"
#include "src/toolkit/effects/FadeTexture.h"
#include "src/toolkit/effects/Gyro.h"
#include "src/toolkit/effects/GyroRotate.h"
#include "src/toolkit/effects/ScrollingTexture.h"
#include "src/toolkit/effects/SteppedTexture.h"
#include "src/toolkit/effects/rotateAsset.h"
#include "src/toolkit/effects/scrollTexture.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"
#include "tests/support/EngineLogCapture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Engine::Time;

class SceneScriptsTest : public EffectsTest::EngineFixture {
protected:
    // An object with a renderer whose material's texture sits at aOffset.
    Render::MeshRenderer* MakeSign(const glm::vec2& aOffset = glm::vec2(0.0f))
    {
        shared = Render::Material::Create("Unlit/Texture");
        shared->SetMainTextureOffset(aOffset);
        auto* renderer = Engine::GameObject::Create("Sign")->AddComponent<Render::MeshRenderer>();
        // Assigned as the shared material; GetMaterial later gives the renderer's own, which the
        // scripts move while this one stays put.
        renderer->SetSharedMaterial(shared);
        return renderer;
    }

    // Main texture offsets of the renderer's own material each time it changes,
    // with the game time of the change.
    struct Change {
        float time;
        glm::vec2 offset;
    };
    // Steps until the game clock reaches aSeconds. That is absolute time, not time since the call,
    // so a recording begun late is shorter.
    std::vector<Change> RecordSteps(Render::MeshRenderer* aRenderer, float aSeconds)
    {
        std::vector<Change> changes;
        // No sign here starts at (-1, -1), so the first step always records an entry: the starting
        // offset. Real changes begin at index 1.
        glm::vec2 last(-1.0f);
        while (Time::GetTime() < aSeconds) {
            Step();
            const glm::vec2 offset = aRenderer->GetMaterial()->GetMainTextureOffset();
            // Exact comparison is enough, as an offset nobody writes stays the same to the last
            // bit.
            if (offset != last) {
                changes.push_back({Time::GetTime(), offset});
                last = offset;
            }
        }
        return changes;
    }

    // Holds the material of the latest MakeSign call only; a test with two signs must copy the
    // first before making the second.
    std::shared_ptr<Render::Material> shared;
};

// One frame at 60 per second, the unit of the time tolerances below.
constexpr float kFrame = 1.0f / 60.0f;

TEST_F(SceneScriptsTest, RotateAssetTurnsItsTargetAboutZ)
{
    Engine::GameObject* wheel = Engine::GameObject::Create("Wheel");
    auto* rotate = Engine::GameObject::Create("Driver")->AddComponent<rotateAsset>();
    rotate->rotSpeed = 90.0f;
    Step(30);
    EXPECT_EQ(wheel->GetTransform()->GetRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "no target: nothing turns";

    rotate->rotAsset = wheel;
    // The 30 frames without a target must not count, so the turn is measured from here: about one
    // second at 90 degrees per second.
    const float start = Time::GetTime();
    Step(60);
    const float turned = (Time::GetTime() - start) * 90.0f;
    EXPECT_NEAR(wheel->GetTransform()->GetLocalEulerAngles().z, turned, 0.5f);
    EXPECT_NEAR(wheel->GetTransform()->GetLocalEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(SceneScriptsTest, ScrollingScriptsMoveTheOwnMaterialSideways)
{
    // The starting y of 0.5 tells the two scripts apart: scrollTexture keeps it, ScrollingTexture
    // sets it to 0.
    Render::MeshRenderer* keeps = MakeSign({0.0f, 0.5f});
    keeps->GetGameObject()->AddComponent<scrollTexture>()->scrollSpeed = 0.5f;
    auto sharedKeeps = shared;
    Render::MeshRenderer* resets = MakeSign({0.0f, 0.5f});
    resets->GetGameObject()->AddComponent<ScrollingTexture>()->scrollSpeed = 2.0f;
    Step(30);

    const float time = Time::GetTime();
    // The offset is the game time times the speed. With about 0.5 s on the clock that is near 0.25
    // here and near 1.0 for the other sign.
    EXPECT_NEAR(keeps->GetMaterial()->GetMainTextureOffset().x, time * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(keeps->GetMaterial()->GetMainTextureOffset().y, 0.5f);
    EXPECT_NEAR(resets->GetMaterial()->GetMainTextureOffset().x, time * 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(resets->GetMaterial()->GetMainTextureOffset().y, 0.0f);
    // The material assets themselves stay where they were.
    EXPECT_EQ(sharedKeeps->GetMainTextureOffset(), glm::vec2(0.0f, 0.5f));
    EXPECT_EQ(shared->GetMainTextureOffset(), glm::vec2(0.0f, 0.5f));
}

TEST_F(SceneScriptsTest, SteppedTextureWithDefaultsWalksTenColumns)
{
    Render::MeshRenderer* sign = MakeSign();
    sign->GetGameObject()->AddComponent<SteppedTexture>();
    // Twelve steps of 0.1 s end at 1.2 s; the spare 0.05 s leaves room for the last one to come a
    // little late.
    const auto changes = RecordSteps(sign, 1.25f);
    // The first entry is the untouched start.
    ASSERT_GE(changes.size(), 13u);
    for (int i = 1; i <= 12; ++i) {
        // The tenth step wraps back to column 0, so step 12 stands at 0.2.
        const float expected = static_cast<float>(i % 10) * 0.1f;
        EXPECT_NEAR(changes[i].offset.x, expected, 1e-5f) << "step " << i;
        EXPECT_EQ(changes[i].offset.y, 0.0f);
        // A step of 0.1 s is six frames. The tolerance is the same for step 12 as for step 1, so
        // lateness must not add up from step to step.
        EXPECT_NEAR(changes[i].time, 0.1f * static_cast<float>(i), 1.5f * kFrame) << "step " << i;
    }
}

TEST_F(SceneScriptsTest, SteppedTextureAdvancesBothAxesAndPausesOnVerticalWrap)
{
    Render::MeshRenderer* sign = MakeSign();
    auto* stepped = sign->GetGameObject()->AddComponent<SteppedTexture>();
    // Four columns and two rows. Both axes move on every step, so x wraps after four steps and y
    // already after two.
    stepped->stepSizeX = 0.25f;
    stepped->stepSizeY = 0.5f;
    stepped->pauseOnFullYOffset = 0.3f;
    // Stops before the change due at 1.2 s, so the number of entries is exact.
    const auto changes = RecordSteps(sign, 1.15f);
    // Whenever y returns to 0 the pause is added to the usual 0.1 s: the wrap at 0.2 puts the next
    // step at 0.2 + 0.1 + 0.3 = 0.6, and the wrap at 0.7 puts the one after at 1.1.
    const Change expected[] = {{0.1f, {0.25f, 0.5f}},
                               {0.2f, {0.5f, 0.0f}},
                               {0.6f, {0.75f, 0.5f}},
                               {0.7f, {0.0f, 0.0f}},
                               {1.1f, {0.25f, 0.5f}}};
    // The untouched start and five steps, hence the i + 1 below.
    ASSERT_EQ(changes.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(changes[i + 1].offset, expected[i].offset) << "step " << i;
        EXPECT_NEAR(changes[i + 1].time, expected[i].time, 2.5f * kFrame) << "step " << i;
    }
}

TEST_F(SceneScriptsTest, FadeTextureFadesInHoldsFadesOutAndRepeats)
{
    auto material = Render::Material::Create("Particles/Alpha Blended");
    auto* fade = Engine::GameObject::Create("Sign")->AddComponent<FadeTexture>();
    // The tint changes by 2 per second, so a full fade takes half a second.
    fade->fadeSpeed = 2.0f;
    fade->mat01 = material;
    // A 0.1 s click: each fade-in starts it again after it has ended.
    auto* click = fade->GetGameObject()->AddComponent<Audio::AudioSource>();
    std::string error;
    click->SetClip(Engine::AudioClip::FromBytes(
        "click", Audio::WavWriter::Encode(std::vector<float>(4800, 0.5f), 1, 48000), error));
    fade->audioSource = Engine::Ref<Audio::AudioSource>(click);
    std::vector<float> sounds;

    // Steps up to aTime, notes when the click starts on the way, and returns the tint. The clock
    // only runs forward, so calls must come in rising order; asking for the same time twice just
    // reads again.
    auto tintAt = [&](float aTime) {
        // The small margin keeps rounding in the summed clock from adding a frame.
        while (Time::GetTime() < aTime - 1e-4f) {
            const bool wasPlaying = click->IsPlaying();
            Step();
            // Only the change from silent to playing counts, so a click lasting several frames is
            // noted once.
            if (!wasPlaying && click->IsPlaying()) {
                sounds.push_back(Time::GetTime());
            }
        }
        return material->GetColor("_TintColor");
    };
    // Two frames' worth of fading: 2 per second times 2/60 s, about 0.067.
    const float tolerance = 2.0f * 2.0f * kFrame;
    // Asks whether the property was written at all, which a look at its colour could not tell from
    // a transparent tint.
    EXPECT_FALSE(material->GetProperties().Has("_TintColor")) << "nothing before the time offset";
    tintAt(0.9f);
    EXPECT_FALSE(material->GetProperties().Has("_TintColor"));
    // The fade starts at 1.0 s, so 0.25 s later it stands at 0.25 x 2 = 0.5.
    EXPECT_NEAR(tintAt(1.25f).r, 0.5f, tolerance);
    EXPECT_NEAR(tintAt(1.25f).a, 0.5f, tolerance) << "black has alpha 0";
    EXPECT_EQ(tintAt(1.6f), glm::vec4(1.0f)) << "half a second to fade in, clamped at white";
    EXPECT_EQ(tintAt(2.45f), glm::vec4(1.0f)) << "held";
    // The hold ends at 2.5 s; 0.27 s of fading out leaves about 1 - 0.54 = 0.46.
    EXPECT_NEAR(tintAt(2.77f).r, 0.5f, 0.1f);
    EXPECT_EQ(tintAt(3.2f), glm::vec4(0.0f));
    EXPECT_EQ(tintAt(8.9f), glm::vec4(0.0f)) << "a cycle is 1 + 0.5 + 1 + 0.5 + 5 seconds";
    // The second cycle begins at 8 s and waits its own 1 s offset, so at 9.2 s the tint is near
    // 0.4.
    EXPECT_GT(tintAt(9.2f).r, 0.2f);

    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_NEAR(sounds[0], 1.0f, 1.5f * kFrame);
    EXPECT_NEAR(sounds[1], 9.0f, 3.0f * kFrame);
}

TEST_F(SceneScriptsTest, FadeTextureWithoutMaterialOrSoundJustRuns)
{
    auto* fade = Engine::GameObject::Create("Sign")->AddComponent<FadeTexture>();
    fade->fadeSpeed = 10.0f;
    // 200 frames are over 3 s, enough to pass the offset, both short fades and the hold with
    // neither reference set.
    Step(200);
    EXPECT_TRUE(fade->IsEnabled());
}

TEST_F(SceneScriptsTest, GyroRotateWithoutGyroscopeLogsOnceAndStaysStill)
{
    Engine::Testing::EngineLogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("Camera");
    // A start other than the identity, so that standing still differs from being reset.
    object->GetTransform()->SetEulerAngles({10.0f, 20.0f, 0.0f});
    const glm::quat start = object->GetTransform()->GetRotation();
    object->AddComponent<GyroRotate>();
    Step(20);
    int lines = 0;
    for (const auto& line : log.GetLines()) {
        // An exact count: a script logging every frame would give about 20 lines.
        lines += line.type == Engine::LogType::Log && line.text == "NO GYRO" ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(object->GetTransform()->GetRotation(), start);
    EXPECT_FALSE(Input::Gyroscope::IsEnabled());
}

TEST_F(SceneScriptsTest, GyroRotateTurnsWithinItsLimitAndEasesBack)
{
    Input::GyroscopeReading turning;
    turning.rotationRate = glm::vec3(1.2f, 0.0f, 0.0f);
    // Installed before the script is added, so that the script finds a gyroscope when it starts.
    Input::Gyroscope::SetProvider(std::make_unique<Input::FixedGyroscope>(turning));
    Engine::GameObject* object = Engine::GameObject::Create("Camera");
    const glm::quat rest = object->GetTransform()->GetRotation();
    object->AddComponent<GyroRotate>();

    Step(1);
    EXPECT_TRUE(Input::Gyroscope::IsEnabled());
    // One frame turns by −rate / slowdown degrees about x, not scaled by time.
    EXPECT_NEAR(glm::degrees(glm::angle(object->GetTransform()->GetRotation())), 0.2f, 1e-3f);
    Step(60);
    // Unchecked, 61 frames of 0.2 degrees would make 12.2 degrees, a quaternion x of about -0.106.
    const glm::quat turned = object->GetTransform()->GetRotation();
    EXPECT_LT(turned.x, 0.0f);
    // The limit applies to the quaternion's x, not to degrees: 0.005 is a turn of about 0.57
    // degrees. One frame adds about 0.0017, so the 0.002 allows for one frame past the limit.
    EXPECT_LT(std::abs(turned.x - rest.x), 0.005f + 0.002f) << "held near the limit";

    // Still device: back towards rest by time × resetSpeed; after 1000 s the
    // factor reaches 1 and the rest rotation returns at once.
    Input::Gyroscope::SetProvider(std::make_unique<Input::FixedGyroscope>(Input::GyroscopeReading{}));
    Input::Gyroscope::SetEnabled(true);
    Step(1);
    EXPECT_NE(object->GetTransform()->GetRotation(), rest);
    Time::SetCaptureDeltaTime(1000.0f);
    Step(1);
    // Put back at once, so that no later step takes 1000 s.
    Time::SetCaptureDeltaTime(1.0f / 60.0f);
    ASSERT_GE(Time::GetTime(), 1000.0f);
    // The turn left between the present rotation and rest, in radians.
    EXPECT_NEAR(glm::angle(object->GetTransform()->GetRotation() * glm::inverse(rest)), 0.0f, 1e-3f);
}

TEST_F(SceneScriptsTest, GyroWritesTheAttitudeAsSmallEulerAngles)
{
    Input::GyroscopeReading reading;
    // A unit quaternion in w, x, y, z order: 0.64 + 0.1296 + 0.2304 = 1. The script uses x, y and
    // z directly as degrees, so a device turned by about 74 degrees tilts the object by less than
    // half a degree.
    reading.attitude = glm::quat(0.8f, 0.36f, 0.48f, 0.0f);
    Input::Gyroscope::SetProvider(std::make_unique<Input::FixedGyroscope>(reading));
    Engine::GameObject* object = Engine::GameObject::Create("Backdrop");
    object->AddComponent<Gyro>();
    Step(2);
    const glm::vec3 euler = object->GetTransform()->GetEulerAngles();
    EXPECT_NEAR(euler.x, 0.36f, 1e-3f);
    EXPECT_NEAR(euler.y, 0.48f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);

    // Takes the fixed reading away, so the second object shows what the script does without a
    // gyroscope.
    Input::Gyroscope::Reset();
    Engine::GameObject* still = Engine::GameObject::Create("Still");
    still->AddComponent<Gyro>();
    Step(2);
    EXPECT_EQ(still->GetTransform()->GetEulerAngles(), glm::vec3(0.0f));
}

} // namespace
