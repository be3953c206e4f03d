#pragma once

#include <string>

// States of a part's sound file. PLAY, UNPAUSE, PAUSE and STOP are requests;
// PLAYING, PAUSED, STOPPED, ENDED and MUTED are reports.
enum class AudioFileState : int {
    NONE = 0,
    READY = 1,
    PLAY = 2,
    PLAYING = 3,
    UNPAUSE = 4,
    PAUSE = 5,
    PAUSED = 6,
    STOP = 7,
    STOPPED = 8,
    ENDED = 9,
    MUTED = 10,
};

// The state's enumeration name, "PLAY" … "MUTED" (analytics and logs).
inline const char* AudioFileStateName(AudioFileState aState)
{
    static const char* const names[] = {"NONE",   "READY", "PLAY",    "PLAYING", "UNPAUSE", "PAUSE",
                                        "PAUSED", "STOP",  "STOPPED", "ENDED",   "MUTED"};
    const int index = static_cast<int>(aState);
    return index >= 0 && index <= static_cast<int>(AudioFileState::MUTED) ? names[index] : "NONE";
}

// A request for a part's sound file and the report of its playback.
class AudioFileParams {
public:
    AudioFileParams(std::string aName, AudioFileState aState, float aProgress)
        : Name(std::move(aName)), State(aState), Progress(aProgress)
    {}

    // The sound's asset name in the segment bundle.
    std::string Name;
    AudioFileState State;
    // 0 to 1.
    float Progress;

    std::string ToString() const { return Name + " " + std::to_string(static_cast<int>(State)); }
};
