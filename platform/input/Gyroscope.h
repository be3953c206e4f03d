#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <deque>
#include <memory>

namespace Input {

struct GyroscopeReading {
    glm::quat attitude{1.0f, 0.0f, 0.0f, 0.0f};
    // Radians per second.
    glm::vec3 rotationRate{0.0f};
    glm::vec3 gravity{0.0f, -1.0f, 0.0f};
    glm::vec3 userAcceleration{0.0f};
};

// Where gyroscope readings come from.
class GyroscopeProvider {
public:
    virtual ~GyroscopeProvider() = default;
    virtual bool IsSupported() const = 0;
    virtual GyroscopeReading Read() const = 0;
    // Once per frame, in the input phase.
    virtual void Advance() {}
};

// A machine without a gyroscope.
class NoGyroscope : public GyroscopeProvider {
public:
    bool IsSupported() const override { return false; }
    GyroscopeReading Read() const override { return {}; }
};

// Always the same reading (from the settings).
class FixedGyroscope : public GyroscopeProvider {
public:
    explicit FixedGyroscope(const GyroscopeReading& aReading) : _reading(aReading) {}
    bool IsSupported() const override { return true; }
    GyroscopeReading Read() const override { return _reading; }

private:
    GyroscopeReading _reading;
};

// Readings for tests: each frame takes the next queued one and keeps the
// last when the queue runs dry.
class ScriptedGyroscope : public GyroscopeProvider {
public:
    void Push(const GyroscopeReading& aReading) { _queue.push_back(aReading); }
    bool IsSupported() const override { return true; }
    GyroscopeReading Read() const override { return _current; }
    void Advance() override;

private:
    std::deque<GyroscopeReading> _queue;
    GyroscopeReading _current;
};

// The device gyroscope as code reads it. It reports only while enabled.
class Gyroscope {
public:
    static void SetProvider(std::unique_ptr<GyroscopeProvider> aProvider);
    static GyroscopeProvider& GetProvider();
    static bool IsSupported();
    static bool IsEnabled();
    static void SetEnabled(bool aEnabled);
    // The identity and zero vectors while disabled or unsupported.
    static GyroscopeReading Read();
    static void Advance();
    // No gyroscope, disabled.
    static void Reset();
};

} // namespace Input
