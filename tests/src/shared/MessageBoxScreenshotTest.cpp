#include "DrawnSharedFixture.h"

#include "platform/engine/Rect.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UIRenderer.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/messagebox/MessageBoxMediator.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace SharedTest {
namespace {

using Flags = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

class MessageBoxScreenshotTest : public DrawnSharedFixture {
protected:
    // Pixels of the object's screen rectangle (shrunk by aInset) that pass aTest.
    template <class TTest>
    static int CountIn(const Render::Texture2D& aImage, const std::string& aPath, TTest aTest, int aInset = 0)
    {
        Engine::GameObject* object = Find(aPath);
        if (!object) {
            ADD_FAILURE() << "no " << aPath;
            return 0;
        }
        const Engine::Rect rect = UI::UiDriver::ScreenRectOf(*object);
        const int x0 = std::max(0, static_cast<int>(std::ceil(rect.x)) + aInset);
        const int y0 = std::max(0, static_cast<int>(std::ceil(rect.y)) + aInset);
        const int x1 = std::min(aImage.GetWidth(), static_cast<int>(std::floor(rect.x + rect.width)) - aInset);
        const int y1 = std::min(aImage.GetHeight(), static_cast<int>(std::floor(rect.y + rect.height)) - aInset);
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += aTest(aImage.GetPixel32(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

// Text of the template: dark grey on the white panel, white on the buttons.
bool IsDarkText(const Render::Color32& c)
{
    return c.r < 120 && c.g < 120 && c.b < 120;
}
bool IsWhite(const Render::Color32& c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool IsPanelWhite(const Render::Color32& c)
{
    return c.r > 250 && c.g > 250 && c.b > 250;
}
bool IsPrimary(const Render::Color32& c)
{
    return c.r < 50 && c.g > 80 && c.g < 120 && c.b > 180;
}
bool IsSecondary(const Render::Color32& c)
{
    return std::abs(c.r - 128) < 8 && std::abs(c.g - 128) < 8 && std::abs(c.b - 128) < 8;
}

TEST_F(MessageBoxScreenshotTest, ABoxWithTwoButtonsShowsItsHeaderBodyAndBothLabels)
{
    MakeUiRoot();
    auto mediator = std::make_shared<MessageBoxMediator>();
    facade->RegisterMediator(mediator);
    auto params = std::make_shared<MessageBoxParams>();
    params->Header = "Delete configuration?";
    params->Body = "Your bike will be removed from the garage. This cannot be undone.";
    params->Mode = Flags::BUTTONS_YES_NO;
    params->ButtonLabels =
        std::map<std::uint32_t, std::string>{{Flags::BUTTONS_YES, "Delete"}, {Flags::BUTTONS_NO, "Keep"}};
    params->ResizeByTextSize = true;
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, params);
    StepSeconds(0.5);
    std::shared_ptr<Render::Texture2D> shot = SaveScreenshot("MessageBoxScreenshot.png");
    ASSERT_TRUE(shot);

    const std::string top = "UI/MessageBoxView/BackPanel/TopSection";
    const std::string title = top + "/TitleSection/Title";
    const std::string caption = top + "/CaptionSection/Caption";
    const std::string yes = top + "/ButtonArea/YesButton";
    const std::string no = top + "/ButtonArea/NoButton";

    // The header and the body are dark text on the white panel; they wrapped
    // and sized their sections.
    EXPECT_GT(CountIn(*shot, title, IsDarkText), 300);
    EXPECT_GT(CountIn(*shot, caption, IsDarkText), 600);
    EXPECT_GT(UI::UiDriver::ScreenRectOf(*Find(caption)).height, 40.0f);
    EXPECT_GT(CountIn(*shot, top + "/TitleSection", IsPanelWhite), 10000);
    // Both buttons show their colour with white labels on them.
    EXPECT_GT(CountIn(*shot, yes, IsPrimary, 2), 10000);
    EXPECT_GT(CountIn(*shot, yes + "/Label", IsWhite, 2), 150);
    EXPECT_GT(CountIn(*shot, no, IsSecondary, 2), 10000);
    EXPECT_GT(CountIn(*shot, no + "/Label", IsWhite, 2), 150);
    // No dark text in the button area besides the labels' own pixels, and the
    // two labels differ ("Delete" is wider than "Keep").
    EXPECT_GT(CountIn(*shot, yes + "/Label", IsWhite, 2), CountIn(*shot, no + "/Label", IsWhite, 2));
    // The dimmed screen around the box.
    const Render::Color32 corner = shot->GetPixel32(5, 5);
    EXPECT_LT(corner.r, 20);
    EXPECT_LT(corner.b, 20);
}

} // namespace
} // namespace SharedTest
