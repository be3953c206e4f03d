#pragma once

#include "tools/democontent/DemoCatalogue.h"
#include "tools/democontent/MaterialSpec.h"
#include "tools/democontent/StudioRenderer.h"
#include "tools/democontent/VehicleShape.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DemoContent {

class SourceTree;

// Binary glTF of one mesh, as the bundles hold meshes.
std::vector<std::uint8_t> MeshToGlb(const Render::Mesh& aMesh);

// The 3D content of one demo model, made from its bike-mapping entry: one
// template per name the entry gives (with its mesh, shared by templates of
// the same shape), the materials its colour entries name, and the materials
// the templates show by default.
class ModelContent {
public:
    ModelContent(const DemoCatalogue& aCatalogue, const MappingEntry& aEntry);

    const std::string& GetCode() const { return _entry.Model; }
    const std::string& GetSegment() const { return _segment; }
    const std::string& GetBundle() const { return _bundle; }
    const VehicleShape& GetShape() const { return _shape; }
    const CatalogueModel* GetModel() const { return _model; }

    // Models the templates and their meshes; touches nothing shared, so the
    // models of a catalogue may be prepared in parallel.
    void Prepare();
    // Writes the meshes, the materials and the templates into the model's
    // bundle (after Prepare).
    bool Write(SourceTree& aTree, std::string& aError);

    // Whether a part id of the mapping starts with aPrefix ("VN-").
    bool HasPartPrefix(const std::string& aPrefix) const;
    // The mesh of a template, or none.
    std::shared_ptr<Render::Mesh> GetMesh(const std::string& aTemplate) const;
    // The bare model in its default colour, as the model assembly shows it.
    std::vector<StudioItem> DefaultModel() const;
    // The templates of the entries of a part id (any letter case) with the
    // part colour's materials; empty when the model has no such part.
    std::vector<StudioItem> PartItems(const std::string& aPartId, const std::string& aColourKey) const;

private:
    struct Template {
        std::string Name;
        std::string MeshAsset; // empty: the template has no geometry
        std::shared_ptr<Render::Mesh> Mesh;
        std::vector<Finish> Finishes;
        std::vector<std::string> Materials; // per slot
        bool IsDecal = false;
    };

    Template* FindTemplate(const std::string& aName);
    const Template* FindTemplate(const std::string& aName) const;
    void AddMaterial(const MaterialSpec& aSpec);
    std::optional<Render::Color> ModelColour(const std::string& aKey) const;
    std::optional<Render::Color> PartColour(const std::string& aPartId, const std::string& aKey) const;
    StudioItem ItemOf(const Template& aTemplate, const MappingColour* aColour) const;

    const DemoCatalogue& _catalogue;
    const MappingEntry& _entry;
    const CatalogueModel* _model = nullptr;
    std::string _segment;
    std::string _bundle;
    std::string _code; // lower case
    VehicleShape _shape;
    bool _electric = false;
    std::vector<Template> _templates;
    std::map<std::string, MaterialSpec> _materials;
    std::map<std::string, std::shared_ptr<Render::Material>> _runtimeMaterials;
    std::map<std::string, std::vector<std::uint8_t>> _meshFiles; // asset name -> glb
};

} // namespace DemoContent
