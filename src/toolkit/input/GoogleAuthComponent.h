#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

// Receives the result of a native social sign-in on the object "Google" and
// keeps the loading indicator open until the registration request answers.
// No native social sign-in exists on the desktop; the entry points are there
// for the layer that will call them. What a result means to the app (the
// stored record, the menu state) is the consumer shell's: it installs the
// hooks.
class GoogleAuthComponent : public Engine::ComponentT<GoogleAuthComponent> {
public:
    enum class AuthResponse : std::int32_t { NONE = 0, GOOD = 1, ERROR_400 = 2 };

    struct Hooks {
        // Keeps the sign-in's message; false when there is nowhere to keep it (nothing further happens).
        std::function<bool(const std::string& aMessage)> OnSuccess;
        // The registration request's answer (GOOD or ERROR_400).
        std::function<void(AuthResponse aResponse)> OnResponse;
    };

    static constexpr const char* OBJECT_NAME = "Google";
    // The poll gives up when no answer came: the indicator never stays open for good.
    static constexpr float MAX_WAIT_SECONDS = 30.0f;

    GoogleAuthComponent() = default;
    GoogleAuthComponent(const GoogleAuthComponent&) = default;

    static void DescribeProperties(Engine::PropertyTable<GoogleAuthComponent> aTable);
    static void SetHooks(Hooks aHooks);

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
