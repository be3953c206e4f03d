#include "platform/engine/JsonLimits.h"

#include <array>
#include <mutex>

namespace Engine {

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;
constexpr std::size_t kKindCount = std::size_t(JsonKind::Request) + 1;

// Templates and scenes spend two levels per object ("children" list and the
// child), so they get room for about a hundred object levels.
constexpr std::array<JsonLimits, kKindCount> kDefaults{{
    {32 * kMiB, 64},  // Feed
    {32 * kMiB, 16},  // Manifest
    {16 * kMiB, 256}, // Template
    {64 * kMiB, 256}, // Scene
    {16 * kMiB, 64},  // Asset
    {4 * kMiB, 32},   // Document
    {1 * kMiB, 32},   // Request
}};

std::mutex gMutex;
std::array<JsonLimits, kKindCount> gLimits = kDefaults;

std::size_t Index(JsonKind aKind)
{
    const auto index = std::size_t(aKind);
    return index < kKindCount ? index : 0;
}

} // namespace

JsonLimits ReaderLimits::Get(JsonKind aKind)
{
    std::lock_guard lock(gMutex);
    return gLimits[Index(aKind)];
}

void ReaderLimits::Set(JsonKind aKind, JsonLimits aLimits)
{
    const JsonLimits fallback = kDefaults[Index(aKind)];
    if (aLimits.MaxBytes == 0)
        aLimits.MaxBytes = fallback.MaxBytes;
    if (aLimits.MaxDepth <= 0)
        aLimits.MaxDepth = fallback.MaxDepth;
    std::lock_guard lock(gMutex);
    gLimits[Index(aKind)] = aLimits;
}

JsonLimits ReaderLimits::GetDefault(JsonKind aKind)
{
    return kDefaults[Index(aKind)];
}

void ReaderLimits::ResetDefaults()
{
    std::lock_guard lock(gMutex);
    gLimits = kDefaults;
}

} // namespace Engine
