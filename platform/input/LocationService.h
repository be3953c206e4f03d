#pragma once

#include <deque>
#include <memory>

namespace Input {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

struct LocationInfo {
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    float horizontalAccuracy = 0.0f;
    float verticalAccuracy = 0.0f;
    // Seconds since 1970.
    double timestamp = 0.0;
};

// Where positions come from.
class LocationProvider {
public:
    virtual ~LocationProvider() = default;
    virtual bool IsEnabledByUser() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationServiceStatus GetStatus() const = 0;
    virtual LocationInfo GetLastData() const = 0;
    // Once per frame, in the input phase.
    virtual void Advance() {}
};

// No location at all: starting fails.
class NoLocation : public LocationProvider {
public:
    bool IsEnabledByUser() const override { return false; }
    void Start() override { _status = LocationServiceStatus::Failed; }
    void Stop() override { _status = LocationServiceStatus::Stopped; }
    LocationServiceStatus GetStatus() const override { return _status; }
    LocationInfo GetLastData() const override { return {}; }

private:
    LocationServiceStatus _status = LocationServiceStatus::Stopped;
};

// One place from the settings; it runs one frame after starting.
class FixedLocation : public LocationProvider {
public:
    explicit FixedLocation(const LocationInfo& aInfo) : _info(aInfo) {}
    bool IsEnabledByUser() const override { return true; }
    void Start() override;
    void Stop() override { _status = LocationServiceStatus::Stopped; }
    LocationServiceStatus GetStatus() const override { return _status; }
    LocationInfo GetLastData() const override { return _info; }
    void Advance() override;

private:
    LocationInfo _info;
    LocationServiceStatus _status = LocationServiceStatus::Stopped;
};

// Positions for tests: while running, each frame takes the next queued one.
// FailNextStart makes the next start end in Failed.
class ScriptedLocation : public LocationProvider {
public:
    void Push(const LocationInfo& aInfo) { _queue.push_back(aInfo); }
    void SetEnabledByUser(bool aEnabled) { _enabled = aEnabled; }
    void FailNextStart() { _failNext = true; }
    bool IsEnabledByUser() const override { return _enabled; }
    void Start() override;
    void Stop() override { _status = LocationServiceStatus::Stopped; }
    LocationServiceStatus GetStatus() const override { return _status; }
    LocationInfo GetLastData() const override { return _current; }
    void Advance() override;

private:
    std::deque<LocationInfo> _queue;
    LocationInfo _current;
    LocationServiceStatus _status = LocationServiceStatus::Stopped;
    bool _enabled = true;
    bool _failNext = false;
};

// The device location as code reads it.
class LocationService {
public:
    static void SetProvider(std::unique_ptr<LocationProvider> aProvider);
    static LocationProvider& GetProvider();
    static bool IsEnabledByUser();
    static void Start();
    static void Stop();
    static LocationServiceStatus GetStatus();
    static LocationInfo GetLastData();
    static void Advance();
    // No location provider.
    static void Reset();
};

} // namespace Input
