#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>

namespace DemoContent::ViewTemplateJson {

// The pieces of a generated view template (docs/formats/templates.md): rect
// transforms, object nodes and components, and the template file itself.
using Vec2 = std::array<float, 2>;
using Rgba = std::array<float, 4>;

// The views' shared colours.
inline constexpr Rgba WHITE{1, 1, 1, 1};
inline constexpr Rgba CLEAR{1, 1, 1, 0};
inline constexpr Rgba PANEL{0.1f, 0.1f, 0.12f, 0.92f};
inline constexpr Rgba GREY{0.7f, 0.7f, 0.72f, 1};

nlohmann::json Rect(Vec2 aMin, Vec2 aMax, Vec2 aPosition, Vec2 aSize, Vec2 aPivot = {0.5f, 0.5f});
// Over the whole parent.
nlohmann::json Stretch();
nlohmann::json Node(const std::string& aName, nlohmann::json aRect,
                    nlohmann::json aComponents = nlohmann::json::array(),
                    nlohmann::json aChildren = nlohmann::json::array(), bool aActive = true);
nlohmann::json Component(const std::string& aType, nlohmann::json aProperties = nlohmann::json::object());
// <aResources>/<aPath>.prefab, aPath as the views load it ("Prefabs/Views/SpecsView").
bool WriteTemplate(const std::filesystem::path& aResources, const std::string& aPath, const nlohmann::json& aRoot,
                   std::string& aError);

} // namespace DemoContent::ViewTemplateJson
