#pragma once

#include <optional>
#include <string>
#include <vector>

// One colour entry of a configurable part: the materials (by renderer slot)
// that a colour key puts on the part or on one of its children, and an
// optional colour-specific template. An empty material name keeps the slot.
struct AssetMaterialVO {
    std::optional<std::string> ColorKey;
    // Name or transform path of the child to colour; unset: the template itself.
    std::optional<std::string> Child;
    std::optional<std::string> Prefab;
    std::vector<std::string> Materials;
};
