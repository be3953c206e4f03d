#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>
#include <utility>

namespace DemoContent {

// The pieces the generated view templates are written with: rect transforms,
// object nodes and components in the template format (docs/content.md).
namespace TemplateJson {

using json = nlohmann::json;
using Vec2 = std::array<float, 2>;
using Rgba = std::array<float, 4>;

// The views' palette.
inline constexpr Rgba WHITE{1, 1, 1, 1};
inline constexpr Rgba CLEAR{1, 1, 1, 0};
inline constexpr Rgba ACCENT{0.12f, 0.39f, 0.78f, 1};
// The accent for marks and small text on PANEL, readable at over 3:1.
inline constexpr Rgba ACCENT_ON_PANEL{0.35f, 0.6f, 1, 1};
inline constexpr Rgba PANEL{0.1f, 0.1f, 0.12f, 0.92f};
inline constexpr Rgba GREY{0.7f, 0.7f, 0.72f, 1};

// The pieces in either JSON flavour: Json is nlohmann::json (keys sorted, as
// the view templates below are written) or nlohmann::ordered_json (keys in
// the order they are set, for templates whose order is kept).
template <class Json>
struct Pieces {
    static Json Rect(Vec2 aMin, Vec2 aMax, Vec2 aPosition, Vec2 aSize, Vec2 aPivot)
    {
        return {{"anchorMin", aMin},
                {"anchorMax", aMax},
                {"anchoredPosition", aPosition},
                {"sizeDelta", aSize},
                {"pivot", aPivot}};
    }

    static Json Node(const std::string& aName, Json aRect, Json aComponents, Json aChildren, bool aActive)
    {
        Json node = {{"name", aName}, {"rectTransform", std::move(aRect)}};
        if (!aActive) {
            node["active"] = false;
        }
        if (!aComponents.empty()) {
            node["components"] = std::move(aComponents);
        }
        if (!aChildren.empty()) {
            node["children"] = std::move(aChildren);
        }
        return node;
    }

    static Json Component(const std::string& aType, Json aProperties)
    {
        Json component = {{"type", aType}};
        if (!aProperties.empty()) {
            component["properties"] = std::move(aProperties);
        }
        return component;
    }

    static Json Image(const Rgba& aColor, bool aRaycast, bool aPreserveAspect)
    {
        Json properties = {{"color", aColor}, {"raycastTarget", aRaycast}};
        if (aPreserveAspect) {
            properties["preserveAspect"] = true;
        }
        return Component("Image", std::move(properties));
    }
};

json Rect(Vec2 aMin, Vec2 aMax, Vec2 aPosition, Vec2 aSize, Vec2 aPivot = {0.5f, 0.5f});
// Filling its parent.
json Stretch();
// aActive false writes the node inactive; empty lists are left out.
json Node(const std::string& aName, json aRect, json aComponents = json::array(), json aChildren = json::array(),
          bool aActive = true);
json Component(const std::string& aType, json aProperties = json::object());
// aPreserveAspect keeps the sprite's shape inside the rectangle.
json Image(const Rgba& aColor, bool aRaycast = false, bool aPreserveAspect = false);
// <aResources>/<aPath>.prefab, the template document around aRoot.
bool Write(const std::filesystem::path& aResources, const std::string& aPath, const json& aRoot, std::string& aError);

} // namespace TemplateJson

} // namespace DemoContent
