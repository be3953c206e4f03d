#pragma once

#include "platform/engine/ComponentT.h"
#include "src/utilities/formatting/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>

// Receives the sign-in reply that the native layer hands back when the
// external browser returns to the app, and cancels the sign-in when the app
// comes back to the foreground without a reply. Lives on the scene object
// "EngineMessageReceiver".
class EngineMessageReceiver : public Engine::ComponentT<EngineMessageReceiver> {
public:
    static constexpr const char* OBJECT_NAME = "EngineMessageReceiver";
    static constexpr const char* EXIT_REPLY = "exit";

    using Clock = std::function<DateTime()>;

    EngineMessageReceiver() = default;
    EngineMessageReceiver(const EngineMessageReceiver&) = default;

    // The engine message of the native layer.
    void OnAuthReply(const std::string& aReply);
    // Called just before the sign-in page opens.
    void StartWatchForReply();

    bool IsWatchingForReply() const { return _watchForReply; }

    // The wall clock the wait is measured with (tests give their own).
    void SetClock(Clock aClock) { _clock = std::move(aClock); }

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool aPaused) override;

private:
    DateTime Now() const { return _clock ? _clock() : DateTime::Now(); }

    bool _watchForReply = false;
    bool _appResumed = false;
    DateTime _watchForReplyStartTime;
    std::int32_t _maxSecondsToWaitForAuthReply = 3;
    Clock _clock;
};
