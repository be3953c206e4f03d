#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <string>

// Receives the result of a native social sign-in on the object "Google" and
// drives the loading indicator until the registration request answers. No
// native social sign-in exists on the desktop; the entry points are there
// for the layer that will call them.
class GoogleAuthComponent : public Engine::ComponentT<GoogleAuthComponent> {
public:
    enum class AuthResponse : std::int32_t { NONE = 0, GOOD = 1, ERROR_400 = 2 };

    static constexpr const char* OBJECT_NAME = "Google";
    static constexpr const char* PROVIDER = "Google";
    // The poll gives up when no answer came: the indicator never stays open for good.
    static constexpr float MAX_WAIT_SECONDS = 30.0f;

    GoogleAuthComponent() = default;
    GoogleAuthComponent(const GoogleAuthComponent&) = default;

    void Start() override;

    void GoogleAuthSuccess(const std::string& aMessage);
    void GoogleAuthFail(const std::string& aMessage);
    void HandleonDownloadComplete(const std::string& aData);
    void HandleonDownloadError(const std::string& aErrorMessage);

    AuthResponse GetResponse() const { return response; }

private:
    Engine::Routine WaitForResponse();

    AuthResponse response = AuthResponse::NONE;
};
