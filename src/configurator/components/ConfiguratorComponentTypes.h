#pragma once

// The configurator's view components by their template names;
// ComponentTypes::RegisterAll calls it.
class ConfiguratorComponentTypes {
public:
    static void Register();
};
