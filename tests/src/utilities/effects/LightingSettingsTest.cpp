/*
 * Checks how LightingSettings picks a reflection cube by shininess and hands cubes to materials.
 * The list of thresholds is searched in its authored order, and ApplyTo uses that choice for _Cube
 * while _LightCube gets the common lighting map. Cubes are told apart by identity, so their
 * contents play no part.
 */
#include "src/toolkit/effects/LightingSettings.h"

#include "platform/render/Cubemap.h"
#include "platform/render/Material.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"

namespace {

class LightingSettingsTest : public EffectsTest::EngineFixture {
protected:
    void SetUp() override
    {
        EffectsTest::EngineFixture::SetUp();
        for (auto& map : maps) {
            map = Render::Cubemap::CreateSolid(1, Render::Color(1.0f));
        }
        lighting = Render::Cubemap::CreateSolid(1, Render::Color(0.5f));
        settings.LightingMap = lighting;
        // Highest threshold first, which the search relies on: it stops at the first match and
        // does not look for the closest one.
        settings.ReflectionMaps = {{maps[0], 0.8f}, {maps[1], 0.5f}, {maps[2], 0.0f}};
    }

    std::shared_ptr<Render::Cubemap> maps[3];
    std::shared_ptr<Render::Cubemap> lighting;
    LightingSettings settings;
};

TEST_F(LightingSettingsTest, TheFirstThresholdAtOrBelowTheShininessWins)
{
    const struct {
        float shininess;
        int map;
    } cases[] = {{0.9f, 0}, {0.8f, 0}, {0.6f, 1}, {0.5f, 1}, {0.1f, 2}, {0.0f, 2}, {-0.1f, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(settings.GetReflectionMapForShininess(c.shininess), c.map < 0 ? nullptr : maps[c.map])
            << "shininess " << c.shininess;
    }

    // Authored lowest first, the first entry takes every shininess.
    settings.ReflectionMaps = {{maps[2], 0.0f}, {maps[1], 0.5f}, {maps[0], 0.8f}};
    for (float shininess : {0.0f, 0.5f, 0.9f}) {
        EXPECT_EQ(settings.GetReflectionMapForShininess(shininess), maps[2]);
    }
    // Equal thresholds: the earlier entry.
    settings.ReflectionMaps = {{maps[1], 0.5f}, {maps[0], 0.5f}};
    EXPECT_EQ(settings.GetReflectionMapForShininess(0.5f), maps[1]);
    settings.ReflectionMaps.clear();
    // An empty list gives null for any shininess.
    EXPECT_EQ(settings.GetReflectionMapForShininess(1.0f), nullptr);
}

TEST_F(LightingSettingsTest, MaterialsGetTheMapsTheirPropertiesAskFor)
{
    auto glossy = Render::Material::Create("Standard");
    glossy->SetFloat("_Shininess", 0.6f);
    auto ghost = Render::Material::Create("Bikeloft/Ghost");
    ghost->SetFloat("_Shininess", 0.95f);
    auto unlit = Render::Material::Create("Unlit/Color");
    auto mirror = Render::Material::Create("FX/MirrorReflection");

    EXPECT_TRUE(LightingSettings::AppliesTo(*glossy));
    EXPECT_TRUE(LightingSettings::AppliesTo(*ghost));
    EXPECT_FALSE(LightingSettings::AppliesTo(*unlit));
    EXPECT_FALSE(LightingSettings::AppliesTo(*mirror));

    // The null entry must be skipped without ending the loop, since the material after it is
    // checked too. Shininess 0.6 leads to map 1 and 0.95 to map 0.
    settings.ApplyTo({glossy, nullptr, ghost, unlit});
    EXPECT_EQ(glossy->GetTexture("_Cube"), maps[1]);
    EXPECT_EQ(glossy->GetTexture("_LightCube"), lighting);
    EXPECT_EQ(ghost->GetTexture("_Cube"), maps[0]);
    EXPECT_EQ(ghost->GetTexture("_LightCube"), lighting);
    // A material the settings do not apply to must not even gain the properties, so presence is
    // checked rather than a null texture.
    EXPECT_FALSE(unlit->GetProperties().Has("_Cube"));
    EXPECT_FALSE(unlit->GetProperties().Has("_LightCube"));
}

} // namespace
