/*
 * Checks the translation of SDL keys and events into the engine's own input events. Events are
 * pushed onto SDL's queue by hand, so no window or device takes part. A single Poll then has to
 * turn the queue into engine events, flip the vertical axis and pass a quit on to the application.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Input;

TEST(SdlInputSourceTest, KeysTranslateToTheEngineNumbering)
{
    EXPECT_EQ(SdlInputSource::TranslateKey(SDLK_a), KeyCode::A);
    EXPECT_EQ(SdlInputSource::TranslateKey(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(SdlInputSource::TranslateKey(SDLK_F5), KeyCode::F5);
    EXPECT_EQ(SdlInputSource::TranslateKey(SDLK_RETURN), KeyCode::Return);
    EXPECT_EQ(SdlInputSource::TranslateKey(SDLK_LGUI), KeyCode::LeftCommand);
    EXPECT_EQ(SdlInputSource::TranslateKey(SDLK_PAGEDOWN), KeyCode::PageDown);
    // A key with no counterpart in the table gives None.
    EXPECT_EQ(SdlInputSource::TranslateKey(SDLK_CAPSLOCK), KeyCode::None);
}

TEST(SdlInputSourceTest, WithoutSdlThereAreNoEvents)
{
    // SDL isn't initialised at this point; Poll has to cope with that and leave the list empty.
    SdlInputSource source;
    std::vector<InputEvent> events;
    source.Poll(events);
    EXPECT_TRUE(events.empty());
}

#include "platform/engine/Application.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"

TEST(SdlInputSourceTest, PumpsEventsWithTheOriginAtTheBottomLeft)
{
    Engine::Player::Reset();
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The height is needed for flipping y, so it has to be set before Poll.
    Engine::Screen::SetSize(800, 600);
    // The braces zero every field that isn't set below. SDL_PushEvent copies the event, so the
    // local may be reused or dropped afterwards.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 50;
    SDL_PushEvent(&press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    SdlInputSource source;
    std::vector<InputEvent> events;
    source.Poll(events);
    // Three events go in and two come out: the quit becomes a request to the application, checked
    // below, and not an input event.
    ASSERT_EQ(events.size(), 2u);
    const auto* button = std::get_if<MouseButtonEvent>(&events[0]);
    ASSERT_NE(button, nullptr);
    // SDL counts y from the top and the engine from the bottom: 600 - 50 = 550.
    EXPECT_EQ(button->position, glm::vec2(100, 550));
    const auto* escape = std::get_if<KeyEvent>(&events[1]);
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->key, KeyCode::Escape);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    SDL_Quit();
    Engine::Player::Reset();
}
