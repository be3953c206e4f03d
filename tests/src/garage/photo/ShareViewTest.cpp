// The share popup drawn off-screen and tapped through the UI driver; the
// pictures land in the build folder to be looked at.

#include "tests/src/shared/DrawnSharedFixture.h"

#include "platform/render/GlCheck.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UIRenderer.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/garage/photo/ShareViewMediator.h"
#include "src/garage/photo/ShareViewParams.h"
#include "src/garage/photo/components/ShareViewBehavior.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace SharedTest {
namespace {

// In the same order as the buttons array in the first test, which pairs the two by index; a change
// in one needs the same change in the other.
const std::vector<std::string> SHARES = {"Bikeloft.ShareImageOnFacebook", "Bikeloft.ShareImageOnTwitter",
                                         "Bikeloft.ShareImageByEmail", "Bikeloft.SaveImageToPhotoLibrary"};

// Draws the real popup and drives it by clicks, with the recorder listening on the facade. A test
// opens the popup with Open, clicks by object path and then reads the recorded notes and Shown.
class ShareViewTest : public DrawnSharedFixture {
protected:
    void SetUp() override
    {
        DrawnSharedFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code would go on to build the UI without a working set-up.
        if (HasFatalFailure()) {
            return;
        }
        MakeUiRoot();
        AddLocalization({{"APP_CONFIGURATOR_SHARE_MAIN_TITLE", "Share your bike"},
                         {"APP_CONFIGURATOR_SHARE_MAIN_SUBTITLE", "Show your friends what you built"},
                         {"APP_CONFIGURATOR_SHARE_BACK_TO_BIKE_LOFT", "Back to the garage"}});
        mediator = std::make_shared<ShareViewMediator>();
        facade->RegisterMediator(mediator);
        recorder = std::make_unique<NotificationRecorder>(*facade);
    }

    void TearDown() override
    {
        // Recorder and mediator are let go while the facade they were attached to still exists.
        recorder.reset();
        mediator.reset();
        DrawnSharedFixture::TearDown();
    }

    // The address decides what a share button does: with one it sends the bytes, with std::nullopt
    // it just closes the popup. The rest of the parameters is the same in both cases.
    void Open(std::optional<std::string> aUrl)
    {
        auto params = std::make_shared<ShareViewParams>();
        // Deliberately unrelated to the image below, so a test can tell that the buttons send
        // these bytes and not an encoding of the texture.
        params->byteArray = {1, 2, 3};
        params->image = Render::Texture2D::Create(64, 36, Render::TextureFormat::RGBA32, false);
        std::vector<Render::Color32> pixels(64 * 36);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Red rises from 0 in the first column to 63 * 4 = 252 in the last, which just fits a
            // byte and gives a visible gradient in the screenshots.
            pixels[i] = Render::Color32(static_cast<std::uint8_t>(i % 64 * 4), 90, 160, 255);
        }
        params->image->SetPixels32(pixels);
        params->imageUrl = std::move(aUrl);
        params->caption = "Road King, 2024-VN900-GRN";
        facade->SendNotification(Bikeloft::ViewNotes::SHOW_SHARE_POPUP, params);
        // Half a second of frames, so that the popup is open before a test looks at it or clicks.
        StepSeconds(0.5);
    }

    // Asks for both the object on screen and the mediator's own state, so a popup that is hidden
    // but still counted as open, or the reverse, does not pass as shown. The view object may be
    // null.
    bool Shown() const
    {
        Engine::GameObject* view = mediator->GetViewObject();
        return view && view->IsActiveInHierarchy() && mediator->IsActive;
    }

    std::shared_ptr<ShareViewMediator> mediator;
    std::unique_ptr<NotificationRecorder> recorder;
};

TEST_F(ShareViewTest, EachShareButtonSendsTheBytesAndThePopupStaysOpenWithoutItsImage)
{
    Open(std::string("file:///shared.png"));
    ASSERT_TRUE(mediator->GetView());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(mediator->GetView()->HasImage());
    EXPECT_EQ(TextAt("UI/ShareView/ContentPanel/Title"), "Share your bike");
    EXPECT_EQ(TextAt("UI/ShareView/ContentPanel/Caption"), "Road King, 2024-VN900-GRN");
    SaveScreenshot("SharePopup.png");

    const char* buttons[] = {"FacebookButton", "TwitterButton", "EMailButton", "DownloadButton"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Cleared before each click, so a count of 1 belongs to this button alone.
        recorder->Clear();
        ASSERT_TRUE(driver->Click(std::string("UI/ShareView/ContentPanel/ButtonArea/") + buttons[i]))
            << driver->GetLastError();
        Step();
        // Fatal on failure, because the next line takes the last recorded note and needs at least
        // one to be there.
        ASSERT_EQ(recorder->Count(SHARES[i]), 1) << buttons[i];
        const auto* bytes = recorder->GetNotifications().back().GetBody().As<BikeloftNotes::ImageBytes>();
        ASSERT_TRUE(bytes) << buttons[i];
        EXPECT_EQ(*bytes, (BikeloftNotes::ImageBytes{1, 2, 3}));
        EXPECT_TRUE(Shown()) << buttons[i];
        // The image is gone from the first share on, yet the later buttons still send the full
        // bytes, so the bytes must be kept apart from the image on display.
        EXPECT_FALSE(mediator->GetView()->HasImage()) << buttons[i];
    }
    SaveScreenshot("SharePopupAfterShare.png");

    // Back to the garage asks for it and closes the popup.
    recorder->Clear();
    ASSERT_TRUE(driver->Click("UI/ShareView/ContentPanel/ButtonArea/GarageButtonBackground/BackToBikeloftButton"))
        << driver->GetLastError();
    StepSeconds(0.5);
    const auto request = recorder->GetNotifications().empty()
                             ? nullptr
                             : recorder->GetNotifications().back().GetBody().Record<Bikeloft::AppStateVO>();
    ASSERT_EQ(recorder->Count(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()), 1);
    EXPECT_FALSE(Shown());
}

// The counterpart of the test above: the same click with no address must close the popup, and none
// of the four share notes may go out, not just the mail one.
TEST_F(ShareViewTest, WithoutAnImageAddressAShareButtonClosesThePopupAndSendsNothing)
{
    Open(std::nullopt);
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(driver->Click("UI/ShareView/ContentPanel/ButtonArea/EMailButton")) << driver->GetLastError();
    // Closing takes some frames, so the state is checked after the same half second that opening
    // gets.
    StepSeconds(0.5);
    for (const std::string& share : SHARES) {
        EXPECT_FALSE(recorder->Has(share)) << share;
    }
    EXPECT_FALSE(Shown());
}

TEST_F(ShareViewTest, TheCloseButtonHidesThePopup)
{
    // Opened with an address, so the share buttons would work here, and the absence of share notes
    // is down to the close button alone.
    Open(std::string("file:///shared.png"));
    ASSERT_TRUE(driver->Click("UI/ShareView/CloseButton")) << driver->GetLastError();
    StepSeconds(0.5);
    EXPECT_FALSE(Shown());
    for (const std::string& share : SHARES) {
        EXPECT_FALSE(recorder->Has(share)) << share;
    }
}

} // namespace
} // namespace SharedTest
