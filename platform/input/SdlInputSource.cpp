/*
 * Drains SDL's event queue on each Poll and turns it into InputEvents, in the order SDL delivered
 * them. Quit, resize, minimise and restore events act on the engine directly and add nothing to
 * the list. Positions come out in pixels with the origin at the bottom left: mouse positions
 * through ToScreen, finger positions by scaling with the screen size. Keys go through
 * TranslateKey, and those without a KeyCode are dropped.
 */
#include "platform/input/SdlInputSource.h"

#include "platform/engine/Application.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"

#include <SDL.h>

namespace Input {

namespace {

// SDL reports the mouse in window units from the top left, and a high-density display has more
// pixels than units. With an 800x600 window, 1600x1200 pixels and a screen height of 1200, (100,
// 50) becomes (200, 1100). An unknown window or a zero size leaves the scale at 1, which also
// avoids dividing by zero.
glm::vec2 ToScreen(Uint32 aWindowId, int aX, int aY)
{
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(aWindowId)) {
        int width = 0, height = 0, pixelsX = 0, pixelsY = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_GL_GetDrawableSize(window, &pixelsX, &pixelsY);
        if (width > 0 && height > 0 && pixelsX > 0 && pixelsY > 0) {
            scaleX = static_cast<float>(pixelsX) / static_cast<float>(width);
            scaleY = static_cast<float>(pixelsY) / static_cast<float>(height);
        }
    }
    const float x = static_cast<float>(aX) * scaleX;
    const float y = static_cast<float>(Engine::Screen::GetHeight()) - static_cast<float>(aY) * scaleY;
    return {x, y};
}

} // namespace

KeyCode SdlInputSource::TranslateKey(int aSdlKey)
{
    // SDL's codes for letters and digits are their ASCII values, so the cast is right only while
    // KeyCode uses the same numbers.
    if ((aSdlKey >= SDLK_a && aSdlKey <= SDLK_z) || (aSdlKey >= SDLK_0 && aSdlKey <= SDLK_9)) {
        return static_cast<KeyCode>(aSdlKey);
    }
    // F1 to F12 are consecutive in SDL and must be in KeyCode too: SDLK_F5 is 4 past SDLK_F1 and
    // lands 4 past KeyCode::F1.
    if (aSdlKey >= SDLK_F1 && aSdlKey <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (aSdlKey - SDLK_F1));
    }
    switch (aSdlKey) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RGUI:
        return KeyCode::RightCommand;
    case SDLK_LGUI:
        return KeyCode::LeftCommand;
    default:
        return KeyCode::None;
    }
}

void SdlInputSource::Poll(std::vector<InputEvent>& aEvents)
{
    // Without the event subsystem there is no queue to read, so the list is left as it came.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            Engine::Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            // The size is updated at once, so later positions in the same poll are flipped with
            // the new height.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                    int width = 0, height = 0;
                    SDL_GL_GetDrawableSize(window, &width, &height);
                    Engine::Screen::SetSize(width, height);
                }
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // A minimised window is the desktop's pause, as a phone's background.
                Engine::Player::SetPaused(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                Engine::Player::SetPaused(false);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send repeated key-downs; only real changes pass.
            if (event.key.repeat) {
                break;
            }
            const KeyCode key = TranslateKey(event.key.keysym.sym);
            if (key != KeyCode::None) {
                aEvents.emplace_back(KeyEvent{key, event.type == SDL_KEYDOWN});
            }
            break;
        }
        // Typed characters arrive separately from key events, with layout and modifiers already
        // applied.
        case SDL_TEXTINPUT:
            aEvents.emplace_back(TextEvent{event.text.text});
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. Letting them through would report a
            // finger twice, as the finger cases below add it too.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                aEvents.emplace_back(MouseMoveEvent{ToScreen(event.motion.windowID, event.motion.x, event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            // Other buttons, such as side buttons, become -1 and are dropped.
            const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                               : event.button.button == SDL_BUTTON_RIGHT  ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            if (button >= 0) {
                aEvents.emplace_back(MouseButtonEvent{button, event.type == SDL_MOUSEBUTTONDOWN,
                                                      ToScreen(event.button.windowID, event.button.x, event.button.y)});
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            // preciseY keeps the fractions of a step that smooth wheels and touchpads send.
            aEvents.emplace_back(MouseWheelEvent{event.wheel.preciseY});
            break;
        // The y axis is flipped here as well: a y of 0.25 on a screen 1000 high becomes 750.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Real touch screens: normalised coordinates, origin top-left.
            const glm::vec2 position(event.tfinger.x * static_cast<float>(Engine::Screen::GetWidth()),
                                     (1.0f - event.tfinger.y) * static_cast<float>(Engine::Screen::GetHeight()));
            const auto kind = event.type == SDL_FINGERDOWN ? TouchEvent::Kind::Press
                              : event.type == SDL_FINGERUP ? TouchEvent::Kind::Release
                                                           : TouchEvent::Kind::Move;
            // Finger ids are offset so they never meet the emulated ones.
            aEvents.emplace_back(TouchEvent{kind, 16 + static_cast<int>(event.tfinger.fingerId % 1024), position});
            break;
        }
        default:
            break;
        }
    }
}

} // namespace Input
