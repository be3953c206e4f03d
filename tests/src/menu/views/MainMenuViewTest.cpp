/*
 * Builds a main menu from the template, drives it through its own calls and simulated clicks, and
 * compares the layout, states and reports that come out. Set-up leaves two pointers to components
 * of one view: the menu fills lists and switches blocks, the animator moves and fades the areas.
 * Animated results need Step or StepSeconds before they are read, while others are checked right
 * after the call. The picture test adds a small JPEG in a scratch folder on top of the same
 * set-up.
 */
#include "platform/content/Resources.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/menu/components/MainMenuBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "tests/src/menu/views/MainMenuFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Animator = MainMenuAnimator;

// The built-in "MainMenu" template under an 800 x 600 UI root, started.
class MainMenuViewTest : public MenuTest::MainMenuTemplateFixture {
protected:
    // A fatal failure in here makes GoogleTest skip the test body, which is why the tests use menu
    // and animator without null checks.
    void SetUp() override
    {
        MainMenuTemplateFixture::SetUp();
        Engine::GameObject* view = InstantiateMainMenu();
        ASSERT_TRUE(view);
        // The click and text paths start with UI/MainMenu, so they depend on this name.
        view->SetName("MainMenu");
        menu = view->GetComponent<MainMenuBehavior>();
        animator = view->GetComponent<MainMenuAnimator>();
        ASSERT_TRUE(menu && animator);
        // Test bodies begin after this step; the start-state test reads its values without a step
        // of its own.
        Step();
    }

    // Entries(3) yields ids e1 to e3 with labels "Entry 1" to "Entry 3", and 0 yields an empty
    // list. The layout test expects the ids again as row names, so both places must keep the same
    // numbering.
    static std::vector<MainMenuBehavior::Entry> Entries(int aCount)
    {
        std::vector<MainMenuBehavior::Entry> entries;
        for (int i = 0; i < aCount; ++i) {
            entries.push_back(std::make_shared<WidgetData>(
                WidgetData{{"id", "e" + std::to_string(i + 1)}, {"label", "Entry " + std::to_string(i + 1)}}));
        }
        return entries;
    }

    // Gives null when the transform is not a RectTransform. Callers dereference the result
    // directly, so pass only UI objects.
    static UI::RectTransform* Rect(const Engine::Ref<Engine::GameObject>& aObject)
    {
        return dynamic_cast<UI::RectTransform*>(aObject->GetTransform());
    }

    // Zero is the closed position when there is no right inset; the open states have negative
    // values.
    float X(const Engine::Ref<UI::RectTransform>& aArea) const { return aArea->GetAnchoredPosition().x; }

    // How far an entry's icon and label have faded in.
    static float ContentAlpha(const Engine::Ref<Engine::GameObject>& aRow)
    {
        // Nothing in this chain is checked for null, so a row must keep a Button/Content child
        // that carries a CanvasGroup.
        return aRow->GetTransform()
            ->Find("Button/Content")
            ->GetGameObject()
            ->GetComponent<UI::CanvasGroup>()
            ->GetAlpha();
    }

    // Both are set in SetUp from the same view object and are not deleted here.
    MainMenuBehavior* menu = nullptr;
    MainMenuAnimator* animator = nullptr;
};

// The cases run on one menu without a reset, so each build after the first also has to clear the
// rows of the one before, across changes of template and column count.
TEST_F(MainMenuViewTest, EntryLayoutsByCount)
{
    // TwoColumns and Template are expected results, not inputs: the menu gets nothing but the
    // entries and has to derive both from their number.
    struct Case {
        int Count;
        bool TwoColumns;
        const char* Template;
        // Per entry: anchor x min, y min, y max and the border sprite (empty: the template's).
        std::vector<std::tuple<float, float, float, std::string>> Rows;
    };
    // Sprites are named by their file.
    auto file = [](const std::string& aPath) { return aPath.substr(aPath.rfind('/') + 1); };
    // The lambda keeps what follows the last slash, so "a/b/x" becomes "x". Without a slash, rfind
    // returns npos, npos + 1 wraps to 0 and the whole string stays.
    const std::string last = file(MainMenuBehavior::BORDER_LAST);
    const std::string left = file(MainMenuBehavior::BORDER_LEFT);
    const std::string leftLast = file(MainMenuBehavior::BORDER_LEFT_LAST);
    // Two columns fill the right one first, from the top, and it takes the odd entry. With 7
    // entries a column has 4 slots of height 0.25: entries 1 to 4 go right, 5 to 7 go left, and
    // the lowest left slot stays empty. The last entry of each column gets its own border. Three
    // slots per column use the two-lines template; four or five use the one-line template.
    const std::vector<Case> cases = {
        {3, false, "TwoLinesTemplateButton", {{0, 2 / 3.f, 1, ""}, {0, 1 / 3.f, 2 / 3.f, ""}, {0, 0, 1 / 3.f, last}}},
        {5,
         false,
         "OneLineTemplateButton",
         {{0, .8f, 1, ""}, {0, .6f, .8f, ""}, {0, .4f, .6f, ""}, {0, .2f, .4f, ""}, {0, 0, .2f, last}}},
        {6,
         true,
         "TwoLinesTemplateButton",
         {{.5f, 2 / 3.f, 1, ""},
          {.5f, 1 / 3.f, 2 / 3.f, ""},
          {.5f, 0, 1 / 3.f, last},
          {0, 2 / 3.f, 1, left},
          {0, 1 / 3.f, 2 / 3.f, left},
          {0, 0, 1 / 3.f, leftLast}}},
        {7,
         true,
         "OneLineTemplateButton",
         {{.5f, .75f, 1, ""},
          {.5f, .5f, .75f, ""},
          {.5f, .25f, .5f, ""},
          {.5f, 0, .25f, last},
          {0, .75f, 1, left},
          {0, .5f, .75f, left},
          {0, .25f, .5f, leftLast}}},
    };
    // The templates live under the same parent as the rows, so a rebuild must remove the old rows
    // but keep these two objects.
    Engine::GameObject* templates[] = {menu->OneLineTemplateButton.Get(), menu->TwoLinesTemplateButton.Get()};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Count) + " entries");
        menu->PopulateButtonsList(Entries(c.Count));
        // This has to be fatal, because the loop below indexes the buttons up to Count and would
        // read past the end of a shorter list.
        ASSERT_EQ(menu->GetButtons().size(), static_cast<std::size_t>(c.Count));
        EXPECT_EQ(animator->GetButtonListMode(), c.TwoColumns ? Animator::MODE_TWO_COLUMNS : Animator::MODE_ONE_COLUMN);
        // Rows and the two templates, nothing left of the earlier build.
        EXPECT_EQ(templates[0]->GetTransform()->GetParent()->GetChildCount(), c.Count + 2);
        // An active template would show up as an extra row in the list.
        EXPECT_FALSE(templates[0]->IsActiveSelf());
        EXPECT_FALSE(templates[1]->IsActiveSelf());
        for (int i = 0; i < c.Count; ++i) {
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            const Engine::Ref<Engine::GameObject>& row = menu->GetButtons()[static_cast<std::size_t>(i)];
            const auto& [xMin, yMin, yMax, border] = c.Rows[static_cast<std::size_t>(i)];
            EXPECT_EQ(row->GetName(), "e" + std::to_string(i + 1));
            // The two-lines template has its icon above the label.
            auto* icon = dynamic_cast<UI::RectTransform*>(row->GetTransform()->Find("Button/Content/Image"));
            // The icon's anchor reveals which template the row was copied from: 0.5 is centred, 0
            // is at the left side. Both values are exact in binary, so plain equality works.
            EXPECT_EQ(icon->GetAnchorMin().x, std::string(c.Template) == "TwoLinesTemplateButton" ? 0.5f : 0.0f);
            // Thirds and fifths are rounded in floating point, so the anchors get a tolerance. A
            // row is half the area wide even in one column, where it fills the left half; opening
            // then moves the area by just that half.
            EXPECT_NEAR(Rect(row)->GetAnchorMin().x, xMin, 1e-4);
            EXPECT_NEAR(Rect(row)->GetAnchorMax().x, xMin + 0.5f, 1e-4);
            EXPECT_NEAR(Rect(row)->GetAnchorMin().y, yMin, 1e-4);
            EXPECT_NEAR(Rect(row)->GetAnchorMax().y, yMax, 1e-4);
            auto* frame = row->GetTransform()->Find("Button/Border")->GetGameObject()->GetComponent<UI::Image>();
            // A frame without a sprite counts as an empty name, which is what the table holds for
            // rows that keep the template's border.
            EXPECT_EQ(frame->GetSprite() ? frame->GetSprite()->GetName() : std::string(), border);
            // The menu has not been opened yet, so the rows must start out transparent; the
            // opening test follows their fade.
            EXPECT_EQ(ContentAlpha(row), 0.0f);
        }
    }
}

// Showing the buttons three times would give three reports per click if each call added another
// listener and left the old one in place.
TEST_F(MainMenuViewTest, TheSettingsPanelButtonsReportAndTheServiceButtonsOncePerClickHoweverOftenShown)
{
    std::vector<std::string> clicks;
    // The callback refers to a local vector, so it must not be invoked after the test body has
    // ended.
    menu->OnButtonClick = [&clicks](const std::string& aId) { clicks.push_back(aId); };
    for (int i = 0; i < 3; ++i) {
        menu->ShowCheckForUpdatesButton(true, true, true, "Send items (2)");
    }
    // Going to the expanded state without animation brings the settings panel into place, so a
    // single step is enough before the clicks.
    animator->SetStateImmediately(Animator::STATE_OPEN_SETTINGS_EXPANDED);
    Step();
    ASSERT_TRUE(driver->Click("UI/MainMenu/LoginArea/SettingsLayer/CheckForUpdates/UpdateNowButton"))
        << driver->GetLastError();
    ASSERT_TRUE(driver->Click("UI/MainMenu/LoginArea/SettingsLayer/CheckForUpdates/OfflineStorageButton"))
        << driver->GetLastError();
    ASSERT_TRUE(driver->Click("UI/MainMenu/LoginArea/SettingsLayer/settings_back")) << driver->GetLastError();
    // Comparing the whole list checks order and number at once: a doubled listener would put
    // "check_for_updates" in it twice.
    EXPECT_EQ(clicks, (std::vector<std::string>{"check_for_updates", "offline_storage", "settings_back"}));
    EXPECT_EQ(TextAt("UI/MainMenu/LoginArea/SettingsLayer/CheckForUpdates/OfflineStorageButton/Label"),
              "Send items (2)");

    clicks.clear();
    menu->ShowCheckForUpdatesButton(false, false, false, "");
    EXPECT_FALSE(menu->CheckForUpdates->IsActiveSelf());
    // Invoking the event directly bypasses the hidden button, so an empty list shows that the
    // listener itself is gone and not merely out of reach.
    menu->UpdateNowButton->OnClick.Invoke("check_for_updates");
    EXPECT_TRUE(clicks.empty());
}

// In event mode the row moves up to y -200 and drops its separator; otherwise it sits at -425
// under the country rows, with the separator shown.
TEST_F(MainMenuViewTest, TheOneUnitRowSitsBelowTheCountryRowsOrInTheirPlace)
{
    menu->SetEventMode(true);
    menu->SetOneModeButtonVisibility(true);
    EXPECT_TRUE(menu->OneModelArea->IsActiveSelf());
    EXPECT_EQ(Rect(menu->OneModelArea)->GetAnchoredPosition().y, -200.0f);
    EXPECT_FALSE(menu->OneModelArea->GetTransform()->Find("Separator")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(menu->EventModeLabel->GetGameObject()->IsActiveSelf());
    menu->SetEventMode(false);
    // Visibility is set again after each change of event mode, and the position is read after
    // that. The test therefore does not show that SetEventMode alone moves the row.
    menu->SetOneModeButtonVisibility(true);
    EXPECT_EQ(Rect(menu->OneModelArea)->GetAnchoredPosition().y, -425.0f);
    EXPECT_TRUE(menu->OneModelArea->GetTransform()->Find("Separator")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(menu->CountriesList->GetGameObject()->IsActiveSelf());

    // The entries stay visible but take no taps in one-unit mode.
    menu->PopulateButtonsList(Entries(3));
    // The switch is tested in both directions on the same rows, so the entries must become
    // tappable again without a rebuild.
    menu->UpdateOneModelMode(true);
    for (const auto& row : menu->GetButtons()) {
        EXPECT_FALSE(
            row->GetTransform()->Find("Button")->GetGameObject()->GetComponent<UI::Button>()->IsInteractable());
    }
    menu->UpdateOneModelMode(false);
    for (const auto& row : menu->GetButtons()) {
        EXPECT_TRUE(row->GetTransform()->Find("Button")->GetGameObject()->GetComponent<UI::Button>()->IsInteractable());
    }
}

TEST_F(MainMenuViewTest, AtStartTheMenuIsClosedAtOnceOutsideTheRightEdge)
{
    EXPECT_EQ(animator->getState(), Animator::STATE_CLOSED);
    EXPECT_EQ(animator->GetAnimState(), Animator::ANIM_STATE_IDLE);
    EXPECT_EQ(X(animator->ItemsArea), 0.0f);
    EXPECT_EQ(X(animator->LoginArea), 0.0f);
    // Alpha and raycast blocking are separate settings of a group. Both are checked because a
    // layer that is merely transparent could still take taps. The array holds addresses, so the
    // references are not copied.
    for (const auto* layer : {&animator->LoginLayer, &animator->SettingsButtonLayer, &animator->SignInLayer,
                              &animator->SettingsLayer, &animator->DownloadHubLayer}) {
        auto* group = (*layer)->GetComponent<UI::CanvasGroup>();
        EXPECT_EQ(group->GetAlpha(), 0.0f) << (*layer)->GetName();
        EXPECT_FALSE(group->GetBlocksRaycasts()) << (*layer)->GetName();
    }
}

// R is the strip that the safe area leaves free at the right edge. Closed areas must move out by R
// as well: with R = 40 their x is 40 instead of 0.
TEST_F(MainMenuViewTest, TargetsPerStateWithAndWithoutARightInset)
{
    const float I = animator->GetItemsAreaWidth();
    const float L = animator->GetLoginAreaWidth();
    const float F = animator->GetFullscreenWidth();
    // With widths of zero most targets would collapse to the same value, and the table would prove
    // nothing.
    ASSERT_GT(I, 0.0f);
    ASSERT_GT(L, 0.0f);
    // Items and Login are x positions, Width is that of the login area. ItemsR and LoginR tell
    // whether R is added to the respective position.
    struct Case {
        int State;
        bool TwoColumns;
        float Items, Login, Width; // with R = 0; R is added where the table names it
        bool ItemsR, LoginR;
    };
    for (const float R : {0.0f, 40.0f}) {
        // Taking R off the width of an 800 wide screen leaves the inset on the right side only.
        Engine::Screen::SetSafeArea(Engine::Rect{0.0f, 0.0f, 800.0f - R, 600.0f});
        for (const Case& c : {
                 // The login area sits its own width to the left of the items area when open. With
                 // I = 400 and L = 100, one column gives -200 and -300, two columns give -400 and
                 // -500. Expanded states send the items back to the closed position and widen the
                 // login area: to 2 * L for settings and login, to F for the download hub.
                 Case{Animator::STATE_CLOSED, false, 0, 0, L, true, true},
                 Case{Animator::STATE_OPEN, false, -I / 2, -I / 2 - L, L, false, false},
                 Case{Animator::STATE_OPEN, true, -I, -I - L, L, false, false},
                 Case{Animator::STATE_OPEN_SETTINGS_EXPANDED, false, 0, -2 * L, 2 * L, true, false},
                 Case{Animator::STATE_OPEN_LOGIN_EXPANDED, false, 0, -2 * L, 2 * L, true, false},
                 Case{Animator::STATE_OPEN_DOWNLOAD_HUB_EXPANDED, false, 0, -F, F, true, true},
             }) {
            SCOPED_TRACE("state " + std::to_string(c.State) + (c.TwoColumns ? " two columns" : "") + " R " +
                         std::to_string(R));
            // The mode has to be set before the state, because the target of the open state
            // depends on the number of columns.
            animator->SetButtonListMode(c.TwoColumns ? Animator::MODE_TWO_COLUMNS : Animator::MODE_ONE_COLUMN);
            animator->SetStateImmediately(c.State);
            EXPECT_FLOAT_EQ(X(animator->ItemsArea), c.Items + (c.ItemsR ? R : 0.0f));
            EXPECT_FLOAT_EQ(X(animator->LoginArea), c.Login + (c.LoginR ? R : 0.0f));
            EXPECT_FLOAT_EQ(animator->LoginArea->GetRect().width, c.Width);
        }
    }
}

TEST_F(MainMenuViewTest, OpeningMovesTheStripOnlyNearTheEndAndFadesTheEntriesInAfterwards)
{
    menu->PopulateButtonsList(Entries(3));
    const float I = animator->GetItemsAreaWidth();
    menu->SetMenuOpen(true);
    EXPECT_EQ(animator->GetAnimState(), Animator::ANIM_STATE_OPENING);
    // Signed out: the sign-in block fades in, the profile block out.
    bool stripMovedEarly = false;
    // The limit of 60 frames keeps an animation that never becomes idle from hanging the test; the
    // idle check after the loop then fails.
    for (int frame = 0; frame < 60 && animator->GetAnimState() != Animator::ANIM_STATE_IDLE; ++frame) {
        Step();
        // Distance of the items area from its one-column target at -I / 2. With I = 400 the strip
        // must stay at 0 until this is below 40, so until the items have passed x = -160.
        const float itemsLeft = std::fabs(X(animator->ItemsArea) + I / 2);
        if (X(animator->LoginArea) != 0.0f && itemsLeft >= I / 10) {
            stripMovedEarly = true;
        }
        for (const auto& row : menu->GetButtons()) {
            // The state is asked again because the step above may have ended the animation, and
            // from that frame on the entries may fade in.
            if (animator->GetAnimState() != Animator::ANIM_STATE_IDLE) {
                EXPECT_EQ(ContentAlpha(row), 0.0f);
            }
        }
    }
    EXPECT_FALSE(stripMovedEarly);
    EXPECT_EQ(animator->GetAnimState(), Animator::ANIM_STATE_IDLE);
    EXPECT_EQ(X(animator->ItemsArea), -I / 2) << "landed within 0.5 means exactly on target";
    EXPECT_EQ(X(animator->LoginArea), -I / 2 - animator->GetLoginAreaWidth());
    // The fade begins after the movement has ended, so it needs time of its own before full alpha
    // can be expected.
    StepSeconds(1.0);
    for (const auto& row : menu->GetButtons()) {
        EXPECT_EQ(ContentAlpha(row), 1.0f);
    }
    EXPECT_EQ(animator->LoginLayer->GetComponent<UI::CanvasGroup>()->GetAlpha(), 1.0f);
    EXPECT_TRUE(animator->LoginLayer->GetComponent<UI::CanvasGroup>()->GetBlocksRaycasts());
    EXPECT_EQ(animator->ProfileLayer->GetComponent<UI::CanvasGroup>()->GetAlpha(), 0.0f);

    // Back from an expanded panel: a collapse after a pause, the entries not faded again.
    menu->ExpandSettingsArea(true);
    EXPECT_EQ(animator->getState(), Animator::STATE_OPEN_SETTINGS_EXPANDED);
    EXPECT_TRUE(animator->SettingsLayer->IsActiveSelf());
    // Lets the expansion finish, so that the collapse starts from the strip's full offset of -2 *
    // L.
    StepSeconds(1.5);
    // The same call that opened the menu from the closed state leads to the collapsed state when a
    // panel is expanded.
    menu->SetMenuOpen(true);
    EXPECT_EQ(animator->getState(), Animator::STATE_OPEN_COLLAPSED);
    EXPECT_EQ(animator->GetAnimState(), Animator::ANIM_STATE_COLLAPSING);
    // Three steps have to stay within the pause; a longer step time in the fixture would break
    // this check.
    Step(3);
    EXPECT_EQ(X(animator->LoginArea), -2 * animator->GetLoginAreaWidth()) << "no motion during the 0.2 s pause";

    // A value above the last state is only kept.
    animator->SetState(9, false);
    // The number is stored, yet the collapse already under way goes on unchanged.
    EXPECT_EQ(animator->getState(), 9);
    EXPECT_EQ(animator->GetAnimState(), Animator::ANIM_STATE_COLLAPSING);
}

TEST_F(MainMenuViewTest, TheStripShowsTheSignInBlockOrTheProfileBlockWithTheButtonsSwapped)
{
    // SettingsY and LogoutY are the expected anchored heights. The two buttons trade the places 0
    // and 120, and the settings button takes 0 when the logout button is hidden.
    struct Case {
        bool SignedIn;
        float SettingsY;
        float LogoutY;
    };
    for (const Case& c : {Case{true, 120.0f, 0.0f}, Case{false, 0.0f, 120.0f}}) {
        SCOPED_TRACE(c.SignedIn ? "signed in" : "signed out");
        // Switched on beforehand, so that the last check of the loop proves that ShowProfile turns
        // it off.
        menu->SignInLayer->SetActive(true);
        menu->ShowProfile(c.SignedIn);
        EXPECT_EQ(menu->ProfileLayer->IsActiveSelf(), c.SignedIn);
        EXPECT_EQ(menu->LoginLayer->IsActiveSelf(), !c.SignedIn);
        EXPECT_TRUE(menu->SettingsButtonLayer->IsActiveSelf());
        EXPECT_EQ(menu->LogoutButton->GetGameObject()->IsActiveSelf(), c.SignedIn);
        auto* settings = dynamic_cast<UI::RectTransform*>(menu->SettingsButton->GetTransform());
        auto* logout = dynamic_cast<UI::RectTransform*>(menu->LogoutButton->GetTransform());
        EXPECT_EQ(settings->GetAnchoredPosition().y, c.SettingsY);
        EXPECT_EQ(logout->GetAnchoredPosition().y, c.LogoutY);
        EXPECT_EQ(settings->GetAnchoredPosition().x, 0.0f) << "x is kept";
        EXPECT_FALSE(menu->SignInLayer->IsActiveSelf()) << "the animator shows it when the area expands";
    }
}

// A picture file in a scratch folder of this process.
class MainMenuProfilePictureTest : public MainMenuViewTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns only from there and the lines below still
        // run, but GoogleTest then skips the test body.
        MainMenuViewTest::SetUp();
        // The process id keeps test processes that run at the same time from deleting each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("bikeloft-menu-picture-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        picture = (folder / "profileImage.jpg").string();
        Render::ImageData image;
        image.width = 8;
        image.height = 6;
        image.channels = 3;
        // One byte per channel: 8 * 6 * 3 = 144 bytes of one grey value. The width of 8 later
        // identifies this picture in the loaded texture.
        image.pixels.assign(8 * 6 * 3, 200);
        ASSERT_TRUE(Render::ImageFile::WriteBytes(picture, Render::ImageFile::EncodeJpeg(image, 90)));
    }

    void TearDown() override
    {
        // With an error code remove_all reports a failed deletion instead of throwing, so the base
        // tear-down still runs.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        MainMenuViewTest::TearDown();
    }

    // Reads the alpha of the button's own image colour, not that of a CanvasGroup above it.
    float AddButtonAlpha() const
    {
        return menu->AddProfileImgButton->GetGameObject()->GetComponent<UI::Image>()->GetColor().a;
    }
    // The frame is the picture's parent object, and it is shown or hidden together with the
    // picture.
    bool FrameShown() const { return menu->ProfileImage->GetTransform()->GetParent()->GetGameObject()->IsActiveSelf(); }

    std::filesystem::path folder;
    std::string picture;
};

// The load counter tells reads apart from repeated calls. It goes 1 for the first path, stays 1
// for the same path, then 2 when forced, and 3 and 4 for two tries at a missing file.
TEST_F(MainMenuProfilePictureTest, ThePictureIsReadFromItsFileOnceUnlessForcedOrFailed)
{
    menu->SetProfileUI("Ann Rider", "", false);
    Step();
    EXPECT_EQ(menu->ProfileNameLabel->GetText(), "Ann Rider");
    EXPECT_FALSE(FrameShown());
    EXPECT_EQ(AddButtonAlpha(), 1.0f) << "the button shows where no picture is";

    menu->SetProfileUI("Ann Rider", picture, false);
    // Frame and button switch within the call itself, while the load is checked after a step.
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(AddButtonAlpha(), 0.0f) << "the button lies invisibly over the picture";
    Step();
    ASSERT_EQ(menu->GetProfileImageLoads(), 1);
    ASSERT_TRUE(menu->ProfileImage->GetSprite());
    EXPECT_EQ(menu->ProfileImage->GetSprite()->GetTexture()->GetWidth(), 8);

    menu->SetProfileUI("Ann Rider", picture, false);
    Step();
    EXPECT_EQ(menu->GetProfileImageLoads(), 1) << "the same path is not read twice";
    menu->SetProfileUI("Ann Rider", picture, true);
    Step();
    EXPECT_EQ(menu->GetProfileImageLoads(), 2) << "a forced refresh reads it again";

    // A file that cannot be read leaves the picture and is tried again next time.
    const auto shown = menu->ProfileImage->GetSprite();
    const std::string missing = (folder / "gone.jpg").string();
    menu->SetProfileUI("Ann Rider", missing, false);
    Step();
    EXPECT_EQ(menu->GetProfileImageLoads(), 3);
    // Comparing with the sprite kept from before shows that a failed read neither clears nor
    // replaces the picture.
    EXPECT_EQ(menu->ProfileImage->GetSprite(), shown);
    // An empty loaded path matches no later request, so the next call with the missing file tries
    // again instead of counting it as already read.
    EXPECT_TRUE(menu->GetLoadedProfileImage().empty());
    menu->SetProfileUI("Ann Rider", missing, false);
    Step();
    EXPECT_EQ(menu->GetProfileImageLoads(), 4);
}

// Values set through UpdateSettingsUI must stay silent, or applying stored settings would come
// back as if the user had changed them.
TEST_F(MainMenuViewTest, SettingsValuesSelectWithoutReportingAndPicksReportOnlyChanges)
{
    std::vector<std::string> reports;
    menu->OnCountrySelectionChanged = [&reports](int aIndex) {
        reports.push_back("country " + std::to_string(aIndex));
    };
    menu->OnLanguageSelectionChanged = [&reports](int aCountry, int aLanguage) {
        reports.push_back("language " + std::to_string(aCountry) + "/" + std::to_string(aLanguage));
    };
    // The lists are filled before a selection is applied, since the indexes 2 and 1 used below
    // refer to these rows.
    menu->PopulateCountriesList({"Belgique", "Deutschland", "Nederland"});
    menu->PopulateLanguagesList({"Français", "Nederlands"});
    EXPECT_EQ(menu->GetLanguageIndex(), 0);

    menu->UpdateSettingsUI(false, true, 2, 1, true, false);
    EXPECT_EQ(menu->CountriesList->GetSelected(), 2);
    EXPECT_EQ(menu->LanguagesList->GetSelected(), 1);
    EXPECT_EQ(menu->LanguagesList->SelectedLabel->GetText(), "Nederlands");
    EXPECT_TRUE(menu->CountriesList->IsListEnabled());
    EXPECT_EQ(menu->AudioToggleButton->GetState(), 1u) << "a cleared flag on the right side";
    EXPECT_EQ(menu->OneModelTogleButton->GetState(), 0u);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty vector.
    EXPECT_TRUE(reports.empty()) << reports.front();

    menu->CountriesList->SetSelected(2);
    menu->LanguagesList->SetSelected(1);
    EXPECT_TRUE(reports.empty()) << "the rows already chosen";
    menu->CountriesList->SetSelected(0);
    menu->LanguagesList->SetSelected(0);
    // A language report carries the country as well. It reads 0/0 because country 0 was picked
    // just before; picking the language first would report the old country 2.
    EXPECT_EQ(reports, (std::vector<std::string>{"country 0", "language 0/0"}));

    reports.clear();
    menu->PopulateLanguagesList({"Deutsch", "English"});
    menu->LanguagesList->SetSelected(0);
    EXPECT_TRUE(reports.empty()) << "a new list starts at its first row";

    // A dealer's lists stay closed to changes; one row is never a choice.
    menu->UpdateSettingsUI(true, false, 1, 0, false, false);
    EXPECT_FALSE(menu->CountriesList->IsListEnabled());
    menu->PopulateCountriesList({"Deutschland"});
    // Compared with the previous update, only the country index and the fifth argument differ, and
    // the list stays closed all the same because it has a single row.
    menu->UpdateSettingsUI(true, false, 0, 0, true, false);
    EXPECT_FALSE(menu->CountriesList->IsListEnabled());
}

} // namespace
