#include "UiFixture.h"

namespace UiTest {
namespace {

class UISystemTest : public UiFixture {};

TEST_F(UISystemTest, InstallingAgainAfterAResetLeavesOtherHooksAlone)
{
    ASSERT_TRUE(UI::UISystem::IsInstalled());
    Engine::Player::Reset();
    EXPECT_FALSE(UI::UISystem::IsInstalled());
    // Hook ids start again after a reset: the new hook may carry the id the UI had.
    int runs = 0;
    Engine::Player::AddHook(Engine::Player::Phase::Input, [&] { ++runs; });
    Engine::Player::AddHook(Engine::Player::Phase::PreRender, [&] { ++runs; });
    UI::UISystem::Install();
    EXPECT_TRUE(UI::UISystem::IsInstalled());
    UI::UISystem::Install();
    driver->StepFrames(1);
    EXPECT_EQ(runs, 2);
    UI::UISystem::Uninstall();
    EXPECT_FALSE(UI::UISystem::IsInstalled());
    driver->StepFrames(1);
    EXPECT_EQ(runs, 4);
}

} // namespace
} // namespace UiTest
