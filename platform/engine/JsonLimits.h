#pragma once

#include <cstddef>

namespace Engine {

// How much of an outside JSON document a reader accepts: its length in bytes
// and how deeply its lists and objects may nest.
struct JsonLimits {
    std::size_t MaxBytes = 0;
    int MaxDepth = 0;
};

// The kinds of outside JSON the system reads; each has its own limits.
enum class JsonKind {
    Feed,     // content feeds (catalogue, locale, mappings, camera presets, asset file manifest)
    Manifest, // bundle dependency manifests and bundle asset tables
    Template, // templates (prefabs)
    Scene,    // scenes
    Asset,    // other JSON assets of bundles and built-in resources (materials, settings)
    Document, // configuration documents
    Request,  // render requests
};

// The limits per kind: settings with defaults well above anything our own
// content holds. An application may change them at start-up; readers look
// them up on every read.
class ReaderLimits {
public:
    static JsonLimits Get(JsonKind aKind);
    // A zero field keeps that field's default.
    static void Set(JsonKind aKind, JsonLimits aLimits);
    static JsonLimits GetDefault(JsonKind aKind);
    static void ResetDefaults();
};

} // namespace Engine
