#pragma once

#include <nlohmann/json.hpp>

namespace Mvc {
class Facade;
}

// Range browsing's part of the consumer app's dumps, for each of its screens
// that exists: the range overview's cards in display order (code, place,
// alpha, info button) with the licence and engine choices; the key features'
// mode, rows and selection; the specifications' title and chapters (open,
// top edge on the screen); the compare bike picker's request and items
// (entry, place, picture, lock, name); the comparison's two sides (texts,
// bars, picture), its accessory rows and specification rows.
class BrowsingReport {
public:
    static nlohmann::json Describe(const Mvc::Facade& aFacade);
};
