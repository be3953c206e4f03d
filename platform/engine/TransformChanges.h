#pragma once

#include <cstdint>

namespace Engine {

// A count of changes to any transform of the process: local position,
// rotation or scale, parent, sibling order, a copied state. It only grows, so
// a reader that keeps the value it last saw knows whether something moved
// since (the renderer redraws a kept picture only then). Reading a transform
// never changes it; setting a value equal to the old one still counts (a
// spurious change costs a redraw, a missed one a stale picture).
std::uint64_t GetTransformChangeCount();

} // namespace Engine
