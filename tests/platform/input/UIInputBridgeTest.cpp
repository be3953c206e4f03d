/*
 * Sends a mouse press and a real touch through the installed input system and the UI bridge,
 * stepping the player so that both reach the event system.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/UIInputBridge.h"
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

using namespace Input;

TEST(UIInputBridgeTest, MouseAndRealTouchesReachTheEventSystemOnce)
{
    Engine::Player::Reset();
    auto source = std::make_unique<ScriptedInput>();
    // Keeps a plain pointer because ownership moves to the input system on the next line. It may
    // be used only until Uninstall.
    ScriptedInput* script = source.get();
    InputSystem::Install(std::move(source));
    UIInputBridge::Install();
    UI::EventSystem* events = UI::EventSystem::GetOrCreate();

    script->MouseButton(0, true, {10, 10}).Press(5, {300, 300});
    Engine::Player::Step();
    // The left mouse button has pointer id -1, while a real touch uses its finger number.
    EXPECT_TRUE(events->IsPointerDown(-1));
    EXPECT_TRUE(events->IsPointerDown(5));
    // The finger the mouse stands in for is not a second pointer.
    EXPECT_FALSE(events->IsPointerDown(0));

    script->MouseButton(0, false, {12, 10}).Release(5, {300, 300});
    Engine::Player::Step();
    Engine::Player::Step();
    EXPECT_FALSE(events->IsPointerDown(-1));
    EXPECT_FALSE(events->IsPointerDown(5));

    // Taken down in reverse order of installing: the bridge first, then the input system.
    UIInputBridge::Uninstall();
    InputSystem::Uninstall();
    Engine::Player::Reset();
}
