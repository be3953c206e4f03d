#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>

namespace DemoContent {

// The pieces the generated view templates are written with: rect transforms,
// object nodes and components in the template format (docs/content.md).
namespace TemplateJson {

using json = nlohmann::json;
using Vec2 = std::array<float, 2>;
using Rgba = std::array<float, 4>;

json Rect(Vec2 aMin, Vec2 aMax, Vec2 aPosition, Vec2 aSize, Vec2 aPivot = {0.5f, 0.5f});
// Filling its parent.
json Stretch();
// aActive false writes the node inactive; empty lists are left out.
json Node(const std::string& aName, json aRect, json aComponents = json::array(), json aChildren = json::array(),
          bool aActive = true);
json Component(const std::string& aType, json aProperties = json::object());
json Image(const Rgba& aColor, bool aRaycast = false);
// <aResources>/<aPath>.prefab, the template document around aRoot.
bool Write(const std::filesystem::path& aResources, const std::string& aPath, const json& aRoot, std::string& aError);

} // namespace TemplateJson

} // namespace DemoContent
