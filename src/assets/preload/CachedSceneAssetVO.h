#pragma once

#include "platform/content/AssetBundle.h"
#include "platform/engine/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Render {
class Material;
class Texture2D;
} // namespace Render

// One segment's images: its loaded images bundle, own copies of its
// textures by file name (lower case, no folder, no extension) and, once
// captured, the scene materials that show model-specific pictures.
class CachedSceneAssetVO {
public:
    Engine::Ref<Engine::AssetBundle> SceneAssets;
    // Null until the scene's materials have been captured.
    std::optional<std::vector<std::shared_ptr<Render::Material>>> SceneMaterials;
    std::map<std::string, std::shared_ptr<Render::Texture2D>> CachedTextures;
    // Images of the bundle not decoded yet, by the same key -> asset name; a
    // picture is decoded the first time a switch shows it.
    std::map<std::string, std::string> PendingImages;
};
