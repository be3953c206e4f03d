/*
 * Writes a carousel template together with the mesh, materials and picture it uses. The parts go
 * into one assets folder first, and the template that names them follows only when all of them
 * were written. The files are tied together by path text alone, so a renamed part must change both
 * where it is written and where it is referenced.
 */
#include "tools/democontent/BrowsingContent.h"

#include "tools/democontent/Canvas.h"
#include "tools/democontent/ModelContent.h"

#include "platform/os/Files.h"
#include "platform/render/Mesh.h"

#include <nlohmann/json.hpp>

namespace DemoContent {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr const char* ASSETS = "Prefabs/Components/BikesCarouselAssets";

json Asset(const std::string& aFile)
{
    return {{"asset", std::string(ASSETS) + "/" + aFile}};
}

// Gives the two components that show the shared quad mesh with one material. The result is a JSON
// array, so a caller can append more components. json::array is spelled out because nlohmann/json
// reads a brace list of pairs that start with a string as an object.
json Quad(const std::string& aMaterial)
{
    return json::array({{{"type", "MeshFilter"}, {"properties", {{"mesh", Asset("quad.glb")}}}},
                        {{"type", "MeshRenderer"},
                         {"properties", {{"materials", json::array({Asset(aMaterial)})}, {"castShadows", false}}}}});
}

// A white padlock on transparent ground; the material tints it.
Canvas Lock()
{
    Canvas canvas(128, 128);
    const Render::Color white(1.0f);
    // The body is drawn after the frame and covers its lower bar (y 62 to 74), so only the upper
    // part shows as the shackle.
    canvas.StrokeRect(38, 14, 52, 60, 12, white);
    canvas.FillRoundRect(24, 56, 80, 62, 10, white);
    canvas.FillCircle(64, 82, 9, Render::Color(0.0f, 0.0f, 0.0f, 0.0f));
    return canvas;
}

} // namespace

bool BrowsingContent::Write(const fs::path& aResources, std::string& aError)
{
    const fs::path folder = aResources / ASSETS;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Seen from both sides: the showroom camera may face the row either way.
    const std::shared_ptr<Render::Mesh> quad = Render::Mesh::CreateQuad(1.0f, 1.0f);
    std::vector<std::uint32_t> triangles = quad->GetTriangles(0);
    // The size is taken before the loop because each pass appends three indices; with the live
    // size as its limit the loop would never end. A triangle 0, 1, 2 gains the twin 0, 2, 1, which
    // faces the other way and uses the same vertices.
    const std::size_t front = triangles.size();
    for (std::size_t i = 0; i + 2 < front; i += 3) {
        triangles.insert(triangles.end(), {triangles[i], triangles[i + 2], triangles[i + 1]});
    }
    quad->SetTriangles(std::move(triangles));
    const std::vector<std::uint8_t> glb = MeshToGlb(*quad);
    const json picture = {{"format", "bikeloft-material"}, {"version", 1}, {"shader", "Unlit/Transparent"}};
    const json lock = {{"format", "bikeloft-material"},
                       {"version", 1},
                       {"shader", "Particles/Alpha Blended"},
                       {"colors", {{"_TintColor", {1, 1, 1, 1}}}},
                       {"textures", {{"_MainTex", std::string(ASSETS) + "/lock.png"}}}};
    if (!Os::WriteFileAtomic(folder / "quad.glb", std::string(glb.begin(), glb.end())) ||
        !Os::WriteFileAtomic(folder / "picture.mat", picture.dump(1)) ||
        !Os::WriteFileAtomic(folder / "lock.mat", lock.dump(1)) || !Lock().WritePNG(folder / "lock.png", aError)) {
        // Only WritePNG receives aError here. The other writes just return false, so this general
        // message stands in for them, which relies on aError coming in empty.
        if (aError.empty()) {
            aError = "cannot write " + folder.string();
        }
        return false;
    }
    // The first child carries SPACING as its x position. The second is the inactive picture quad,
    // with the lock nested below it so that it follows the quad, shifted by 0.01 in z to keep the
    // two surfaces out of one plane.
    const json carousel = {
        {"name", "BikesCarousel"},
        {"components",
         json::array({{{"type", "BikesCarousel"},
                       {"properties", {{"ChangeSelectionLimit", 0.2}, {"Speed", 0.3}, {"AlphaSpeed", 0.1}}}}})},
        {"children",
         json::array(
             {{{"name", "Distancer"}, {"transform", {{"position", {SPACING, 0, 0}}}}},
              {{"name", "BikeNotDownloadedQuad_BikeImage"},
               {"active", false},
               {"components",
                [] {
                    // A lambda, because the collider has to be appended to Quad's array in the
                    // middle of an initializer. Its size of 1 by 1 matches the mesh.
                    json list = Quad("picture.mat");
                    list.push_back({{"type", "BoxCollider"}, {"properties", {{"size", {1, 1, 0.02}}}}});
                    return list;
                }()},
               {"children", json::array({{{"name", "LockImage"},
                                          {"transform", {{"position", {0, 0, -0.01}}, {"scale", {0.1, 0.1, 1}}}},
                                          {"components", Quad("lock.mat")}}})}}})}};
    const json document = {{"format", "bikeloft-template"}, {"version", 1}, {"root", carousel}};
    // The template's folder is the parent of ASSETS, so create_directories has already made it.
    if (!Os::WriteFileAtomic(aResources / (std::string(CAROUSEL) + ".prefab"), document.dump(1))) {
        aError = "cannot write the carousel template";
        return false;
    }
    return true;
}

} // namespace DemoContent
