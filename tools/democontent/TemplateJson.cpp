#include "tools/democontent/TemplateJson.h"

#include "platform/os/Files.h"

namespace DemoContent::TemplateJson {

json Rect(Vec2 aMin, Vec2 aMax, Vec2 aPosition, Vec2 aSize, Vec2 aPivot)
{
    return {{"anchorMin", aMin},
            {"anchorMax", aMax},
            {"anchoredPosition", aPosition},
            {"sizeDelta", aSize},
            {"pivot", aPivot}};
}

json Stretch()
{
    return Rect({0, 0}, {1, 1}, {0, 0}, {0, 0});
}

json Node(const std::string& aName, json aRect, json aComponents, json aChildren, bool aActive)
{
    json node = {{"name", aName}, {"rectTransform", std::move(aRect)}};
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

json Component(const std::string& aType, json aProperties)
{
    json component = {{"type", aType}};
    if (!aProperties.empty()) {
        component["properties"] = std::move(aProperties);
    }
    return component;
}

json Image(const Rgba& aColor, bool aRaycast, bool aPreserveAspect)
{
    json properties = {{"color", aColor}, {"raycastTarget", aRaycast}};
    if (aPreserveAspect) {
        properties["preserveAspect"] = true;
    }
    return Component("Image", std::move(properties));
}

bool Write(const std::filesystem::path& aResources, const std::string& aPath, const json& aRoot, std::string& aError)
{
    const std::filesystem::path file = aResources / (aPath + ".prefab");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const json document = {{"format", "bikeloft-template"}, {"version", 1}, {"root", aRoot}};
    if (!Os::WriteFileAtomic(file, document.dump(1))) {
        aError = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace DemoContent::TemplateJson
