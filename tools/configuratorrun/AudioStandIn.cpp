/*
 * Answers audio requests with state notifications instead of sound. A request changes the state
 * through HandleRequest, Tick moves the progress of a playing sound on, and both go through
 * Report, which keeps the state and sends it; without calls to Tick a sound never ends.
 */
#include "tools/configuratorrun/AudioStandIn.h"

#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>

AudioStandIn::AudioStandIn(bool aMuted) : Mvc::Mediator(NAME), _muted(aMuted)
{}

void AudioStandIn::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(CoreNotes::REQUEST_AUDIO_FILE_STATE, &AudioStandIn::HandleRequest);
}

void AudioStandIn::HandleRequest(const std::shared_ptr<AudioFileParams>& aParams)
{
    if (!aParams) {
        return;
    }
    AppLogger::Log(std::string("AudioMediator stand-in: ") + AudioFileStateName(aParams->State) + " \"" +
                   aParams->Name + "\", nothing is played" + (_muted ? " (muted)" : ""));
    if (_muted) {
        _name = aParams->Name;
        _state = AudioFileState::MUTED;
        _progress = 0.0f;
        Report(AudioFileState::MUTED);
        return;
    }
    switch (aParams->State) {
    case AudioFileState::PLAY:
        // Starts from the beginning whatever the state was, so a new sound replaces a playing one.
        _name = aParams->Name;
        _progress = 0.0f;
        Report(AudioFileState::PLAYING);
        break;
    case AudioFileState::UNPAUSE:
        // Only the sound that was paused goes on.
        if (_state == AudioFileState::PAUSED) {
            Report(AudioFileState::PLAYING);
        }
        break;
    case AudioFileState::PAUSE:
        if (_state == AudioFileState::PLAYING) {
            Report(AudioFileState::PAUSED);
        }
        break;
    case AudioFileState::STOP:
        // The part configurator stops with an empty name: whatever plays.
        if (_state == AudioFileState::PLAYING || _state == AudioFileState::PAUSED) {
            _progress = 0.0f;
            Report(AudioFileState::STOPPED);
        }
        break;
    default:
        break;
    }
}

void AudioStandIn::Tick(float aDeltaTime)
{
    if (_state != AudioFileState::PLAYING) {
        return;
    }
    // A frame of 0.3 s adds 0.1, a tenth of the three seconds; a negative frame time adds nothing.
    // Once ENDED is reported, the test above stops further reports.
    _progress = std::min(1.0f, _progress + std::max(0.0f, aDeltaTime) / LENGTH);
    Report(_progress >= 1.0f ? AudioFileState::ENDED : AudioFileState::PLAYING);
}

void AudioStandIn::Report(AudioFileState aState)
{
    // Set before sending, so that a request made in response meets the new state.
    _state = aState;
    SendNotification(CoreNotes::AUDIO_FILE_STATE_CHANGED, std::make_shared<AudioFileParams>(_name, aState, _progress));
}
