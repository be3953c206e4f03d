#pragma once

#include "platform/audio/AudioSource.h"

#include <string>
#include <vector>

// One effect sound of the world-map city: which scene object carries it and
// how it is heard.
class WorldMapSFXData {
public:
    WorldMapSFXData(std::string aComponentPath, std::vector<std::string> aAudioPath, float aMaxDistance,
                    Audio::AudioRolloffMode aMode, float aVolume, std::string aType)
        : ComponentPath(std::move(aComponentPath)), AudioPath(std::move(aAudioPath)), Type(std::move(aType)),
          MaxDistance(aMaxDistance), Volume(aVolume), Mode(aMode)
    {}

    std::string ComponentPath;
    std::vector<std::string> AudioPath;
    // "FadeTexture" or empty.
    std::string Type;
    float MinDistance = 1.0f;
    float MaxDistance = 50.0f;
    float Volume = 1.0f;
    Audio::AudioRolloffMode Mode = Audio::AudioRolloffMode::Linear;
};
