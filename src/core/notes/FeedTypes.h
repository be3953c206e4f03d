#pragma once

#include <cstdint>

// Kinds of content feed; the kind decides a feed's path (CachingLoaderProxy).
enum class FeedTypes : std::int32_t {
    SETTINGS = 0,
    SEGMENT = 1,
    CONFIG = 2,
    PRODUCT = 3,
    SPECIFICATIONS = 4,
    KEY_FEATURES = 5,
    ASSETS = 6,
    LOCALE = 7,
    SHOPCRAFTS = 8,
    FILTERS = 9,
    CAMERADATA = 10,
    BIKEMAPPING = 11,
    AUDIOMAPPING = 12,
    SUPERSEDED = 13,
    CATEGORIES = 14,
    ASSETFILEMANIFEST = 15,
};
