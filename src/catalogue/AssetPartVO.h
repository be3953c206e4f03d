#pragma once

#include "src/catalogue/AssetMaterialVO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One configurable part of a bike mapping: which template shows which
// catalogue part, what it hides, where it hangs and when it shows. Unset and
// empty texts differ for the assembly rules, hence the optionals.
struct AssetPartVO {
    std::optional<std::string> ID;
    std::optional<std::string> Prefab;
    // Read but used by no rule.
    int BundleIndex = 0;
    std::vector<std::string> Replaces;
    std::optional<std::string> Parent;
    std::optional<std::string> ModelColor;
    std::optional<std::string> ShowIf;
    std::optional<std::string> HideIf;
    bool IsDefault = false;
    // Unset when the feed gives no colour list; an empty list is a list.
    std::optional<std::vector<std::shared_ptr<AssetMaterialVO>>> Colors;
};
