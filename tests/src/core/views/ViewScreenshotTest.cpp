#include "ViewFixture.h"

#include "platform/render/Color.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UIRenderer.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/UiDrawing.h"

#include <cstdlib>

namespace ViewTest {
namespace {

class ViewScreenshotTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::StartHeadlessDevice());
        ViewFixture::SetUp();
        Testing::InstallUiDrawing();
    }

    void TearDown() override
    {
        EXPECT_TRUE(Render::GlCheck("view screenshot test end"));
        Testing::ReleaseUiDrawing();
        ViewFixture::TearDown();
    }

    // Pixels in [x0, x1) x [y0, y1) (screen, origin bottom-left) that pass aTest.
    template <class TTest>
    static int Count(const Render::Texture2D& aImage, int aX0, int aY0, int aX1, int aY1, TTest aTest)
    {
        int count = 0;
        for (int y = aY0; y < aY1; ++y) {
            for (int x = aX0; x < aX1; ++x) {
                count += aTest(aImage.GetPixel32(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

bool IsWhite(const Render::Color32& c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool IsBlue(const Render::Color32& c)
{
    return c.r < 20 && c.g < 20 && c.b > 235;
}
bool IsRed(const Render::Color32& c)
{
    return c.r > 235 && c.g < 20 && c.b < 20;
}
bool IsBlack(const Render::Color32& c)
{
    return c.r < 20 && c.g < 20 && c.b < 20;
}

TEST_F(ViewScreenshotTest, TheShownViewDrawsItsPanelButtonAndTextsWhereItsLayoutPutsThem)
{
    MakeUiRoot();
    auto mediator = Register("TestViewMediator", "TestFadeView");
    mediator->ShowView(true);
    driver->StepSeconds(0.4);
    auto shot = UI::UiDriver::Screenshot();
    ASSERT_TRUE(shot);

    // The 400 x 300 panel in the middle of the 800 x 600 screen, black around it.
    EXPECT_TRUE(IsBlack(shot->GetPixel32(150, 300)));
    EXPECT_TRUE(IsBlack(shot->GetPixel32(650, 300)));
    EXPECT_TRUE(IsBlue(shot->GetPixel32(205, 155)));
    EXPECT_TRUE(IsBlue(shot->GetPixel32(595, 445)));
    // The layout puts the title at 350..430 and the button at 240..340, 20 in from the sides.
    EXPECT_TRUE(IsRed(shot->GetPixel32(225, 245)));
    EXPECT_TRUE(IsRed(shot->GetPixel32(575, 335)));
    EXPECT_TRUE(IsBlue(shot->GetPixel32(400, 345)));
    EXPECT_TRUE(IsBlue(shot->GetPixel32(400, 230)));
    // White text only inside the title's and the label's rectangles.
    const int title = Count(*shot, 220, 350, 580, 430, IsWhite);
    const int label = Count(*shot, 220, 240, 580, 340, IsWhite);
    EXPECT_GT(title, 400);
    EXPECT_GT(label, 100);
    EXPECT_EQ(Count(*shot, 0, 0, 800, 600, IsWhite), title + label);
    // Centred: as much of the title left of the middle as right of it.
    const int left = Count(*shot, 220, 350, 400, 430, IsWhite);
    EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(title), 0.5f, 0.1f);

    // Half-way through the hide fade everything is dimmed.
    mediator->ShowView(false);
    driver->StepSeconds(0.175);
    shot = UI::UiDriver::Screenshot();
    ASSERT_TRUE(shot);
    const Render::Color32 dimmed = shot->GetPixel32(400, 200);
    EXPECT_GT(dimmed.b, 60);
    EXPECT_LT(dimmed.b, 200);
}

} // namespace
} // namespace ViewTest
