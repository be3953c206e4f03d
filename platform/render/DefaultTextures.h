#pragma once

#include <memory>
#include <string>

namespace Render {

class Texture;
class Texture2D;
class Cubemap;

// The 1×1 textures that stand in for textures nobody set.
class DefaultTextures {
public:
    static const std::shared_ptr<Texture2D>& White();
    static const std::shared_ptr<Texture2D>& Black();
    static const std::shared_ptr<Texture2D>& Grey();
    // A flat tangent-space normal map.
    static const std::shared_ptr<Texture2D>& Bump();
    static const std::shared_ptr<Cubemap>& BlackCube();
    // By a shader property's default name ("white", "black", "grey").
    static std::shared_ptr<Texture> ByName(const std::string& aName, bool aCube);
};

} // namespace Render
