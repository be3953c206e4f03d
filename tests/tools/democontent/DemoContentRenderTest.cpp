/*
 * Draws a catalogue motorcycle in its segment's showroom scene and judges the picture by its
 * pixels. The test loads the scene from one asset bundle, checks the scene's camera anchor against
 * the catalogue, then has the fixture class assemble the bike from the mapping and a second
 * bundle. The same camera renders once with the bike and once with it inactive, and the difference
 * between the two images marks the vehicle's pixels. The scene has to be loaded before the bike is
 * assembled, because the lighting applied to its materials comes from the scene's Environment
 * object.
 */
#include "DemoContentFixture.h"

#include "tools/democontent/MaterialSpec.h"
#include "tools/democontent/ShowroomContent.h"

#include "src/assets/ModelLoaderProxy.h"
#include "src/toolkit/effects/EffectsAssets.h"
#include "src/toolkit/effects/EnvironmentProbe.h"
#include "src/toolkit/effects/LightingSettings.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneLoader.h"
#include "platform/content/SceneLoadOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Rotation.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Ascii.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdlib>

namespace DemoContentTest {
namespace {

using Engine::AssetBundle;
using Engine::GameObject;

// Both the render target and the image read back use this size. It gives 57600 pixels, the base of
// the coverage limits in the test.
constexpr int kWidth = 320;
constexpr int kHeight = 180;
const Render::Color kClear(1.0f, 0.0f, 1.0f, 1.0f); // never a colour of the content

struct Shot {
    const char* Model;
    const char* Segment;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Shot. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Shot& aShot, std::ostream* aOut)
{
    *aOut << aShot.Model << " in " << aShot.Segment;
}

class DemoContentRender : public Fixture, public ::testing::WithParamInterface<Shot> {
protected:
    // Draws one frame of the camera and returns it as a readable image, or null when the pixels
    // could not be read. The method may share its name with the namespace because a name before
    // "::" is looked up among namespaces and types, not functions.
    std::shared_ptr<Render::Texture2D> Render(Render::Camera* aCamera)
    {
        auto target = Render::RenderTexture::Make(kWidth, kHeight, 24, 2);
        aCamera->SetTargetTexture(target);
        aCamera->ResetAspect();
        aCamera->Render();
        // ReadPixels takes its pixels from the active render texture, so the target has to be
        // active before the read.
        Render::RenderTexture::SetActive(target);
        auto image = Render::Texture2D::Create(kWidth, kHeight, Render::TextureFormat::RGBA32);
        const bool read = image->ReadPixels(0, 0, kWidth, kHeight, 0, 0);
        // The active texture and the camera's target are reset before the result is looked at, so
        // a failed read leaves neither of them set for the next call.
        Render::RenderTexture::SetActive(nullptr);
        aCamera->SetTargetTexture(nullptr);
        return read ? image : nullptr;
    }

    // The bare model as the model assembly builds it: default templates of
    // no colour or the default colour, without conditional ones, painted
    // with the default colour's materials.
    GameObject* AssembleDefaultModel(const DemoContent::MappingEntry& aEntry, AssetBundle& aBundle)
    {
        GameObject* bike = GameObject::Create(aEntry.Model);
        // Parts are chosen in a first pass and built in a second, because HideIf has to be judged
        // against the complete choice, whatever the order of the parts. The pointers refer into
        // aEntry.Parts.
        std::vector<const DemoContent::MappingPart*> shown;
        for (const DemoContent::MappingPart& part : aEntry.Parts) {
            // A part with a missing or empty ModelColour suits every colour; any other has to name
            // the default colour exactly.
            const bool colourMatches =
                !part.ModelColour || part.ModelColour->empty() || *part.ModelColour == aEntry.DefaultColour;
            if (part.IsDefault && colourMatches && (!part.ShowIf || part.ShowIf->empty()))
                shown.push_back(&part);
        }
        for (const DemoContent::MappingPart* part : shown) {
            // The search covers all chosen parts, also those that are themselves left out here. If
            // A hides B and B hides C, then C is left out too, although B is not built.
            if (part->HideIf &&
                std::any_of(shown.begin(), shown.end(), [&](auto* aOther) { return aOther->Prefab == *part->HideIf; }))
                continue;
            GameObject* original = aBundle.LoadAsset<GameObject>(part->Prefab);
            if (!original) {
                ADD_FAILURE() << part->Prefab;
                continue;
            }
            GameObject* copy = Engine::Instantiate(original, bike->GetTransform());
            auto* renderer = copy->GetComponent<Render::MeshRenderer>();
            // The prefab's materials stay as they are for a part that has no entry for the default
            // colour or no renderer.
            for (const DemoContent::MappingColour& colour : part->Colours) {
                if (colour.Key != aEntry.DefaultColour || !renderer)
                    continue;
                auto materials = renderer->GetSharedMaterials();
                // The shorter of the two lists sets the end, and an empty name keeps the prefab's
                // material in that slot. With names {"a", ""} and three slots, slot 0 changes
                // while slots 1 and 2 keep theirs.
                for (std::size_t slot = 0; slot < colour.Materials.size() && slot < materials.size(); ++slot) {
                    if (!colour.Materials[slot].empty())
                        materials[slot] = aBundle.LoadAsset<Render::Material>(colour.Materials[slot]);
                }
                renderer->SetSharedMaterials(materials);
            }
        }
        // As the model assembly does: the showroom's own lighting and
        // reflection cubes (its probe's), or the default ones.
        std::shared_ptr<LightingSettings> lighting;
        if (GameObject* environment = GameObject::Find("Environment")) {
            if (auto* probe = environment->GetComponent<EnvironmentProbe>())
                lighting = probe->OutputSettings;
        }
        // This is a non-fatal check, so a showroom without settings is reported while the bike is
        // still built with the default ones.
        EXPECT_TRUE(lighting) << "the showroom has lighting settings of its own";
        if (!lighting)
            lighting = Engine::Resources::Load<LightingSettings>(ModelLoaderProxy::DEFAULT_LIGHTING_SETTINGS);
        // Lighting comes after the colour materials are set, since it is applied to the materials
        // the renderers hold at this moment. In the reverse order the materials put in later would
        // miss it.
        for (Render::MeshRenderer* renderer : bike->GetComponentsInChildren<Render::MeshRenderer>(true)) {
            if (lighting)
                lighting->ApplyTo(renderer->GetSharedMaterials());
        }
        return bike;
    }
};

// From the segment's default camera the vehicle fills the middle of the
// picture, stands in front of the showroom (no pixel shows the camera's clear
// colour) and shows its paint.
TEST_P(DemoContentRender, ModelStandsInFrontOfItsShowroomBackdrop)
{
    const Shot shot = GetParam();
    const auto mapping =
        std::find_if(catalogue.GetMapping().begin(), catalogue.GetMapping().end(),
                     [&](const DemoContent::MappingEntry& aEntry) { return aEntry.Model == shot.Model; });
    ASSERT_NE(mapping, catalogue.GetMapping().end());
    const DemoContent::CatalogueSegment* segment = catalogue.FindSegment(shot.Segment);
    ASSERT_TRUE(segment);
    const DemoContent::CatalogueModel* model = catalogue.FindModel(shot.Model);
    ASSERT_TRUE(model);

    AssetBundle* sceneBundle =
        AssetBundle::LoadFromFile(BundleFile(DemoContent::ShowroomContent::SceneBundleName(shot.Segment)));
    AssetBundle* modelBundle = AssetBundle::LoadFromFile(BundleFile(mapping->Bundles.front()));
    ASSERT_TRUE(sceneBundle && modelBundle);
    auto operation =
        Engine::SceneLoader::LoadSceneAsync(sceneBundle->GetAllScenePaths().front(), Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    // Loading is asynchronous, so the test steps until the operation is done. Done does not mean
    // loaded, which is why the failure flag is asked separately.
    ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }));
    ASSERT_FALSE(operation->HasFailed()) << operation->GetError();

    // The scene's camera anchor is the catalogue's default camera.
    const DemoContent::CameraView view = catalogue.DefaultCamera(segment->Short);
    GameObject* anchor = GameObject::Find("Environment");
    ASSERT_TRUE(anchor);
    Engine::Transform* cameraAnchor = anchor->GetTransform()->Find("CameraAnchor");
    ASSERT_TRUE(cameraAnchor);
    // The camera sits Zoom units behind the pivot, turned by the attitude, whose y is the angle
    // about the x axis and whose x the angle about the y axis. With attitude (0, 0), zoom 5 and
    // pivot (0, 1, 0) the expected place is (0, 1, -5).
    const glm::vec3 expected = Engine::QuaternionFromEuler(glm::vec3(view.Attitude.y, view.Attitude.x, 0.0f)) *
                                   glm::vec3(0.0f, 0.0f, -view.Zoom) +
                               view.Pivot;
    EXPECT_LT(glm::length(cameraAnchor->GetPosition() - expected), 0.01f);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition(cameraAnchor->GetPosition());
    cameraObject->GetTransform()->SetRotation(cameraAnchor->GetRotation());
    auto* camera = cameraObject->AddComponent<Render::Camera>();
    camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kClear);
    camera->SetFieldOfView(view.FieldOfView);

    // Camera and scene stay the same for both pictures, so a difference between them comes from
    // the bike. Anything else placed or moved between the two renders would be counted as part of
    // the vehicle.
    GameObject* bike = AssembleDefaultModel(*mapping, *modelBundle);
    auto withBike = Render(camera);
    bike->SetActive(false);
    auto withoutBike = Render(camera);
    bike->SetActive(true);
    ASSERT_TRUE(withBike && withoutBike);

    // The picture is written before the checks on it, so it can be looked at when one of them
    // fails. Without the variable this step is skipped and the test runs the same.
    if (const char* binary = std::getenv("BIKELOFT_BINARY_DIR")) {
        const std::filesystem::path folder = std::filesystem::path(binary) / "democontent-test-out";
        std::filesystem::create_directories(folder);
        Render::ImageFile::WriteBytes((folder / (Text::ToLowerAscii(shot.Model) + ".png")).string(),
                                      withBike->EncodeToPNG());
    }

    // When the catalogue gives no colour value for the default key, mid grey stands in, and the
    // shade below becomes (1, 1, 1).
    const Render::Color paint = [&] {
        for (const DemoContent::CatalogueColour& colour : model->Colours) {
            if (colour.Key == mapping->DefaultColour && colour.Colour)
                return *colour.Colour;
        }
        return Render::Color(0.5f);
    }();
    // Dividing by the strongest channel removes brightness, so lit and shaded paint compare alike:
    // (0.4, 0.1, 0.1) becomes (1, 0.25, 0.25). The small floor keeps a black paint from dividing
    // by zero.
    const glm::vec3 paintShade = glm::vec3(paint) / std::max({paint.r, paint.g, paint.b, 1e-3f});
    std::vector<float> lumas; // of the vehicle's pixels
    int vehicle = 0;
    int painted = 0;
    int cleared = 0;
    // The limits start reversed so that the first vehicle pixel sets them. With no such pixel they
    // stay 320 and 0, whose centre is 0.5, so it is the coverage check that reports a missing
    // vehicle, not the centre check.
    int minX = kWidth, maxX = 0, minY = kHeight, maxY = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Render::Color a = withBike->GetPixel(x, y);
            const Render::Color b = withoutBike->GetPixel(x, y);
            // Counted in the picture without the bike, so a gap in the backdrop that the bike
            // would cover is found as well.
            if (glm::length(glm::vec3(b) - glm::vec3(kClear)) < 0.05f)
                ++cleared;
            // Smaller differences count as backdrop, so faint changes between the two renders do
            // not widen the vehicle's bounds.
            if (glm::length(glm::vec3(a) - glm::vec3(b)) < 0.06f)
                continue;
            ++vehicle;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            // These are the Rec. 709 luminance weights.
            lumas.push_back(0.2126f * a.r + 0.7152f * a.g + 0.0722f * a.b);
            const float brightest = std::max({a.r, a.g, a.b});
            // Very dark pixels are left out first, because their shade says little and a black one
            // would divide by zero. For a shade of (1, 0.25, 0.25), the pixel (0.5, 0.2, 0.2)
            // becomes (1, 0.4, 0.4), about 0.21 away, and counts as painted.
            if (brightest > 0.12f && glm::length(glm::vec3(a) / brightest - paintShade) < 0.3f)
                ++painted;
        }
    }
    const int pixels = kWidth * kHeight;
    EXPECT_EQ(cleared, 0) << "the backdrop, floor and walls fill the whole view";
    // At this picture size the vehicle needs more than 2880 and fewer than 38400 pixels.
    EXPECT_GT(vehicle, pixels / 20) << "the vehicle covers a good part of the picture";
    EXPECT_LT(vehicle, pixels * 2 / 3);
    // This is the centre of the bounding box, not the centre of mass: a vehicle from column 80 to
    // 240 gives 0.5.
    const float centreX = 0.5f * static_cast<float>(minX + maxX) / kWidth;
    const float centreY = 0.5f * static_cast<float>(minY + maxY) / kHeight;
    EXPECT_NEAR(centreX, 0.5f, 0.2f) << "the vehicle stands in the middle";
    EXPECT_NEAR(centreY, 0.5f, 0.25f);
    EXPECT_GT(painted, vehicle / 20) << "the default colour shows on the vehicle";
    // The vehicle is lit, not dark and muddy, whichever side of it the view
    // shows: the brighter quarter of its pixels is well lit, and near-black
    // pixels (tyres, seat, the shaded underside) stay a small share of it.
    // Lit only by the ambient colour and the lights, without the showroom's
    // cubes, the road and sport bikes' brighter quarter starts at 0.25 and
    // 0.21, and every model is near black over a sixth to a third.
    ASSERT_FALSE(lumas.empty());
    // Sorted, the value three quarters along is the lower edge of the brighter quarter: of 1000
    // pixels, index 750. The assertion above keeps that index valid.
    std::sort(lumas.begin(), lumas.end());
    EXPECT_GT(lumas[lumas.size() * 3 / 4], 0.33f) << "the lit side of the vehicle shows";
    const auto nearBlack = std::count_if(lumas.begin(), lumas.end(), [](float aLuma) { return aLuma < 0.05f; });
    EXPECT_LT(nearBlack, vehicle / 8) << "dark parts keep their detail";

    Engine::DestroyImmediate(bike);
    Engine::DestroyImmediate(cameraObject);
    // The streamed message is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The model becomes part of the test's name, so the names here have to be unique and hold only
// characters GoogleTest accepts there: letters and digits.
INSTANTIATE_TEST_SUITE_P(ThreeSegments, DemoContentRender,
                         ::testing::Values(Shot{"VN700", "Vintaro"}, Shot{"CR1000", "Circuita"},
                                           Shot{"DN1000", "Dunerig"}),
                         [](const ::testing::TestParamInfo<Shot>& aInfo) { return std::string(aInfo.param.Model); });

} // namespace
} // namespace DemoContentTest
