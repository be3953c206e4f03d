#pragma once

#include <memory>

class LightingSettings;

// Authoring data: which lighting settings a bundle's materials were lit with.
class ApplyLighting {
public:
    std::shared_ptr<::LightingSettings> LightingSettings;
};
