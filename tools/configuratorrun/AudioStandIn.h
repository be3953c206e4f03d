#pragma once

#include "platform/mvc/Mediator.h"
#include "src/core/notes/AudioFileParams.h"

#include <memory>
#include <string>

// In place of the audio component's mediator, under its name: plays nothing,
// logs each request and answers it as a sound of three seconds would (PLAY
// reports PLAYING with its progress each frame, then ENDED; PAUSE PAUSED,
// UNPAUSE PLAYING again, STOP STOPPED). Muted, every request is answered
// MUTED, as the real one answers while the audio setting is off.
class AudioStandIn : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "AudioMediator";
    static constexpr float LENGTH = 3.0f;

    explicit AudioStandIn(bool aMuted);

    // Once a frame: the progress of the sound that plays.
    void Tick(float aDeltaTime);
    AudioFileState GetState() const { return _state; }
    float GetProgress() const { return _progress; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void HandleRequest(const std::shared_ptr<AudioFileParams>& aParams);
    void Report(AudioFileState aState);

    bool _muted;
    std::string _name;
    AudioFileState _state = AudioFileState::NONE;
    float _progress = 0.0f;
};
