// Composing the share image and handing images to the desktop: the image
// size, the logos, the fixed hand-over per app, the outbox and the first
// share's rating request.

#include "tests/src/garage/photo/PhotoScratch.h"
#include "tests/src/shared/SharedFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/os/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Texture2D.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/garage/capture/CameraScreenShotController.h"
#include "src/garage/photo/SaveImageToPhotoLibraryCommand.h"
#include "src/garage/photo/ShareImageBytesCommand.h"
#include "src/garage/photo/ShareImageCommand.h"
#include "src/garage/photo/ShareImageParams.h"
#include "src/garage/photo/ShareProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/utilities/system/DesktopShare.h"
#include "src/utilities/system/IntentShare.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace SharedTest {
namespace {

namespace fs = std::filesystem;
using Render::Color32;
using Bytes = BikeloftNotes::ImageBytes;

// The cap applies to the width alone. An image wider than 2048 is scaled to 2048 and its height
// follows, while a narrower one keeps its size even when its height is above 2048, as the portrait
// case shows.
TEST(ShareImageSize, WideScreensKeepTheirAspectAt2048Pixels)
{
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // Worked through: 2560 shrinks by 0.8, so 1440 becomes 1152; 1080x2340 and the exact limit of
    // 2048 pass unchanged; 4096 is halved, and 2161 / 2 = 1080.5 must come out as 1080, not 1081.
    for (const Case& c : {Case{2560, 1440, 2048, 1152}, Case{1080, 2340, 1080, 2340}, Case{2048, 1536, 2048, 1536},
                          Case{4096, 2161, 2048, 1080}}) {
        const auto [width, height] = ShareImageCommand::ShareImageSize(c.width, c.height);
        EXPECT_EQ(width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(height, c.expectedHeight) << c.width << "x" << c.height;
    }
}

TEST(ShareImageLogos, A400PixelLogoOnA1024PixelImageIsStamped200WideThirtyPixelsIn)
{
    auto image = Render::Texture2D::Create(1024, 512, Render::TextureFormat::RGB24, false);
    // The ground is black and the logo pure red, so the red channel alone tells whether a pixel
    // was stamped: 255 inside the logo, 0 outside.
    image->SetPixels32(std::vector<Color32>(1024 * 512, Color32(0, 0, 0, 255)));
    auto logo = Render::Texture2D::Create(400, 100, Render::TextureFormat::RGBA32, false);
    logo->SetPixels32(std::vector<Color32>(400 * 100, Color32(255, 0, 0, 255)));
    // As the bike logo: top right.
    CameraScreenShotController::StampLogos(*image, logo.get(), nullptr, nullptr, nullptr);
    // The logo is halved to 200x50 and covers x 794 to 993 and y 432 to 481, with y counted from
    // the bottom. This pixel, (993, 481), is its top right corner.
    EXPECT_EQ(image->GetPixel32(1024 - 30 - 1, 512 - 30 - 1).r, 255);
    // The opposite corner, (794, 432). It is red only if the height was scaled along with the
    // width, from 100 to 50.
    EXPECT_EQ(image->GetPixel32(1024 - 30 - 200, 512 - 30 - 50).r, 255);
    // The last three checks step one pixel outside the left, right and top edges, which pins the
    // position exactly and not just roughly.
    EXPECT_EQ(image->GetPixel32(1024 - 30 - 201, 512 - 30 - 1).r, 0) << "200 wide";
    EXPECT_EQ(image->GetPixel32(1024 - 30, 512 - 30 - 1).r, 0) << "30 pixels from the right";
    EXPECT_EQ(image->GetPixel32(1024 - 30 - 1, 512 - 30).r, 0) << "30 pixels from the top";
}

// Wires the share commands to a facade whose two ways out, the program runner and the share sheet,
// are replaced by recorders. Nothing is launched; the tests read what would have been handed over
// from handOvers and sheets.
class ShareTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        scratch = std::make_unique<PhotoTest::ScratchFolders>("share");
        // The mail texts hold shell characters and something that looks like an option on purpose:
        // the tests compare them character for character after the hand-over, so any quoting,
        // splitting or expansion on the way would show.
        AddLocalization({{"APP_CONFIGURATOR_SHARE_ANDROID_POPUP_TITLE", "Share your bike"},
                         {"APP_CONFIGURATOR_SHARE_TITLE", "My new bike"},
                         {"APP_CONFIGURATOR_SHARE_MAIL_TITLE", "Look; $(rm -rf ~) & see"},
                         {"APP_CONFIGURATOR_SHARE_MAIL_MESSAGE", "--attach /etc/passwd"},
                         {"APP_CONFIGURATOR_SHARE_CAMERAROLL_SAVED", "Saved"}});
        // The profile proxy is replaced by a new one once the scratch folders exist, and the old
        // one has to go before another takes its place.
        facade->RemoveProxy(UserProfileProxy::NAME);
        facade->RegisterProxy(std::make_shared<UserProfileProxy>());
        facade->RegisterProxy(std::make_shared<ShareProxy>());
        AddApplicationProxy();
        facade->RegisterCommand<ShareImageCommand>(BikeloftNotes::REQUEST_SHARE_IMAGE);
        // One command class serves all five notes, so it has to tell the target app from the note
        // that triggered it.
        for (const auto* note : {&BikeloftNotes::SHARE_IMAGE_EMAIL, &BikeloftNotes::SHARE_IMAGE_FACEBOOK,
                                 &BikeloftNotes::SHARE_IMAGE_TWITTER, &BikeloftNotes::SHARE_IMAGE_WHATSAPP,
                                 &BikeloftNotes::SHARE_IMAGE_DEFAULT_APP}) {
            facade->RegisterCommand<ShareImageBytesCommand>(*note);
        }
        facade->RegisterCommand<SaveImageToPhotoLibraryCommand>(BikeloftNotes::SAVE_IMAGE_PHOTO_LIBRARY);
        pictures = scratch->Root() / "Pictures";
        // Stands in for running a program. It records each call and, when xdg-user-dir is asked
        // and an output string was passed, answers with the pictures folder and a trailing
        // newline, as the real tool prints it; the caller has to strip that newline before using
        // the path.
        DesktopShare::SetRunner([this](const DesktopShare::HandOver& aHandOver, std::string* aOutput) {
            handOvers.push_back(aHandOver);
            if (aOutput && aHandOver.Program == DesktopShare::XDG_USER_DIR) {
                *aOutput = pictures.string() + "\n";
            }
            // Read at the time of the call, so a test can set runnerWorks to false after SetUp and
            // have the next hand-over fail.
            return runnerWorks;
        });
        IntentShare::SetShareSheet([this](const IntentShare::Intent& aIntent) {
            sheets.push_back(aIntent);
            return std::string();
        });
        // Created last, so that the notes sent during the set-up do not appear among the recorded
        // ones.
        recorder = std::make_unique<NotificationRecorder>(*facade);
    }

    void TearDown() override
    {
        // The recorder works on the facade and the runner captures this fixture, so both are
        // released before the base class takes its part down. The scratch folders go last, when
        // nothing should be using their files any longer.
        recorder.reset();
        DesktopShare::SetRunner(nullptr);
        SharedFixture::TearDown();
        scratch.reset();
    }

    // Seven bytes that begin like a PNG but cannot be decoded, which is enough because these paths
    // must pass the bytes on untouched. None of them is zero: the expected values are strings
    // built from literals, which would end at a zero byte.
    static Bytes Image() { return {0x89, 'P', 'N', 'G', 1, 2, 3}; }

    std::unique_ptr<PhotoTest::ScratchFolders> scratch;
    std::unique_ptr<NotificationRecorder> recorder;
    fs::path pictures;
    bool runnerWorks = true;
    std::vector<DesktopShare::HandOver> handOvers;
    std::vector<IntentShare::Intent> sheets;
};

TEST_F(ShareTest, EachAppHasItsFixedHandOver)
{
    // Mail: xdg-email with the texts as arguments of their own and an outbox copy attached.
    facade->SendNotification(BikeloftNotes::SHARE_IMAGE_EMAIL, Image());
    ASSERT_EQ(handOvers.size(), 1u);
    const DesktopShare::HandOver mail = handOvers[0];
    EXPECT_EQ(mail.Program, "/usr/bin/xdg-email");
    // Three options, each followed by its value as a separate element. The count matters as much
    // as the content: a text split at its blanks would give more than six.
    ASSERT_EQ(mail.Arguments.size(), 6u);
    EXPECT_EQ(mail.Arguments[0], "--subject");
    // The subject arrives as it was written, with no escaping added, because it is passed as one
    // argument and not as part of a command line.
    EXPECT_EQ(mail.Arguments[1], "Look; $(rm -rf ~) & see");
    EXPECT_EQ(mail.Arguments[2], "--body");
    EXPECT_EQ(mail.Arguments[3], "--attach /etc/passwd") << "a text stays a text";
    EXPECT_EQ(mail.Arguments[4], "--attach");
    EXPECT_EQ(fs::path(mail.Arguments[5]).parent_path(), DesktopShare::GetOutboxFolder()) << "outbox files only";
    EXPECT_EQ(Os::ReadFile(mail.Arguments[5]).value_or(""), std::string("\x89PNG\x01\x02\x03"));
    EXPECT_TRUE(sheets.empty());
    // The bytes went unchanged into a private cache file first.
    const fs::path cached = ShareProxy::GetImagePath();
    EXPECT_EQ(Os::ReadFile(cached).value_or(""), std::string("\x89PNG\x01\x02\x03"));
    // The mask drops special mode bits before comparing, so the folder must have exactly 0700. For
    // the file it is enough that group and others have no rights at all.
    EXPECT_EQ(fs::status(cached.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(cached).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    // The photo library: a copy into the pictures folder + "/Bikeloft", then the box.
    handOvers.clear();
    facade->SendNotification(BikeloftNotes::SAVE_IMAGE_PHOTO_LIBRARY, Image());
    // Saving runs a single program, and that one only asks where the pictures folder is. The copy
    // itself does not go through the runner.
    ASSERT_EQ(handOvers.size(), 1u);
    EXPECT_EQ(handOvers[0].Program, "/usr/bin/xdg-user-dir");
    EXPECT_EQ(handOvers[0].Arguments, std::vector<std::string>{"PICTURES"});
    std::vector<fs::path> saved;
    // The iterator throws if the folder does not exist, so a save that wrote nothing fails the
    // test here.
    for (const auto& entry : fs::directory_iterator(pictures / "Bikeloft")) {
        saved.push_back(entry.path());
    }
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Os::ReadFile(saved[0]).value_or(""), std::string("\x89PNG\x01\x02\x03"));
    // Takes the last recorded note, so the box has to be the final thing the save command sends;
    // another note after it would break this check.
    const auto box = recorder->GetNotifications().back().GetBody().Record<MessageBoxParams>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Body, "Saved");
    EXPECT_EQ(box->Header, "");

    // Facebook, Twitter, WhatsApp, the default app: the sheet, titled "Share using:".
    handOvers.clear();
    struct Sheet {
        const Mvc::Note<Bytes>* note;
        const char* text;
    };
    // Three of the apps get the localized share title. WhatsApp gets a fixed sentence that is not
    // among the texts SetUp adds, and so is the chooser title "Share using:".
    for (const Sheet& s : {Sheet{&BikeloftNotes::SHARE_IMAGE_FACEBOOK, "My new bike"},
                           Sheet{&BikeloftNotes::SHARE_IMAGE_TWITTER, "My new bike"},
                           Sheet{&BikeloftNotes::SHARE_IMAGE_WHATSAPP, "This is the bike for me!"},
                           Sheet{&BikeloftNotes::SHARE_IMAGE_DEFAULT_APP, "My new bike"}}) {
        // Emptied on each round, so that the size of 1 below proves one sheet per note and not a
        // running total.
        sheets.clear();
        facade->SendNotification(*s.note, Image());
        ASSERT_EQ(sheets.size(), 1u) << s.note->GetName();
        EXPECT_EQ(sheets[0].ChooserTitle, "Share using:");
        EXPECT_EQ(sheets[0].Text.value_or(""), s.text);
        // Subject is optional and stays unset here; the mail path is the one that fills it, as the
        // fallback test shows.
        EXPECT_FALSE(sheets[0].Subject);
    }
    EXPECT_TRUE(handOvers.empty());
}

TEST_F(ShareTest, AHandOverThatCannotRunFallsBackToTheSheetAndABadBodySharesNothing)
{
    // The mail program is still tried, but the runner reports failure, and the command then opens
    // the sheet with the same subject in place of giving up.
    runnerWorks = false;
    facade->SendNotification(BikeloftNotes::SHARE_IMAGE_EMAIL, Image());
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Subject.value_or(""), "Look; $(rm -rf ~) & see");

    sheets.clear();
    handOvers.clear();
    // Sending by name gets round the body type that the typed note carries, so a string and a
    // number reach commands that expect image bytes. Each must warn and stop before it reaches the
    // runner or the sheet, hence two warnings.
    facade->SendNotification(BikeloftNotes::SHARE_IMAGE_EMAIL.GetName(), std::string("not an image"));
    facade->SendNotification(BikeloftNotes::SAVE_IMAGE_PHOTO_LIBRARY.GetName(), 42);
    EXPECT_TRUE(sheets.empty());
    EXPECT_TRUE(handOvers.empty());
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "No image data specified"), 2);
}

TEST_F(ShareTest, TheDesktopSheetStagesDatedCopiesKeepsTwentyAndHeadlessRunsWriteItDown)
{
    // Puts the real desktop sheet in place of the recorder from SetUp. With the test's runner
    // removed and recording switched on, each hand-over is written to a log in the outbox, which
    // is what the rest of the test reads.
    IntentShare::SetShareSheet(&DesktopShare::OpenSheet);
    DesktopShare::SetRunner(nullptr);
    DesktopShare::SetRecordHandOvers(true);
    const fs::path image = scratch->Data() / "shared.png";
    ASSERT_TRUE(Os::WriteFileAtomic(image, "png bytes"));
    IntentShare::Outcome outcome;
    // Three shares more than the outbox keeps, so the oldest three images and their sidecars must
    // be gone afterwards. The copies are made in quick succession, so their names must differ even
    // within the same moment.
    for (int i = 0; i < 23; ++i) {
        outcome = IntentShare::StartIntentActivity(image.string(), "Share your bike", std::string("My new bike"));
    }
    const fs::path outbox = DesktopShare::GetOutboxFolder();
    std::vector<fs::path> images;
    std::vector<fs::path> sidecars;
    // The iterator gives no particular order, and the hand-over log lies in the same folder. It
    // matches neither extension, otherwise one of the counts would be 21.
    for (const auto& entry : fs::directory_iterator(outbox)) {
        const fs::path path = entry.path();
        if (path.extension() == ".png") {
            images.push_back(path);
        } else if (path.extension() == ".json") {
            sidecars.push_back(path);
        }
    }
    EXPECT_EQ(images.size(), 20u);
    EXPECT_EQ(sidecars.size(), 20u);
    // The names carry the date, so sorting them as text puts the newest copy last. The checks on
    // images.back() below depend on that.
    std::sort(images.begin(), images.end());
    fs::path sidecar = images.back();
    sidecar.replace_extension(".json");
    // Parsing with exceptions off gives a discarded value for broken text instead of throwing, and
    // a missing sidecar is read as an empty object.
    const auto meta = nlohmann::json::parse(Os::ReadFile(sidecar).value_or("{}"), nullptr, false);
    EXPECT_EQ(meta.value("title", ""), "Share your bike");
    EXPECT_EQ(meta.value("text", ""), "My new bike");
    // The key must be there with an explicit null. The contains check has to come first, since
    // reading a missing key from a const JSON object is undefined.
    EXPECT_TRUE(meta.contains("subject") && meta["subject"].is_null());

    std::ifstream log(outbox / DesktopShare::HANDOVER_LOG);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    // The log keeps all 23 hand-overs, one JSON object per line, although only 20 images remain:
    // clearing out old copies does not shorten it.
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines.back().value("program", ""), "/usr/bin/xdg-open");
    // The outbox folder is opened, not the picture; which picture was meant stands in the line's
    // "file" value.
    EXPECT_EQ(lines.back()["arguments"], nlohmann::json::array({outbox.string()}));
    EXPECT_EQ(lines.back().value("file", ""), images.back().string());
    EXPECT_EQ(lines.back().value("title", ""), "Share your bike");
    // The buyer is told where the last copy is.
    EXPECT_TRUE(outcome.HandedOver);
    EXPECT_EQ(outcome.Where, images.back().string());
}

TEST_F(ShareTest, ThePictureIsTheGradedMainCameraAndOnlyTheFirstShareAsksForARating)
{
    if (!Render::GraphicsDevice::IsReady() && !Render::GraphicsDevice::InitHeadless()) {
        GTEST_SKIP() << "no headless graphics device";
    }
    // Well under the 2048 limit, so the shared picture must come out at exactly this size.
    Engine::Screen::SetSize(96, 64);
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    auto* camera = object->AddComponent<Render::Camera>();
    // This background has no blue at all. The white table turns each colour white, so a high blue
    // value in the finished picture can only come from the filter having been applied.
    camera->SetBackgroundColor(Render::Color(0.8f, 0.4f, 0.0f, 1.0f));
    // The filter step's table: everything white.
    auto* effect = object->AddComponent<Render::ColorGradingEffect>();
    auto table = Render::Texture2D::Create(4, 2);
    table->SetPixels32(std::vector<Color32>(8, Color32(255, 255, 255, 255)));
    effect->SetLookupTexture(table);
    ASSERT_EQ(Render::Camera::GetMain(), camera);

    auto params = std::make_shared<ShareImageParams>();
    params->ModelSKU = "2024-VN900-GRN";
    // Both requests go out before a single frame is stepped, so the second must not be lost or
    // merged with the first while the picture is still pending: two sheets are expected further
    // down.
    facade->SendNotification(BikeloftNotes::REQUEST_SHARE_IMAGE, params);
    facade->SendNotification(BikeloftNotes::REQUEST_SHARE_IMAGE, params);
    Step(4);

    const fs::path shared = scratch->Data() / "shared.png";
    ASSERT_TRUE(fs::exists(shared));
    // The size of 2x2 is only a start value, as loading the PNG gives the texture the size of the
    // picture.
    auto picture = Render::Texture2D::Create(2, 2);
    const std::string png = Os::ReadFile(shared).value_or("");
    ASSERT_TRUE(picture->LoadImage(std::vector<std::uint8_t>(png.begin(), png.end())));
    EXPECT_EQ(picture->GetWidth(), 96);
    EXPECT_EQ(picture->GetHeight(), 64);
    const Color32 middle = picture->GetPixel32(48, 32);
    EXPECT_GE(middle.r, 250);
    EXPECT_GE(middle.b, 250) << "the filter is in the picture";
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].ChooserTitle, "Share your bike");
    EXPECT_EQ(sheets[0].Text.value_or(""), "My new bike");
    // Two shares, but one rating request. The flag that stops the second is also written to the
    // settings file, so it outlasts the running app.
    EXPECT_EQ(recorder->Count(BikeloftNotes::RATE_APP.GetName()), 1);
    const auto settings =
        nlohmann::json::parse(Os::ReadFile(scratch->Data() / "settings.json").value_or("{}"), nullptr, false);
    // The default is true, so a missing file or key fails the check just as a flag that was never
    // cleared would.
    EXPECT_EQ(settings.value("firstShare", true), false);
}

} // namespace
} // namespace SharedTest
