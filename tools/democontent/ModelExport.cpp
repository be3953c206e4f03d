/*
 * Turns a list of studio items into one binary glTF file with a single root node and a child node
 * for each mesh the writer accepts. WriteGlb walks the items in order, translates a material the
 * first time it meets it and reuses that index afterwards. The file is written in one call at the
 * end.
 */
#include "tools/democontent/ModelExport.h"

#include "platform/render/GltfWriter.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

namespace DemoContent {

namespace {

// The product materials' values in glTF's terms: the colour is given in sRGB,
// and without a metallic or roughness of its own the lit look decides them
// as the product shader does (a strong specular is metal; the shininess
// gives the roughness).
int AddMaterial(Render::GltfWriter& aWriter, const Render::Material& aMaterial)
{
    const Render::Color colour = aMaterial.GetColor();
    const auto linear = [](float aValue) { return std::pow(std::max(aValue, 0.0f), 2.2f); };
    const Render::Color base(linear(colour.r), linear(colour.g), linear(colour.b), colour.a);
    float metallic = aMaterial.HasProperty("_Metallic") ? aMaterial.GetFloat("_Metallic") : 0.0f;
    // A negative value, not a missing property, asks for the guess: a mean specular of 0.9 gives
    // 1, one of 0.5 gives 0.
    if (metallic < 0.0f) {
        const Render::Color specular = aMaterial.GetColor("_SpecColor");
        metallic = (specular.r + specular.g + specular.b) / 3.0f >= 0.8f ? 1.0f : 0.0f;
    }
    float roughness = aMaterial.HasProperty("_Roughness") ? aMaterial.GetFloat("_Roughness") : -1.0f;
    if (roughness < 0.0f) {
        const float shininess = aMaterial.HasProperty("_Shininess") ? aMaterial.GetFloat("_Shininess") : 0.08f;
        // The fallback shininess 0.08 gives 2 / 12.24, about 0.163, whose fourth root is a
        // roughness near 0.64. The floor of 0.001 keeps the divisor positive.
        roughness = std::sqrt(std::sqrt(2.0f / (std::max(shininess, 0.001f) * 128.0f + 2.0f)));
    }
    return aWriter.AddMaterial(aMaterial.GetName(), base, nullptr, std::clamp(metallic, 0.0f, 1.0f),
                               std::clamp(roughness, 0.03f, 1.0f));
}

} // namespace

bool ModelExport::WriteGlb(const std::vector<StudioItem>& aItems, const std::filesystem::path& aPath,
                           std::string& aError)
{
    Render::GltfWriter writer;
    std::map<const Render::Material*, int> materials;
    const int root = writer.AddNode("Vehicle");
    for (const StudioItem& item : aItems) {
        if (!item.Mesh)
            continue;
        std::vector<int> slots;
        for (const auto& material : item.Materials) {
            if (!material) {
                // An empty slot keeps its place as -1, so the slots after it do not shift.
                slots.push_back(-1);
                continue;
            }
            auto [it, added] = materials.emplace(material.get(), -1);
            if (added)
                it->second = AddMaterial(writer, *material);
            slots.push_back(it->second);
        }
        const int mesh = writer.AddMesh(*item.Mesh, slots);
        if (mesh >= 0)
            writer.AddNode(item.Mesh->GetName(), mesh, root);
    }
    std::error_code error;
    // The error code is not read: a folder that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(aPath.parent_path(), error);
    if (!writer.WriteToFile(aPath.string())) {
        aError = "cannot write " + aPath.string();
        return false;
    }
    return true;
}

} // namespace DemoContent
