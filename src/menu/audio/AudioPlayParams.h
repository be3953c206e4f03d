#pragma once

#include "src/core/notes/AudioFileParams.h"

#include "platform/engine/Ref.h"

#include <string>

namespace Audio {
class AudioSource;
}

// The playback record of a sound file the audio system reports on.
class AudioPlayParams {
public:
    AudioPlayParams(std::string aSound, std::string aFile, Engine::Ref<Audio::AudioSource> aSource,
                    AudioFileState aState)
        : Sound(std::move(aSound)), File(std::move(aFile)), Source(aSource), State(aState)
    {}

    std::string Sound;
    std::string File;
    Engine::Ref<Audio::AudioSource> Source;
    AudioFileState State;
};
