#pragma once

// The configurator's view components by their template names; its runtime
// layer (ConfiguratorRuntime) calls it.
class ConfiguratorComponentTypes {
public:
    static void Register();
};
