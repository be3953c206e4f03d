#pragma once

#include <string>

// Body of a sound request. A channelLevel of -1 keeps the channel's stored level.
class SoundPlayParams {
public:
    SoundPlayParams(std::string aSndName, bool aRandom, std::string aChannel, std::string aGroup, float aChannelLevel)
        : sndName(std::move(aSndName)), random(aRandom), channel(std::move(aChannel)), group(std::move(aGroup)),
          channelLevel(aChannelLevel)
    {}

    std::string sndName;
    bool random;
    std::string channel;
    std::string group;
    float channelLevel;

    std::string ToString() const { return sndName; }
};
