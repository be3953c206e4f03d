#pragma once

#include "platform/render/GltfModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Render {

// Reads glTF 2.0, binary (.glb) or JSON (.gltf). From memory only data inside
// the file (or data URIs) is used; from a file, outside buffers and images
// are read only from the file's own folder. glTF's right-handed space is
// turned into the engine's left-handed one by mirroring X, and texture
// coordinates are flipped to the bottom-up row order of textures.
// A mesh that cannot be read is left out with a warning, unless it is
// aRequiredMesh (-1: none): then the whole load fails.
class GltfLoader {
public:
    // Null (logged) when the data is not a readable glTF.
    static std::shared_ptr<GltfModel> LoadFromMemory(const std::vector<std::uint8_t>& aBytes,
                                                     const std::string& aName = "glb", int aRequiredMesh = -1);
    static std::shared_ptr<GltfModel> LoadFromFile(const std::string& aPath, int aRequiredMesh = -1);
    // The first mesh of a file, for assets that hold one mesh.
    static std::shared_ptr<Mesh> LoadMesh(const std::string& aPath);

private:
    static std::shared_ptr<GltfModel> Load(const std::vector<std::uint8_t>& aBytes, const std::string& aName,
                                           const std::string& aFolder, int aRequiredMesh);
};

} // namespace Render
