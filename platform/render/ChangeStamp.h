#pragma once

#include <cstdint>

namespace Render {

// Process-wide increasing stamps for what the scene is drawn from: a mesh, a
// texture or a set of shader values takes a new stamp whenever it changes
// (and when it is made), so two equal stamps mean the same unchanged object.
// The renderer compares them to tell whether the 3D picture can be kept.
class ChangeStamp {
public:
    static std::uint64_t Next();
};

} // namespace Render
