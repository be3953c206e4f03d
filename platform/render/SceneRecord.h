#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <bit>
#include <cstdint>
#include <vector>

namespace Render {

// Everything a frame's 3D picture was drawn from, as plain numbers: the
// cameras, the renderers with their meshes, materials and textures (by
// their change stamps), the lights and the render settings. Two equal
// records mean the scene would be drawn the same (Renderer keeps the
// picture then). Numbers are compared by their bits, so a NaN matches itself.
class SceneRecord {
public:
    void Clear() { _values.clear(); }
    void Add(std::uint64_t aValue) { _values.push_back(aValue); }
    void Add(const void* aPointer) { _values.push_back(reinterpret_cast<std::uintptr_t>(aPointer)); }
    void Add(bool aValue) { _values.push_back(aValue ? 1u : 0u); }
    void Add(int aValue) { _values.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(aValue))); }
    void Add(float aValue) { _values.push_back(std::bit_cast<std::uint32_t>(aValue)); }
    void Add(const glm::vec4& aValue)
    {
        for (int i = 0; i < 4; ++i)
            Add(aValue[i]);
    }
    void Add(const glm::mat4& aValue)
    {
        for (int i = 0; i < 4; ++i)
            Add(aValue[i]);
    }

    bool operator==(const SceneRecord& aOther) const { return _values == aOther._values; }
    bool IsEmpty() const { return _values.empty(); }
    void Swap(SceneRecord& aOther) { _values.swap(aOther._values); }

private:
    std::vector<std::uint64_t> _values;
};

} // namespace Render
