#pragma once

#include "platform/mvc/Command.h"

#include <optional>
#include <string>

// Tests the stored login (states checkLogin and logout), or stores an access
// token handed in as the body.
class CheckLoginStatus : public Mvc::Command<std::optional<std::string>> {
public:
    static constexpr const char* SETTINGS_FILE = "settings.json";

protected:
    void Execute(const std::optional<std::string>& aToken) override;

private:
    void ValidateAccessToken();
    void SaveAccessToken(const std::string& aToken);
};
