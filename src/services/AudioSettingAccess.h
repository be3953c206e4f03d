#pragma once

// The stored audio setting as the audio mediator reads it from the proxy
// registered as "UserProfileProxy" (the settings store implements it).
class AudioSettingAccess {
public:
    static constexpr const char* PROXY_NAME = "UserProfileProxy";

    virtual ~AudioSettingAccess() = default;
    virtual bool GetAudioOn() const = 0;
};
