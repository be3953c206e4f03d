#include "platform/content/Resources.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/menu/components/MainMenuBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "tests/src/shared/SharedFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Animator = MainMenuAnimator;

// The built-in "MainMenu" template under an 800 x 600 UI root, started.
class MainMenuViewTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/MainMenu");
        ASSERT_TRUE(original);
        Engine::GameObject* view = Engine::Instantiate(original, ui->GetTransform());
        view->SetName("MainMenu");
        menu = view->GetComponent<MainMenuBehavior>();
        animator = view->GetComponent<MainMenuAnimator>();
        ASSERT_TRUE(menu && animator);
        Step();
    }

    static std::vector<MainMenuBehavior::Entry> Entries(int aCount)
    {
        std::vector<MainMenuBehavior::Entry> entries;
        for (int i = 0; i < aCount; ++i) {
            entries.push_back(std::make_shared<WidgetData>(
                WidgetData{{"id", "e" + std::to_string(i + 1)}, {"label", "Entry " + std::to_string(i + 1)}}));
        }
        return entries;
    }

    static UI::RectTransform* Rect(const Engine::Ref<Engine::GameObject>& aObject)
    {
        return dynamic_cast<UI::RectTransform*>(aObject->GetTransform());
    }

    float X(const Engine::Ref<UI::RectTransform>& aArea) const { return aArea->GetAnchoredPosition().x; }

    MainMenuBehavior* menu = nullptr;
    MainMenuAnimator* animator = nullptr;
};

TEST_F(MainMenuViewTest, EntryLayoutsByCount)
{
    struct Case {
        int Count;
        bool TwoColumns;
        const char* Template;
        // Per entry: anchor x min, y min, y max and the border sprite (empty: the template's).
        std::vector<std::tuple<float, float, float, std::string>> Rows;
    };
    // Sprites are named by their file.
    auto file = [](const std::string& aPath) { return aPath.substr(aPath.rfind('/') + 1); };
    const std::string last = file(MainMenuBehavior::BORDER_LAST);
    const std::string left = file(MainMenuBehavior::BORDER_LEFT);
    const std::string leftLast = file(MainMenuBehavior::BORDER_LEFT_LAST);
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
    Engine::GameObject* templates[] = {menu->OneLineTemplateButton.Get(), menu->TwoLinesTemplateButton.Get()};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Count) + " entries");
        menu->PopulateButtonsList(Entries(c.Count));
        ASSERT_EQ(menu->GetButtons().size(), static_cast<std::size_t>(c.Count));
        EXPECT_EQ(animator->GetButtonListMode(), c.TwoColumns ? Animator::MODE_TWO_COLUMNS : Animator::MODE_ONE_COLUMN);
        // Rows and the two templates, nothing left of the earlier build.
        EXPECT_EQ(templates[0]->GetTransform()->GetParent()->GetChildCount(), c.Count + 2);
        EXPECT_FALSE(templates[0]->IsActiveSelf());
        EXPECT_FALSE(templates[1]->IsActiveSelf());
        for (int i = 0; i < c.Count; ++i) {
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            const Engine::Ref<Engine::GameObject>& row = menu->GetButtons()[static_cast<std::size_t>(i)];
            const auto& [xMin, yMin, yMax, border] = c.Rows[static_cast<std::size_t>(i)];
            EXPECT_EQ(row->GetName(), "e" + std::to_string(i + 1));
            // The two-lines template has its icon above the label.
            auto* icon = dynamic_cast<UI::RectTransform*>(row->GetTransform()->Find("Button/Content/Image"));
            EXPECT_EQ(icon->GetAnchorMin().x, std::string(c.Template) == "TwoLinesTemplateButton" ? 0.5f : 0.0f);
            EXPECT_NEAR(Rect(row)->GetAnchorMin().x, xMin, 1e-4);
            EXPECT_NEAR(Rect(row)->GetAnchorMax().x, xMin + 0.5f, 1e-4);
            EXPECT_NEAR(Rect(row)->GetAnchorMin().y, yMin, 1e-4);
            EXPECT_NEAR(Rect(row)->GetAnchorMax().y, yMax, 1e-4);
            auto* frame = row->GetTransform()->Find("Button/Border")->GetGameObject()->GetComponent<UI::Image>();
            EXPECT_EQ(frame->GetSprite() ? frame->GetSprite()->GetName() : std::string(), border);
            EXPECT_EQ(row->GetTransform()
                          ->Find("Button/Content")
                          ->GetGameObject()
                          ->GetComponent<UI::CanvasGroup>()
                          ->GetAlpha(),
                      0.0f);
        }
    }
}

TEST_F(MainMenuViewTest, TheSettingsPanelButtonsReportAndTheServiceButtonsOncePerClickHoweverOftenShown)
{
    std::vector<std::string> clicks;
    menu->OnButtonClick = [&clicks](const std::string& aId) { clicks.push_back(aId); };
    for (int i = 0; i < 3; ++i) {
        menu->ShowCheckForUpdatesButton(true, true, true, "Send items (2)");
    }
    animator->SetStateImmediately(Animator::STATE_OPEN_SETTINGS_EXPANDED);
    Step();
    ASSERT_TRUE(driver->Click("UI/MainMenu/LoginArea/SettingsLayer/CheckForUpdates/UpdateNowButton"))
        << driver->GetLastError();
    ASSERT_TRUE(driver->Click("UI/MainMenu/LoginArea/SettingsLayer/CheckForUpdates/OfflineStorageButton"))
        << driver->GetLastError();
    ASSERT_TRUE(driver->Click("UI/MainMenu/LoginArea/SettingsLayer/settings_back")) << driver->GetLastError();
    EXPECT_EQ(clicks, (std::vector<std::string>{"check_for_updates", "offline_storage", "settings_back"}));
    EXPECT_EQ(TextAt("UI/MainMenu/LoginArea/SettingsLayer/CheckForUpdates/OfflineStorageButton/Label"),
              "Send items (2)");

    clicks.clear();
    menu->ShowCheckForUpdatesButton(false, false, false, "");
    EXPECT_FALSE(menu->CheckForUpdates->IsActiveSelf());
    menu->UpdateNowButton->OnClick.Invoke("check_for_updates");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(MainMenuViewTest, TheOneUnitRowSitsBelowTheCountryRowsOrInTheirPlace)
{
    menu->SetEventMode(true);
    menu->SetOneModeButtonVisibility(true);
    EXPECT_TRUE(menu->OneModelArea->IsActiveSelf());
    EXPECT_EQ(Rect(menu->OneModelArea)->GetAnchoredPosition().y, -200.0f);
    EXPECT_FALSE(menu->OneModelArea->GetTransform()->Find("Separator")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(menu->EventModeLabel->GetGameObject()->IsActiveSelf());

    // The entries stay visible but take no taps in one-unit mode.
    menu->PopulateButtonsList(Entries(3));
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
    for (const auto* layer : {&animator->LoginLayer, &animator->SettingsButtonLayer, &animator->SignInLayer,
                              &animator->SettingsLayer, &animator->DownloadHubLayer}) {
        auto* group = (*layer)->GetComponent<UI::CanvasGroup>();
        EXPECT_EQ(group->GetAlpha(), 0.0f) << (*layer)->GetName();
        EXPECT_FALSE(group->GetBlocksRaycasts()) << (*layer)->GetName();
    }
}

TEST_F(MainMenuViewTest, TargetsPerStateWithAndWithoutARightInset)
{
    const float I = animator->GetItemsAreaWidth();
    const float L = animator->GetLoginAreaWidth();
    const float F = animator->GetFullscreenWidth();
    ASSERT_GT(I, 0.0f);
    ASSERT_GT(L, 0.0f);
    struct Case {
        int State;
        bool TwoColumns;
        float Items, Login, Width; // with R = 0; R is added where the table names it
        bool ItemsR, LoginR;
    };
    for (const float R : {0.0f, 40.0f}) {
        Engine::Screen::SetSafeArea(Engine::Rect{0.0f, 0.0f, 800.0f - R, 600.0f});
        for (const Case& c : {
                 Case{Animator::STATE_CLOSED, false, 0, 0, L, true, true},
                 Case{Animator::STATE_OPEN, false, -I / 2, -I / 2 - L, L, false, false},
                 Case{Animator::STATE_OPEN, true, -I, -I - L, L, false, false},
                 Case{Animator::STATE_OPEN_SETTINGS_EXPANDED, false, 0, -2 * L, 2 * L, true, false},
                 Case{Animator::STATE_OPEN_LOGIN_EXPANDED, false, 0, -2 * L, 2 * L, true, false},
                 Case{Animator::STATE_OPEN_DOWNLOAD_HUB_EXPANDED, false, 0, -F, F, true, true},
             }) {
            SCOPED_TRACE("state " + std::to_string(c.State) + (c.TwoColumns ? " two columns" : "") + " R " +
                         std::to_string(R));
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
    for (int frame = 0; frame < 60 && animator->GetAnimState() != Animator::ANIM_STATE_IDLE; ++frame) {
        Step();
        const float itemsLeft = std::fabs(X(animator->ItemsArea) + I / 2);
        if (X(animator->LoginArea) != 0.0f && itemsLeft >= I / 10) {
            stripMovedEarly = true;
        }
        for (const auto& row : menu->GetButtons()) {
            if (animator->GetAnimState() != Animator::ANIM_STATE_IDLE) {
                EXPECT_EQ(row->GetTransform()
                              ->Find("Button/Content")
                              ->GetGameObject()
                              ->GetComponent<UI::CanvasGroup>()
                              ->GetAlpha(),
                          0.0f);
            }
        }
    }
    EXPECT_FALSE(stripMovedEarly);
    EXPECT_EQ(animator->GetAnimState(), Animator::ANIM_STATE_IDLE);
    EXPECT_EQ(X(animator->ItemsArea), -I / 2) << "landed within 0.5 means exactly on target";
    EXPECT_EQ(X(animator->LoginArea), -I / 2 - animator->GetLoginAreaWidth());
    StepSeconds(1.0);
    for (const auto& row : menu->GetButtons()) {
        EXPECT_EQ(
            row->GetTransform()->Find("Button/Content")->GetGameObject()->GetComponent<UI::CanvasGroup>()->GetAlpha(),
            1.0f);
    }
    EXPECT_EQ(animator->LoginLayer->GetComponent<UI::CanvasGroup>()->GetAlpha(), 1.0f);
    EXPECT_TRUE(animator->LoginLayer->GetComponent<UI::CanvasGroup>()->GetBlocksRaycasts());
    EXPECT_EQ(animator->ProfileLayer->GetComponent<UI::CanvasGroup>()->GetAlpha(), 0.0f);

    // Back from an expanded panel: a collapse after a pause, the entries not faded again.
    menu->ExpandSettingsArea(true);
    EXPECT_EQ(animator->getState(), Animator::STATE_OPEN_SETTINGS_EXPANDED);
    EXPECT_TRUE(animator->SettingsLayer->IsActiveSelf());
    StepSeconds(1.5);
    menu->SetMenuOpen(true);
    EXPECT_EQ(animator->getState(), Animator::STATE_OPEN_COLLAPSED);
    EXPECT_EQ(animator->GetAnimState(), Animator::ANIM_STATE_COLLAPSING);
    Step(3);
    EXPECT_EQ(X(animator->LoginArea), -2 * animator->GetLoginAreaWidth()) << "no motion during the 0.2 s pause";

    // A value above the last state is only kept.
    animator->SetState(9, false);
    EXPECT_EQ(animator->getState(), 9);
    EXPECT_EQ(animator->GetAnimState(), Animator::ANIM_STATE_COLLAPSING);
}

} // namespace
