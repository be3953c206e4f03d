/*
 * Holds one input source and one player hook in function-local state shared by the static methods,
 * and runs the input phase. RunFrame polls the source, if one is set, and hands the events to
 * InputState. Sensors advance next, and gestures come last because they read the touches
 * InputState has just built.
 */
#include "platform/input/InputSystem.h"

#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/Gyroscope.h"
#include "platform/input/InputState.h"
#include "platform/input/LocationService.h"

namespace Input {

namespace {

struct SystemState {
    std::unique_ptr<InputSource> source;
    int hook = -1;
};

SystemState& Sys()
{
    static SystemState state;
    return state;
}

} // namespace

void InputSystem::Install(std::unique_ptr<InputSource> aSource)
{
    SystemState& s = Sys();
    s.source = std::move(aSource);
    // Dropping the old hook first keeps a second Install from running the phase twice per frame.
    if (s.hook >= 0) {
        Engine::Player::RemoveHook(s.hook);
    }
    s.hook = Engine::Player::AddHook(Engine::Player::Phase::Input, [] { RunFrame(); });
}

void InputSystem::Uninstall()
{
    SystemState& s = Sys();
    if (s.hook >= 0) {
        Engine::Player::RemoveHook(s.hook);
        s.hook = -1;
    }
    s.source.reset();
    InputState::Reset();
}

InputSource* InputSystem::GetSource()
{
    return Sys().source.get();
}

void InputSystem::RunFrame()
{
    std::vector<InputEvent> events;
    if (Sys().source) {
        Sys().source->Poll(events);
    }
    InputState::BeginFrame(events);
    Gyroscope::Advance();
    LocationService::Advance();
    GestureSystem::Instance().Process(InputState::GetTouches(), Engine::Time::GetUnscaledTime());
}

} // namespace Input
