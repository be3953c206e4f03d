#pragma once

#include <string>

// The user settings the configurator's screens read and write, as they find
// them on the proxy registered as "UserProfileProxy" (the settings store of
// the services implements it).
class ConfiguratorSettingsAccess {
public:
    static constexpr const char* PROXY_NAME = "UserProfileProxy";

    virtual ~ConfiguratorSettingsAccess() = default;
    virtual bool WasTutorialShown(const std::string& aTutorialName) const = 0;
    // Marks without saving.
    virtual void SetTutorialShown(const std::string& aTutorialName, bool aShown) = 0;
    virtual bool SaveSettings(bool aForceSegmentChangeSave = false) = 0;
};
