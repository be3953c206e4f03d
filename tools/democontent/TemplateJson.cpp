/*
 * Builds view templates as JSON and saves them as prefab files; the builders forward to Pieces
 * with the key-sorting JSON type, and Write wraps a finished root node in the document header.
 */
#include "tools/democontent/TemplateJson.h"

#include "platform/os/Files.h"

namespace DemoContent::TemplateJson {

json Rect(Vec2 aMin, Vec2 aMax, Vec2 aPosition, Vec2 aSize, Vec2 aPivot)
{
    return Pieces<json>::Rect(aMin, aMax, aPosition, aSize, aPivot);
}

json Stretch()
{
    // The anchors sit at the parent's opposite corners, with no offset and no added size.
    return Rect({0, 0}, {1, 1}, {0, 0}, {0, 0});
}

json Node(const std::string& aName, json aRect, json aComponents, json aChildren, bool aActive)
{
    return Pieces<json>::Node(aName, std::move(aRect), std::move(aComponents), std::move(aChildren), aActive);
}

json Component(const std::string& aType, json aProperties)
{
    return Pieces<json>::Component(aType, std::move(aProperties));
}

json Image(const Rgba& aColor, bool aRaycast, bool aPreserveAspect)
{
    return Pieces<json>::Image(aColor, aRaycast, aPreserveAspect);
}

bool Write(const std::filesystem::path& aResources, const std::string& aPath, const json& aRoot, std::string& aError)
{
    // The extension is appended as text, so a dot in the name survives: "a.b" becomes
    // "a.b.prefab". Slashes in aPath become folders.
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
