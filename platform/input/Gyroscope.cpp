/*
 * Serves gyroscope readings from one replaceable provider held in shared static state. Read
 * reaches the provider only while the switch is on and the provider reports support; Advance is
 * passed on regardless of the switch.
 */
#include "platform/input/Gyroscope.h"

namespace Input {

namespace {

struct GyroState {
    std::unique_ptr<GyroscopeProvider> provider = std::make_unique<NoGyroscope>();
    bool enabled = false;
};

GyroState& G()
{
    static GyroState state;
    return state;
}

} // namespace

void ScriptedGyroscope::Advance()
{
    // With A and B queued, three calls make A, B and B current.
    if (!_queue.empty()) {
        _current = _queue.front();
        _queue.pop_front();
    }
}

void Gyroscope::SetProvider(std::unique_ptr<GyroscopeProvider> aProvider)
{
    // Null becomes NoGyroscope, so the other methods can dereference the provider unchecked.
    G().provider = aProvider ? std::move(aProvider) : std::make_unique<NoGyroscope>();
}

GyroscopeProvider& Gyroscope::GetProvider()
{
    return *G().provider;
}

bool Gyroscope::IsSupported()
{
    return G().provider->IsSupported();
}

bool Gyroscope::IsEnabled()
{
    return G().enabled && IsSupported();
}

void Gyroscope::SetEnabled(bool aEnabled)
{
    G().enabled = aEnabled;
}

GyroscopeReading Gyroscope::Read()
{
    if (!IsEnabled()) {
        GyroscopeReading idle;
        // A default reading has gravity (0, -1, 0), so it must be zeroed here.
        idle.gravity = glm::vec3(0.0f);
        return idle;
    }
    return G().provider->Read();
}

void Gyroscope::Advance()
{
    G().provider->Advance();
}

void Gyroscope::Reset()
{
    G().provider = std::make_unique<NoGyroscope>();
    G().enabled = false;
}

} // namespace Input
