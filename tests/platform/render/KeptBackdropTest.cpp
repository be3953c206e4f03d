#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/EdgeSmoothingEffect.h"
#include "platform/render/KeptBackdrop.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"

namespace RenderTest {
namespace {

using Render::Color;

constexpr int kHigh = 3;
constexpr int kTargetWidth = 160;
constexpr int kTargetHeight = 96;

// A showroom (floor, back wall and a lamp post that only catch shadows) and
// a product (a box and a pole on a root object) lit by a soft sun; the
// camera draws into a target through the edge filter, as captures do.
class KeptBackdropTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        Render::QualitySettings::SetQualityLevel(kHigh);
        Render::RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.25f, 1.0f));
        _camera = MakeCamera(Color(0.1f, 0.1f, 0.12f, 1.0f));
        _camera->GetTransform()->SetPosition({0.0f, 3.0f, -7.0f});
        _camera->GetTransform()->LookAt(glm::vec3(0.0f, 0.5f, 0.0f));
        _camera->GetGameObject()->AddComponent<Render::EdgeSmoothingEffect>();
        _target = Render::RenderTexture::Make(kTargetWidth, kTargetHeight, 24, 1);
        ASSERT_TRUE(_target && _target->Create());
        _camera->SetTargetTexture(_target);

        auto grey = Render::Material::Create("PBR/Standard");
        grey->SetColor(Color(0.7f, 0.7f, 0.7f, 1.0f));
        MakeObject("Floor", Render::Mesh::CreatePlane(14.0f, 14.0f), grey)->SetCastShadows(false);
        auto* wall = MakeObject("Wall", Render::Mesh::CreatePlane(14.0f, 6.0f), grey, {0.0f, 3.0f, 4.0f});
        wall->GetTransform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});
        wall->SetCastShadows(false);
        MakeObject("Post", Render::Mesh::CreateCube(0.3f), grey, {-3.0f, 0.15f, 1.0f})->SetCastShadows(false);

        _product = Engine::GameObject::Create("Product");
        auto red = Render::Material::Create("PBR/Standard");
        red->SetColor(Color(0.8f, 0.1f, 0.1f, 1.0f));
        MakeObject("Body", Render::Mesh::CreateCube(1.2f), red, {0.0f, 0.6f, 0.0f})
            ->GetTransform()
            ->SetParent(_product->GetTransform(), false);
        MakeObject("Pole", Render::Mesh::CreateCube(0.2f), red, {0.5f, 1.5f, 0.3f})
            ->GetTransform()
            ->SetParent(_product->GetTransform(), false);

        _sun = Engine::GameObject::Create("Sun")->AddComponent<Render::Light>();
        _sun->SetType(Render::LightType::Directional);
        _sun->SetShadows(Render::LightShadows::Soft);
        _sun->GetTransform()->SetEulerAngles({50.0f, 210.0f, 0.0f});
    }

    std::vector<Render::Color32> Read()
    {
        Render::RenderTexture::SetActive(_target);
        auto image = ReadTarget(kTargetWidth, kTargetHeight);
        Render::RenderTexture::SetActive(nullptr);
        return image ? image->GetPixels32() : std::vector<Render::Color32>{};
    }

    std::vector<Render::Color32> Full()
    {
        EXPECT_TRUE(_camera->Render());
        return Read();
    }

    std::vector<Render::Color32> Kept()
    {
        EXPECT_TRUE(_backdrop.Render(*_camera, *_product));
        EXPECT_EQ(_backdrop.GetLastFullDrawReason(), "");
        return Read();
    }

    // Pixels that differ, and how many of them differ from aOther at all.
    static int Differing(const std::vector<Render::Color32>& aLeft, const std::vector<Render::Color32>& aRight)
    {
        int count = 0;
        for (std::size_t i = 0; i < aLeft.size() && i < aRight.size(); ++i) {
            const Render::Color32 a = aLeft[i];
            const Render::Color32 b = aRight[i];
            count += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        }
        return count + static_cast<int>(aLeft.size() > aRight.size() ? aLeft.size() - aRight.size()
                                                                     : aRight.size() - aLeft.size());
    }

    Render::Camera* _camera = nullptr;
    std::shared_ptr<Render::RenderTexture> _target;
    Engine::GameObject* _product = nullptr;
    Render::Light* _sun = nullptr;
    Render::KeptBackdrop _backdrop;
};

struct Placement {
    const char* name;
    glm::vec3 sunDegrees;
    glm::vec3 product;
    float turn;
};

// Over a kept backdrop the picture is the full draw's to the last bit: the
// product, its soft shadow on floor, wall and post, the contact shadow at its
// base (the sun straight above) and the edge filter over all of it, while
// only a part of the picture is drawn again.
TEST_F(KeptBackdropTest, PictureEqualsTheFullDraw)
{
    const Placement cases[] = {
        {"sun from the front left", {50.0f, 210.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"sun straight above", {90.0f, 0.0f, 0.0f}, {0.5f, 0.0f, -0.5f}, 20.0f},
        {"low sun throwing the shadow onto the wall", {20.0f, 0.0f, 0.0f}, {-0.5f, 0.0f, 2.0f}, 45.0f},
        {"shadow over the post", {35.0f, 120.0f, 0.0f}, {-1.8f, 0.0f, 0.5f}, 0.0f},
    };
    for (const Placement& item : cases) {
        SCOPED_TRACE(item.name);
        _sun->GetTransform()->SetEulerAngles(item.sunDegrees);
        _product->GetTransform()->SetPosition(item.product);
        _product->GetTransform()->SetEulerAngles({0.0f, item.turn, 0.0f});
        const auto full = Full();
        const auto kept = Kept();
        ASSERT_EQ(full.size(), static_cast<std::size_t>(kTargetWidth * kTargetHeight));
        EXPECT_EQ(Differing(kept, full), 0);
        const glm::ivec4 region = _backdrop.GetLastRegion();
        EXPECT_LT(region.z * region.w, kTargetWidth * kTargetHeight);
        EXPECT_GT(region.z * region.w, 0);
        // The floor at least is drawn again under the shadow, never more than the three pieces.
        EXPECT_GE(_backdrop.GetLastRedrawnCount(), 1);
        EXPECT_LE(_backdrop.GetLastRedrawnCount(), 3);
        // The product is really there and really casts: without it the floor is lighter.
        _product->SetActive(false);
        EXPECT_GT(Differing(Full(), full), 100);
        _product->SetActive(true);
    }
    EXPECT_TRUE(errors.empty());
}

// A transparent pane in the showroom, in front of the product and over its
// shadow: it blends over whatever lies behind it, so the whole region is
// drawn again, and the picture is still the full draw's.
TEST_F(KeptBackdropTest, TransparentBackdropIsDrawnAgainOverTheProduct)
{
    auto glass = Render::Material::Create("Unlit/Transparent");
    glass->SetColor(Color(0.2f, 0.4f, 1.0f, 0.4f));
    auto* pane = MakeObject("Pane", Render::Mesh::CreateQuad(3.0f, 2.0f), glass, {0.3f, 0.8f, -1.5f});
    pane->SetCastShadows(false);
    ASSERT_GE(glass->GetRenderQueue(), Render::Shader::kQueueTransparent);
    for (const float x : {0.0f, 0.8f}) {
        _product->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        EXPECT_EQ(Differing(Kept(), Full()), 0);
        EXPECT_EQ(_backdrop.GetLastRedrawnCount(), 0);
    }
    EXPECT_TRUE(errors.empty());
}

// One backdrop serves every placement of the product and its shadow maps are
// drawn once per placement and light; a camera move, a light change, a
// showroom change and another size each draw a new backdrop, and the
// pictures stay the full draw's.
TEST_F(KeptBackdropTest, BackdropIsKeptUntilCameraLightSceneOrSizeChange)
{
    EXPECT_EQ(Differing(Kept(), Full()), 0);
    EXPECT_EQ(Differing(Kept(), Full()), 0);
    EXPECT_EQ(_backdrop.GetBackdropDrawCount(), 1);
    EXPECT_EQ(_backdrop.GetShadows().GetDrawCount(), 1);

    _product->GetTransform()->SetPosition({0.7f, 0.0f, 0.4f});
    EXPECT_EQ(Differing(Kept(), Full()), 0);
    EXPECT_EQ(_backdrop.GetBackdropDrawCount(), 1);
    EXPECT_EQ(_backdrop.GetShadows().GetDrawCount(), 2);

    const std::function<void()> changes[] = {
        [&] {
            _camera->GetTransform()->SetPosition({1.0f, 2.5f, -6.5f});
        },
        [&] {
            _sun->GetTransform()->SetEulerAngles({60.0f, 150.0f, 0.0f});
        },
        [&] { _sun->SetIntensity(0.6f); },
        [&] { Render::RenderSettings::SetAmbientLight(Color(0.4f, 0.3f, 0.3f, 1.0f)); },
        [&] {
            MakeObject("Plinth", Render::Mesh::CreateCube(0.5f), UnlitColor(Color(0, 1, 0, 1)), {2.5f, 0.25f, 0.0f})
                ->SetCastShadows(false);
        },
        [&] { Engine::GameObject::Find("Post")->SetActive(false); },
    };
    int backdrops = 1;
    for (const auto& change : changes) {
        change();
        _camera->GetTransform()->LookAt(glm::vec3(0.0f, 0.5f, 0.0f));
        EXPECT_EQ(Differing(Kept(), Full()), 0);
        EXPECT_EQ(_backdrop.GetBackdropDrawCount(), ++backdrops);
    }
    // Another size: a new backdrop of that size.
    _target = Render::RenderTexture::Make(kTargetWidth / 2, kTargetHeight / 2, 24, 1);
    ASSERT_TRUE(_target->Create());
    _camera->SetTargetTexture(_target);
    EXPECT_TRUE(_backdrop.Render(*_camera, *_product));
    EXPECT_EQ(_backdrop.GetBackdropDrawCount(), ++backdrops);
    EXPECT_TRUE(errors.empty());
}

// Over an opaque backdrop the receivers under the product's shadows are kept
// with the backdrop while the shadow maps stay: another picture of the same
// shapes (another colour) draws only the product; a move, a part that stops
// casting or the first placement again draws them anew. Every picture is
// the full draw's.
TEST_F(KeptBackdropTest, ShadowedReceiversAreKeptWhileTheShapesStay)
{
    auto* body = Engine::GameObject::Find("Body")->GetComponent<Render::MeshRenderer>();
    struct Step {
        const char* name;
        std::function<void()> change;
        bool receiversKept;
    };
    const Step steps[] = {
        {"the first picture", [] {}, false},
        {"the same again", [] {}, true},
        {"another colour", [&] { body->GetSharedMaterial()->SetColor(Color(0.1f, 0.3f, 0.8f, 1.0f)); }, true},
        {"moved",
         [&] {
             _product->GetTransform()->SetPosition({0.6f, 0.0f, 0.3f});
         },
         false},
        {"a part that stops casting", [&] { body->SetCastShadows(false); }, false},
        {"casting again: the maps of the move are gone", [&] { body->SetCastShadows(true); }, false},
        {"the same again after all that", [] {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const int drawn = _backdrop.GetShadowedDrawCount();
        const int kept = _backdrop.GetShadowedKeptCount();
        const auto picture = Kept();
        EXPECT_EQ(_backdrop.GetShadowedKeptCount(), kept + (step.receiversKept ? 1 : 0));
        EXPECT_EQ(_backdrop.GetShadowedDrawCount(), drawn + (step.receiversKept ? 0 : 1));
        EXPECT_EQ(_backdrop.GetLastRedrawnCount() == 0, step.receiversKept);
        EXPECT_EQ(Differing(picture, Full()), 0);
    }
    EXPECT_EQ(_backdrop.GetBackdropDrawCount(), 1);
    EXPECT_TRUE(errors.empty());
}

// What a kept backdrop cannot stand for gets a full draw, with its reason.
TEST_F(KeptBackdropTest, FullDrawWhenTheBackdropCannotBeKept)
{
    const auto full = Full();
    Engine::GameObject::Find("Post")->GetComponent<Render::MeshRenderer>()->SetCastShadows(true);
    EXPECT_TRUE(_backdrop.Render(*_camera, *_product));
    EXPECT_EQ(_backdrop.GetLastFullDrawReason(), "the backdrop casts shadows");
    Engine::GameObject::Find("Post")->GetComponent<Render::MeshRenderer>()->SetCastShadows(false);

    auto* lamp = Engine::GameObject::Create("Lamp")->AddComponent<Render::Light>();
    lamp->GetTransform()->SetParent(_product->GetTransform(), false);
    EXPECT_TRUE(_backdrop.Render(*_camera, *_product));
    EXPECT_EQ(_backdrop.GetLastFullDrawReason(), "the foreground holds a light");
    lamp->SetEnabled(false);

    EXPECT_EQ(Differing(Kept(), full), 0);
    EXPECT_EQ(_backdrop.GetFullDrawCount(), 2);
}

} // namespace
} // namespace RenderTest
