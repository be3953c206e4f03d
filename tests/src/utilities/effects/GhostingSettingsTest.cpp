/*
 * Checks how GhostingSettings turns one ghosting amount into shader values and fog. ApplyGlobal
 * writes global shader values and the render settings, ApplyLocal writes the same look into the
 * property blocks of given renderers, and the two Remove methods undo them. The tests share a
 * table of expected values for the default asset and read results back from the engine's global
 * state, which therefore has to be fresh for each test. The last test covers change detection
 * against a remembered copy.
 */
#include "src/toolkit/effects/GhostingSettings.h"

#include "platform/render/Cubemap.h"
#include "platform/render/Shader.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using Render::Color;
using Render::RenderSettings;
using Render::Shader;

::testing::AssertionResult Near(const glm::vec4& aActual, const glm::vec4& aExpected, float aTolerance = 1e-4f)
{
    // The tolerance applies to each component separately, alpha included.
    if (glm::all(glm::epsilonEqual(aActual, aExpected, aTolerance))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << aActual.x << ", " << aActual.y << ", " << aActual.z << ", "
                                         << aActual.w << "), expected (" << aExpected.x << ", " << aExpected.y << ", "
                                         << aExpected.z << ", " << aExpected.w << ")";
}

// What one ghosting amount must give with the default asset.
struct Expected {
    float input;
    float amount;
    float metallic;
    float greyScale;
    Color albedoTint;
    Color lightingTint;
    Color rimTint;
    Color fogColor;
    float fogDensity;
};

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDefaultFog{96.0f / 255.0f, 43.0f / 255.0f, 3.0f / 255.0f, 1.0f};

// Tints and multipliers move linearly: metallic at 0.5 is 1 - 0.25 * 0.5 = 0.875. Fog does not.
// Its density at 0.5 has gone a quarter of the way, 0.03 + 0.72 * 0.25 = 0.21, and its colour
// keeps an eighth of the default, for red 96/255 * 0.125 = 0.047059. A change to either curve
// shows up in this middle row, because the end rows would still match.
const Expected kDefaults[] = {
    {0.0f, 0.0f, 1.0f, 0.0f, kWhite, kWhite, {0, 0, 0, 1}, kDefaultFog, 0.03f},
    {0.5f,
     0.5f,
     0.875f,
     0.5f,
     {0.75f, 0.75f, 0.75f, 1},
     kWhite,
     {0.5f, 0.5f, 0.5f, 1},
     {0.047059f, 0.021078f, 0.001471f, 1},
     0.21f},
    {1.0f, 1.0f, 0.75f, 1.0f, {0.5f, 0.5f, 0.5f, 1}, kWhite, kWhite, {0, 0, 0, 1}, 0.75f},
    // Beyond full: the same as full.
    {1.7f, 1.0f, 0.75f, 1.0f, {0.5f, 0.5f, 0.5f, 1}, kWhite, kWhite, {0, 0, 0, 1}, 0.75f},
};

class GhostingSettingsTest : public EffectsTest::EngineFixture {
protected:
    void SetUp() override
    {
        EffectsTest::EngineFixture::SetUp();
        // The tests compare the cube by identity, so its size and colour do not matter.
        cube = Render::Cubemap::CreateSolid(1, Color(0.2f, 0.3f, 0.4f, 1.0f));
        settings.LightingCube = cube;
    }

    std::shared_ptr<Render::Cubemap> cube;
    GhostingSettings settings;
};

TEST_F(GhostingSettingsTest, GlobalValuesAndFogFollowTheAmount)
{
    for (const Expected& expected : kDefaults) {
        SCOPED_TRACE(expected.input);
        // Set to another mode on each pass, so that finding Exponential below proves ApplyGlobal
        // wrote it.
        RenderSettings::SetFogMode(Render::FogMode::Linear);
        settings.ApplyGlobal(expected.input, false);
        EXPECT_NEAR(Shader::GetGlobalFloat("_GhostingAmount"), expected.amount, 1e-5f);
        EXPECT_NEAR(Shader::GetGlobalFloat("_GhostingMetallicMultiplier"), expected.metallic, 1e-5f);
        EXPECT_NEAR(Shader::GetGlobalFloat("_GhostingGreyScaleAmount"), expected.greyScale, 1e-5f);
        EXPECT_TRUE(Near(Shader::GetGlobalColor("_GhostingAlbedoTint"), expected.albedoTint));
        EXPECT_TRUE(Near(Shader::GetGlobalColor("_GhostingLightingTint"), expected.lightingTint));
        EXPECT_TRUE(Near(Shader::GetGlobalColor("_GhostingRimTint"), expected.rimTint));
        EXPECT_EQ(Shader::GetGlobalTexture("_GhostingLightingCube"), cube);
        EXPECT_TRUE(Near(Shader::GetGlobalVector("_GhostingRimParams"), {1.5f, 1.5f, 2.5f, 3.0f}));
        EXPECT_EQ(RenderSettings::GetFogMode(), Render::FogMode::Exponential);
        EXPECT_TRUE(Near(RenderSettings::GetFogColor(), expected.fogColor));
        EXPECT_NEAR(RenderSettings::GetFogDensity(), expected.fogDensity, 1e-5f);
    }
}

TEST_F(GhostingSettingsTest, FogOnlyLeavesTheShaderValuesAlone)
{
    settings.ApplyGlobal(0.0f, false);
    // The second argument restricts the call to fog. The shader values must still be those of
    // amount 0 from the call before, while the fog is already that of amount 1.
    settings.ApplyGlobal(1.0f, true);
    EXPECT_EQ(Shader::GetGlobalFloat("_GhostingAmount"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_GhostingGreyScaleAmount"), 0.0f);
    EXPECT_TRUE(Near(Shader::GetGlobalColor("_GhostingAlbedoTint"), kWhite));
    EXPECT_TRUE(Near(RenderSettings::GetFogColor(), {0, 0, 0, 1}));
    EXPECT_NEAR(RenderSettings::GetFogDensity(), 0.75f, 1e-6f);
}

TEST_F(GhostingSettingsTest, AShaderMaximumAboveOneScalesOnlyAmountAndGreyScale)
{
    settings.MaxShaderGhostingAmount = 2.0f;
    settings.GreyScaleAmount = 0.8f;
    settings.ApplyGlobal(1.0f, false);
    // The maximum multiplies the amount and the grey scale: 1 * 2 = 2 and 0.8 * 2 = 1.6. The tints
    // and the metallic multiplier are blended with the unscaled amount; with 2 the metallic value
    // would be 1 - 0.25 * 2 = 0.5 instead of 0.75.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GhostingAmount"), 2.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GhostingGreyScaleAmount"), 1.6f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GhostingMetallicMultiplier"), 0.75f);
    EXPECT_TRUE(Near(Shader::GetGlobalColor("_GhostingAlbedoTint"), {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(Shader::GetGlobalColor("_GhostingRimTint"), kWhite));
}

TEST_F(GhostingSettingsTest, RemoveGlobalRestoresFogAndZeroesOnlyTheAmount)
{
    settings.ApplyGlobal(1.0f, false);
    // A mode that differs from the asset's own shows that RemoveGlobal sets the mode again and
    // does not keep whatever was there.
    RenderSettings::SetFogMode(Render::FogMode::Linear);
    settings.RemoveGlobal();
    EXPECT_EQ(Shader::GetGlobalFloat("_GhostingAmount"), 0.0f);
    // The other shader values keep their last state, here the full grey scale of 1; only the
    // amount goes back to zero.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GhostingGreyScaleAmount"), 1.0f);
    EXPECT_EQ(RenderSettings::GetFogMode(), Render::FogMode::Exponential);
    EXPECT_TRUE(Near(RenderSettings::GetFogColor(), kDefaultFog));
    EXPECT_FLOAT_EQ(RenderSettings::GetFogDensity(), 0.03f);
}

TEST_F(GhostingSettingsTest, LocalValuesGoIntoPropertyBlocksOnly)
{
    auto* first = Engine::GameObject::Create("First")->AddComponent<Render::MeshRenderer>();
    auto* gone = Engine::GameObject::Create("Gone")->AddComponent<Render::MeshRenderer>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Render::MeshRenderer>();
    GhostingSettings::MeshRendererList renderers{first, gone, nullptr, second};
    // The list now holds a destroyed renderer and a null one between two live ones. ApplyLocal and
    // RemoveLocal must pass over both and still reach the last entry.
    Engine::DestroyImmediate(gone->GetGameObject());
    // A marker value: a global call with amount 0.5 would have changed the density to 0.21.
    RenderSettings::SetFogDensity(0.5f);

    settings.ApplyLocal(renderers, 0.5f);

    for (Render::MeshRenderer* renderer : {first, second}) {
        const Render::MaterialPropertyBlock& block = renderer->GetPropertyBlockRef();
        EXPECT_FLOAT_EQ(block.GetFloat("_GhostingAmount"), 0.5f);
        EXPECT_FLOAT_EQ(block.GetFloat("_GhostingMetallicMultiplier"), 0.875f);
        EXPECT_FLOAT_EQ(block.GetFloat("_GhostingGreyScaleAmount"), 0.5f);
        EXPECT_TRUE(Near(block.GetColor("_GhostingAlbedoTint"), {0.75f, 0.75f, 0.75f, 1}));
        EXPECT_TRUE(Near(block.GetColor("_GhostingLightingTint"), kWhite));
        EXPECT_TRUE(Near(block.GetColor("_GhostingRimTint"), {0.5f, 0.5f, 0.5f, 1}));
        EXPECT_TRUE(Near(block.GetVector("_GhostingRimParams"), {1.5f, 1.5f, 2.5f, 3.0f}));
        EXPECT_EQ(block.GetTexture("_GhostingLightingCube"), cube);
    }
    // Has tells an unset value from a zero one, so this fails even if ApplyLocal had written 0
    // globally.
    EXPECT_FALSE(Shader::GetGlobals().Has("_GhostingAmount"));
    EXPECT_FLOAT_EQ(RenderSettings::GetFogDensity(), 0.5f);

    // The block is shared: a later call rewrites it for the renderers it names.
    settings.ApplyLocal({second}, 1.0f);
    EXPECT_FLOAT_EQ(second->GetPropertyBlockRef().GetFloat("_GhostingAmount"), 1.0f);
    // The first renderer keeps 0.5, so a renderer holds its own values once they are applied;
    // rewriting the shared block does not reach renderers left out of the call.
    EXPECT_FLOAT_EQ(first->GetPropertyBlockRef().GetFloat("_GhostingAmount"), 0.5f);

    settings.RemoveLocal(renderers);
    EXPECT_FALSE(first->HasPropertyBlock());
    EXPECT_FALSE(second->HasPropertyBlock());
}

TEST_F(GhostingSettingsTest, RemoveLocalBeforeAnyApplyLeavesEmptyBlocks)
{
    auto* renderer = Engine::GameObject::Create("Part")->AddComponent<Render::MeshRenderer>();
    Render::MaterialPropertyBlock block;
    block.SetFloat("_Other", 1.0f);
    renderer->SetPropertyBlock(block);
    // Removal replaces the whole block, so values that ghosting never wrote, such as _Other, are
    // lost as well. A renderer given an empty block counts as having none.
    settings.RemoveLocal({renderer});
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(GhostingSettingsTest, HasChangedWatchesTheLookValuesOnly)
{
    EXPECT_TRUE(settings.HasChanged()) << "a copy never taken holds zeros";
    settings.RememberCurrentSettings();
    EXPECT_FALSE(settings.HasChanged());

    // These two fields are not part of the comparison, so editing them goes unnoticed.
    settings.HasFog = false;
    settings.EnvironmentSkyBoxColor = Color(1.0f);
    EXPECT_FALSE(settings.HasChanged());

    // One edit for each watched field. Each value must differ from the field's default, or the
    // edit would change nothing and the check would fail. Single channels are edited, alpha among
    // them, so a comparison that skips a channel is caught.
    const std::vector<std::function<void(GhostingSettings&)>> edits = {
        [](GhostingSettings& s) { s.AlbedoTint.r = 0.4f; },
        [](GhostingSettings& s) { s.GreyScaleAmount = 0.9f; },
        [](GhostingSettings& s) { s.LightingTint.a = 0.5f; },
        [](GhostingSettings& s) { s.LightingCube = Render::Cubemap::CreateSolid(1, Color(1.0f)); },
        [](GhostingSettings& s) { s.MetallicMultiplier = 0.5f; },
        [](GhostingSettings& s) { s.FogMode = Render::FogMode::Linear; },
        [](GhostingSettings& s) { s.DefaultFogColor.g = 0.0f; },
        [](GhostingSettings& s) { s.DefaultFogDensity = 0.04f; },
        [](GhostingSettings& s) { s.GhostingFogColor.b = 0.1f; },
        [](GhostingSettings& s) { s.GhostingFogDensity = 0.7f; },
        [](GhostingSettings& s) { s.MaxShaderGhostingAmount = 0.9f; },
        [](GhostingSettings& s) { s.RimTint.g = 0.1f; },
        [](GhostingSettings& s) { s.RimStrength = 1.0f; },
        [](GhostingSettings& s) { s.RimStrengthAO = 1.0f; },
        [](GhostingSettings& s) { s.RimPower = 2.0f; },
        [](GhostingSettings& s) { s.RimCounterPower = 2.0f; },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // A new object for each edit, so a difference left by one edit cannot hide that another
        // goes undetected.
        GhostingSettings edited;
        edited.RememberCurrentSettings();
        edits[i](edited);
        EXPECT_TRUE(edited.HasChanged()) << "edit " << i;
        edited.RememberCurrentSettings();
        EXPECT_FALSE(edited.HasChanged()) << "edit " << i;
    }
}

} // namespace
