/*
 * Writes small content files into a temporary folder, loads them through the engine's resources
 * and checks the objects that come out. Asset names are paths below the content root without an
 * extension, and files refer to one another by these names. The component types have to be
 * registered before a template is loaded, since it names them as text. Errors and warnings are
 * collected in one list, which has to stay empty for good content and to fill for bad content. The
 * last test reads the program's own content instead.
 */
#include "src/startup/ComponentTypes.h"

#include "platform/content/Resources.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Cubemap.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "src/toolkit/effects/ApplyLighting.h"
#include "src/toolkit/effects/EnvironmentProbe.h"
#include "src/toolkit/effects/FadeTexture.h"
#include "src/toolkit/effects/GhostingSettings.h"
#include "src/toolkit/effects/GyroRotate.h"
#include "src/toolkit/effects/LightingSettings.h"
#include "src/toolkit/effects/MirrorReflection.h"
#include "src/toolkit/effects/ReflectionProbe.h"
#include "src/toolkit/effects/SteppedTexture.h"
#include "src/toolkit/effects/rotateAsset.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A content folder of its own, written by the test.
class EffectsComponentsTest : public EffectsTest::EngineFixture {
protected:
    void SetUp() override
    {
        EffectsTest::EngineFixture::SetUp();
        ComponentTypes::RegisterAll();
        _oldRoot = Engine::Resources::GetRoot();
        root = fs::temp_directory_path() / ("effects-content-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // Assets loaded from the former root are dropped before the root changes, so a name used
        // there cannot return an old object.
        Engine::Resources::Clear();
        Engine::Resources::SetRoot(root);
        // Warnings land in the same list as errors, so a test that expects an empty list also
        // fails on a mere warning.
        Engine::Log::SetSink(Engine::LogType::Error, [this](const std::string& aText) { errors.push_back(aText); });
        Engine::Log::SetSink(Engine::LogType::Warning, [this](const std::string& aText) { errors.push_back(aText); });
    }

    void TearDown() override
    {
        // Again the loaded assets go first, then the root returns to what it was, and only then is
        // the folder deleted.
        Engine::Resources::Clear();
        Engine::Resources::SetRoot(_oldRoot);
        fs::remove_all(root);
        EffectsTest::EngineFixture::TearDown();
    }

    void Write(const std::string& aPath, const std::string& aText)
    {
        fs::create_directories((root / aPath).parent_path());
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement and can be loaded right after it.
        std::ofstream(root / aPath) << aText;
    }

    fs::path root;
    std::vector<std::string> errors;

private:
    fs::path _oldRoot;
};

TEST_F(EffectsComponentsTest, ScenesPlaceTheComponentsWithTheirValuesAndAssets)
{
    // Blue above, white at the horizon and dark grey below: three colours that can be told apart
    // in the texels read at the end.
    Write("Sky.json", R"({"format": "bikeloft-cubemap", "version": 1, "size": 4,
                          "gradient": {"top": [0, 0, 1], "horizon": [1, 1, 1], "bottom": [0.2, 0.2, 0.2]}})");
    Write("Matte.json", R"({"format": "bikeloft-cubemap", "version": 1, "size": 2, "color": [0.5, 0.5, 0.5, 1]})");
    // The maps are listed with the highest threshold first, since the search takes the first one
    // that the shininess reaches.
    Write("Lighting.json", R"({"format": "bikeloft-lighting-settings", "version": 1, "LightingMap": "Matte",
                               "ReflectionMaps": [{"Cubemap": "Sky", "Threshold": 0.7},
                                                  {"Cubemap": "Matte", "Threshold": 0}]})");
    Write("Sign.mat", R"({"format": "bikeloft-material", "version": 1, "shader": "Particles/Alpha Blended"})");
    // One template holds many components, with values chosen to differ from the defaults where a
    // check follows. The wheel is referred to by name and is a child declared further down in the
    // same template. Components without properties take part as well: a complaint about their type
    // would end up in the error list.
    Write("Decor.prefab", R"({"format": "bikeloft-template", "version": 1, "root": {
        "name": "Decor",
        "components": [
          {"type": "MirrorReflection", "properties": {"TextureSize": 256, "ClipPlaneOffset": 0.1,
            "ReflectLayers": -1, "ReflectFlares": false, "LocalUp": [0, 0, 1],
            "BlurShader": {"asset": "Hidden/FourTapBlur"}, "BlurIterations": 3, "BlurSpread": 0.5}},
          {"type": "FadeTexture", "properties": {"fadeSpeed": 2, "mat01": {"asset": "Sign"},
            "black": [0, 0, 0, 0.5], "timeBetween": 2}},
          {"type": "SteppedTexture", "properties": {"stepSizeX": 0.25, "stepDelay": 0.2}},
          {"type": "rotateAsset", "properties": {"rotAsset": {"ref": "Wheel"}, "rotSpeed": 45}},
          {"type": "EnvironmentProbe", "properties": {"OutputSettings": {"asset": "Lighting"},
            "DesaturateEndAmount": 0.5, "RenderPath": 3}},
          {"type": "AssetProject.ReflectionProbe", "properties": {"OutputTexture": {"asset": "Sky"}, "Size": 128}},
          {"type": "GyroRotate", "properties": {"maxAngle": 0.01}},
          {"type": "Gyro"}, {"type": "IDFAAppTrackingiOS"},
          {"type": "scrollTexture", "properties": {"scrollSpeed": 3}},
          {"type": "ScrollingTexture", "properties": {"scrollSpeed": 4}}
        ],
        "children": [{"name": "Wheel"}]}})");

    // The files this template refers to are loaded along with it, so they had to be written
    // before.
    Engine::GameObject* decor = Engine::Resources::Load<Engine::GameObject>("Decor");
    ASSERT_NE(decor, nullptr) << (errors.empty() ? "" : errors.front());

    auto* mirror = decor->GetComponent<MirrorReflection>();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->TextureSize, 256);
    EXPECT_FLOAT_EQ(mirror->ClipPlaneOffset, 0.1f);
    // -1 sets every bit, which as an unsigned mask selects all layers.
    EXPECT_EQ(mirror->ReflectLayers, 0xffffffffu);
    EXPECT_FALSE(mirror->ReflectFlares);
    EXPECT_EQ(mirror->LocalUp, glm::vec3(0, 0, 1));
    // Compares pointers: the property must refer to the same shader that a search by name returns.
    EXPECT_EQ(mirror->BlurShader, Render::Shader::Find("Hidden/FourTapBlur"));
    EXPECT_EQ(mirror->BlurIterations, 3);
    // This one is not in the template, so it keeps the default of the component; the same goes for
    // the hold time below.
    EXPECT_TRUE(mirror->DisablePixelLights);

    auto* fade = decor->GetComponent<FadeTexture>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->fadeSpeed, 2.0f);
    ASSERT_TRUE(fade->mat01);
    EXPECT_EQ(fade->mat01->GetShader()->GetName(), "Particles/Alpha Blended");
    EXPECT_EQ(fade->black, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(fade->timeBetween, 2.0f);
    EXPECT_FLOAT_EQ(fade->timeHold, 1.0f);

    EXPECT_FLOAT_EQ(decor->GetComponent<SteppedTexture>()->stepSizeX, 0.25f);
    EXPECT_FLOAT_EQ(decor->GetComponent<SteppedTexture>()->stepDelay, 0.2f);
    auto* rotate = decor->GetComponent<rotateAsset>();
    // The reference has been resolved to the child object, not left as a name.
    ASSERT_TRUE(rotate->rotAsset);
    EXPECT_EQ(rotate->rotAsset->GetName(), "Wheel");
    EXPECT_FLOAT_EQ(rotate->rotSpeed, 45.0f);

    auto* probe = decor->GetComponent<EnvironmentProbe>();
    ASSERT_TRUE(probe->OutputSettings);
    // The template gives the path as a number, and 3 has to arrive as this enumerator.
    EXPECT_EQ(probe->RenderPath, RenderingPath::DeferredShading);
    EXPECT_FLOAT_EQ(probe->DesaturateEndAmount, 0.5f);
    const LightingSettings& lighting = *probe->OutputSettings;
    ASSERT_EQ(lighting.ReflectionMaps.size(), 2u);
    // 0.8 reaches the threshold 0.7 and gives the sky. It is the same object that the other probe
    // received, so an asset named twice is loaded once.
    EXPECT_EQ(lighting.GetReflectionMapForShininess(0.8f),
              decor->GetComponent<AssetProject::ReflectionProbe>()->OutputTexture);
    // 0.2 stays below 0.7 and falls through to the entry with threshold 0, the same map that
    // serves for lighting.
    EXPECT_EQ(lighting.GetReflectionMapForShininess(0.2f), lighting.LightingMap);
    EXPECT_EQ(decor->GetComponent<AssetProject::ReflectionProbe>()->Size, 128);
    EXPECT_FLOAT_EQ(decor->GetComponent<GyroRotate>()->maxAngle, 0.01f);

    // The gradient sky: blue straight up, grey straight down, white at the horizon.
    const auto sky = lighting.GetReflectionMapForShininess(1.0f);
    // With four texels a side, texel (1, 1) touches the middle of the face and looks almost
    // straight up, so very little of the white horizon is mixed in.
    const Render::Color32 up(sky->GetPixel(Render::CubemapFace::PositiveY, 1, 1));
    EXPECT_EQ(up.b, 255);
    EXPECT_LT(up.r, 30);
    const Render::Color32 down(sky->GetPixel(Render::CubemapFace::NegativeY, 1, 1));
    EXPECT_LT(down.r, 80);
    const Render::Color32 side(sky->GetPixel(Render::CubemapFace::PositiveZ, 1, 0));
    // Row 3 is the lowest of the side face and looks below the horizon, where white gives way to
    // grey.
    const Render::Color32 sideLow(sky->GetPixel(Render::CubemapFace::PositiveZ, 1, 3));
    EXPECT_LT(side.r, 230) << "the top row of a side face looks up";
    EXPECT_GT(side.b, side.r);
    EXPECT_LT(sideLow.b, 230);
    // The message is evaluated only when the check fails, and then the list has a first entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EffectsComponentsTest, CubeMapsFromSixUprightFaces)
{
    // The order has to match the values of the face enumeration, because the loop below turns the
    // index into a face.
    const char* names[] = {"PositiveX", "NegativeX", "PositiveY", "NegativeY", "PositiveZ", "NegativeZ"};
    std::string faces;
    for (int i = 0; i < 6; ++i) {
        // Each face: its own colour in the bottom row, white in the top row.
        auto image = Render::Texture2D::Create(2, 2);
        for (int x = 0; x < 2; ++x) {
            // The reds run 0, 40, 80, 120, 160 and 200, so mixed-up faces are noticed, and white
            // on one side reveals an image turned upside down.
            image->SetPixel32(x, 0, Render::Color32(static_cast<std::uint8_t>(40 * i), 0, 0, 255));
            image->SetPixel32(x, 1, Render::Color32(255, 255, 255, 255));
        }
        const auto bytes = image->EncodeToPNG();
        // Binary mode keeps the picture's bytes unchanged on platforms that translate line ends.
        std::ofstream(root / (std::string(names[i]) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Adds one entry such as "PositiveX": "PositiveX", the face and then its image's asset
        // name, with a comma before all but the first.
        faces += std::string(i ? ", " : "") + "\"" + names[i] + "\": \"" + names[i] + "\"";
    }
    Write("Faces.json", R"({"format": "bikeloft-cubemap", "version": 1, "faces": {)" + faces + "}}");
    // Names just one of the six faces, which must make the whole cube map fail.
    Write("Short.json", R"({"format": "bikeloft-cubemap", "version": 1, "faces": {"PositiveX": "PositiveX"}})");

    auto cube = Engine::Resources::Load<Render::Cubemap>("Faces");
    ASSERT_TRUE(cube) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(cube->GetWidth(), 2);
    EXPECT_EQ(cube->GetName(), "Faces");
    for (int i = 0; i < 6; ++i) {
        const auto face = static_cast<Render::CubemapFace>(i);
        // Cube map rows count from the top while texture rows count from the bottom, so the white
        // written to row 1 is read from row 0, and the colour from row 1.
        EXPECT_EQ(Render::Color32(cube->GetPixel(face, 1, 0)), Render::Color32(255, 255, 255, 255)) << names[i];
        EXPECT_EQ(Render::Color32(cube->GetPixel(face, 1, 1)).r, 40 * i) << names[i];
    }
    // Checked before the incomplete cube map is loaded, as that failure may add an error of its
    // own.
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(Engine::Resources::Load<Render::Cubemap>("Short"));
}

TEST_F(EffectsComponentsTest, BadSettingsFailTheAssetAndABadPropertyKeepsItsDefault)
{
    Write("Bad.prefab", R"({"format": "bikeloft-template", "version": 1, "root": {"name": "Bad",
        "components": [{"type": "MirrorReflection", "properties": {"TextureSize": "large"}}]}})");
    // Three ways to spoil a settings file: a mode outside the known ones, a colour with too few
    // parts and a reference to a cube map that does not exist.
    Write("BadGhost.json", R"({"format": "bikeloft-ghosting-settings", "version": 1, "FogMode": 7})");
    Write("BadColour.json", R"({"format": "bikeloft-ghosting-settings", "version": 1, "RimTint": [1, 2]})");
    Write("Lights.json", R"({"format": "bikeloft-lighting-settings", "version": 1,
                             "ReflectionMaps": [{"Cubemap": "Missing", "Threshold": 0}]})");
    Engine::GameObject* bad = Engine::Resources::Load<Engine::GameObject>("Bad");
    ASSERT_NE(bad, nullptr) << "a bad component property costs that property only";
    // The text cannot become a number, so the size stays at its default of 512.
    EXPECT_EQ(bad->GetComponent<MirrorReflection>()->TextureSize, 512);
    EXPECT_EQ(Engine::Resources::Load<GhostingSettings>("BadGhost"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<GhostingSettings>("BadColour"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<LightingSettings>("Lights"), nullptr);
    // No such file is written in this test, and the folder starts empty each time, so this is the
    // case of an absent asset.
    EXPECT_EQ(Engine::Resources::Load<LightingSettings>("Sign"), nullptr);
    // A lower limit, since a single failure may be reported more than once.
    EXPECT_GE(errors.size(), 4u);
}

TEST_F(EffectsComponentsTest, TheBuiltInEffectAssetsLoad)
{
    // getenv returns null for an unset variable, and a path cannot be built from null, hence the
    // check first. The teardown puts the former root back.
    Engine::Resources::SetRoot(fs::path(std::getenv("BIKELOFT_SOURCE_DIR") ? std::getenv("BIKELOFT_SOURCE_DIR") : "") /
                               "content");
    auto ghosting = Engine::Resources::Load<GhostingSettings>("Effects/Ghosting/Showroom");
    ASSERT_TRUE(ghosting);
    EXPECT_TRUE(ghosting->LightingCube);
    auto lighting = Engine::Resources::Load<LightingSettings>("Effects/Lighting/Showroom");
    ASSERT_TRUE(lighting);
    EXPECT_TRUE(lighting->LightingMap);
    ASSERT_FALSE(lighting->ReflectionMaps.empty());
    for (std::size_t i = 1; i < lighting->ReflectionMaps.size(); ++i) {
        // Strictly falling, because of two equal thresholds the second could not be reached.
        EXPECT_GT(lighting->ReflectionMaps[i - 1].Threshold, lighting->ReflectionMaps[i].Threshold)
            << "searched in list order: highest threshold first";
    }
    // The lowest shininess must still find a map, so the last threshold may not lie above 0.
    EXPECT_TRUE(lighting->GetReflectionMapForShininess(0.0f));
    auto record = Engine::Resources::Load<ApplyLighting>("Effects/Lighting/ApplyShowroom");
    ASSERT_TRUE(record);
    // The record has to point at the object already loaded above, not at a second copy.
    EXPECT_EQ(record->LightingSettings, lighting);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
