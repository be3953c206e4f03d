#pragma once

#include "platform/render/GltfModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Render {

// Reads binary glTF (.glb). Only data inside the file (or data URIs) is used:
// external buffer and image files are refused. glTF's right-handed space is
// turned into the engine's left-handed one by mirroring X, and texture
// coordinates are flipped to the bottom-up row order of textures.
class GltfLoader {
public:
    // Null (logged) when the data is not a readable glTF.
    static std::shared_ptr<GltfModel> LoadFromMemory(const std::vector<std::uint8_t>& aBytes,
                                                     const std::string& aName = "glb");
    static std::shared_ptr<GltfModel> LoadFromFile(const std::string& aPath);
    // The first mesh of a file, for assets that hold one mesh.
    static std::shared_ptr<Mesh> LoadMesh(const std::string& aPath);
};

} // namespace Render
