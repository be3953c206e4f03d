#pragma once

#include "src/catalogue/AssetPartVO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The bike mapping of one model code for some model years: the bundles that
// hold its templates (searched in this order), its default colour and its
// configurable parts in feed order.
struct AssetMapVO {
    std::optional<std::string> Model;
    // The model code when the feed leaves it blank; used by no rule.
    std::string ModelReference;
    std::vector<int> ModelYears;
    std::vector<std::string> AssetBundles;
    // A template for the model as a whole; used by no rule.
    std::optional<std::string> Prefab;
    std::optional<std::string> DefaultColor;
    std::vector<std::shared_ptr<AssetPartVO>> ConfigParts;

    std::string ToString() const { return Model.value_or(""); }
};
