/*
 * Checks the geometry an Image builds, without drawing it: vertices are collected in a
 * VertexHelper and their extent, count or x positions are compared with values worked out from
 * sprite and rectangle. The last test leaves meshes aside and checks which sprite a button shows
 * while pressed.
 */
#include "UiFixture.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/VertexHelper.h"

#include <algorithm>

namespace UiTest {
namespace {

class ImageMeshTest : public UiFixture {
protected:
    UI::Image* MakeImage(glm::vec2 aSize)
    {
        UI::RectTransform* rect = MakeRect("Image", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, aSize);
        return rect->GetGameObject()->AddComponent<UI::Image>();
    }

    // Texture and sprite have the same size, and the 100 is the pixels per unit. The texture's
    // contents are not set, since these tests never look at its pixels.
    static std::shared_ptr<Render::Sprite> MakeSprite(int aWidth, int aHeight, glm::vec4 aBorder = glm::vec4(0.0f))
    {
        auto texture = Render::Texture2D::Create(aWidth, aHeight);
        return Render::Sprite::Create(texture, Engine::Rect{0, 0, float(aWidth), float(aHeight)}, glm::vec2(0.5f),
                                      100.0f, aBorder);
    }

    static Engine::Rect Bounds(const UI::VertexHelper& aMesh)
    {
        // Starts with the limits the wrong way round so that the first vertex replaces both. An
        // empty mesh would keep them, so call it with at least one vertex.
        glm::vec2 min(1e9f);
        glm::vec2 max(-1e9f);
        for (const UI::UIVertex& vertex : aMesh.GetVertices()) {
            min = glm::min(min, glm::vec2(vertex.position));
            max = glm::max(max, glm::vec2(vertex.position));
        }
        return Engine::Rect::MinMax(min.x, min.y, max.x, max.y);
    }
};

TEST_F(ImageMeshTest, PreserveAspectFitsTheSpriteInsideTheRectangle)
{
    UI::Image* image = MakeImage({100, 100});
    image->SetSprite(MakeSprite(40, 20));
    image->SetPreserveAspect(true);
    UI::VertexHelper mesh;
    // The 40 x 20 sprite grows by min(100 / 40, 100 / 20) = 2.5 to 100 x 50. Centred on the pivot,
    // it begins at y = -25.
    image->BuildMesh(mesh, 1.0f);
    const Engine::Rect bounds = Bounds(mesh);
    EXPECT_NEAR(bounds.width, 100.0f, 1e-3f);
    EXPECT_NEAR(bounds.height, 50.0f, 1e-3f);
    EXPECT_NEAR(bounds.y, -25.0f, 1e-3f);
    // Its preferred size is the sprite's pixels at 100 pixels per unit.
    EXPECT_FLOAT_EQ(image->GetPreferredWidth(), 40.0f);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), glm::vec2(40, 20));
}

TEST_F(ImageMeshTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall)
{
    UI::Image* image = MakeImage({200, 100});
    image->SetSprite(MakeSprite(30, 30, glm::vec4(10, 10, 10, 10)));
    image->SetType(UI::Image::Type::Sliced);
    UI::VertexHelper mesh;
    image->BuildMesh(mesh, 1.0f);
    // Nine cells of four vertices each, with none shared between neighbours.
    EXPECT_EQ(mesh.GetVertices().size(), 36u);
    std::vector<float> xs;
    for (const UI::UIVertex& vertex : mesh.GetVertices()) {
        xs.push_back(vertex.position.x);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // The 200 wide image runs from -100 to 100, and the borders of 10 keep their size, which puts
    // the inner edges at -90 and 90.
    EXPECT_EQ(xs, (std::vector<float>{-100, -90, 90, 100}));
    image->SetFillCenter(false);
    // Reuses the mesh that already holds 36 vertices. Getting 32, the eight outer cells, shows
    // that BuildMesh starts afresh and does not append.
    image->BuildMesh(mesh, 1.0f);
    EXPECT_EQ(mesh.GetVertices().size(), 32u);
    // Borders of 20 in a 10 wide image halve.
    image->GetRectTransform()->SetSizeDelta({10, 100});
    image->BuildMesh(mesh, 1.0f);
    xs.clear();
    for (const UI::UIVertex& vertex : mesh.GetVertices()) {
        xs.push_back(vertex.position.x);
    }
    // Left and right borders need 10 + 10 = 20 but have 10, so they must shrink for the mesh to
    // stay within the rectangle.
    EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end()), 10.0f, 1e-3f);
}

TEST_F(ImageMeshTest, ASpriteSwapButtonShowsItsPressedSprite)
{
    UI::Image* image = MakeImage({100, 100});
    auto normal = MakeSprite(8, 8);
    // Same size as the normal sprite on purpose: the comparisons below are by pointer, so they
    // need two separate objects.
    auto pressed = MakeSprite(8, 8);
    image->SetSprite(normal);
    auto* button = image->GetGameObject()->AddComponent<UI::Button>();
    button->SetTransition(UI::Selectable::Transition::SpriteSwap);
    UI::SpriteState state;
    state.pressedSprite = pressed;
    button->SetSpriteState(state);
    // The image is centred on the canvas, and this point lies on it.
    driver->PressAt({400, 300});
    EXPECT_EQ(image->GetActiveSprite(), pressed);
    driver->ReleaseAt({400, 300});
    EXPECT_EQ(image->GetActiveSprite(), normal);
}

} // namespace
} // namespace UiTest
