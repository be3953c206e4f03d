/*
 * Builds the demo bundle of one vehicle model from its mapping entry: meshes, materials and
 * templates go into a source tree, and the same data can then be handed out as studio items. The
 * constructor settles the bundle, segment and shape; Prepare turns the entry's prefab names into
 * templates with finishes and meshes. Write then gives every template one material per finish,
 * writes the files and fills _runtimeMaterials. The item queries read what both steps left behind,
 * so the order is Prepare, Write, then DefaultModel or PartItems; before Write their items have
 * meshes but no materials.
 */
#include "tools/democontent/ModelContent.h"
#include "platform/text/Ascii.h"

#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/SourceTree.h"
#include "tools/democontent/TemplateRecipe.h"

#include "platform/render/GltfWriter.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace DemoContent {

namespace {

// The word becomes the tail of a material name in Write, and so of its .mat file: changing one
// renames assets.
const char* FinishWord(Finish aFinish)
{
    switch (aFinish) {
    case Finish::Paint:
        return "paint";
    case Finish::Black:
        return "black";
    case Finish::Chrome:
        return "chrome";
    case Finish::Metal:
        return "metal";
    case Finish::Rubber:
        return "rubber";
    case Finish::Leather:
        return "leather";
    case Finish::Glass:
        return "glass";
    case Finish::Lamp:
        return "lamp";
    case Finish::TailLamp:
        return "taillamp";
    case Finish::Accent:
        return "accent";
    }
    return "black";
}

// The weights add up to 1, so a grey keeps its own value (0.5 gives 0.5) and the result can be
// held against a plain threshold.
float Luminance(const Render::Color& aColour)
{
    return 0.3f * aColour.r + 0.59f * aColour.g + 0.11f * aColour.b;
}

// Part colours are one shared material per name in every bundle (the model
// assembly caches materials by name for the whole run), so their look may
// only depend on the colour.
MaterialSpec PartColourMaterial(const std::string& aName, const std::string& aKey, const Render::Color& aColour)
{
    const std::string key = Text::ToLowerAscii(aKey);
    // The key is lowered first, so SLV and slv get the same look. These four keys get a brighter,
    // tighter highlight; the diffuse side still comes from the paint finish.
    const bool metallic = key == "slv" || key == "gld" || key == "brz" || key == "chr";
    MaterialSpec spec = MaterialOfFinish(aName, Finish::Paint, aColour);
    spec.SpecColor = metallic ? Render::Color(0.85f, 0.85f, 0.85f, 1.0f) : Render::Color(0.3f, 0.3f, 0.3f, 1.0f);
    spec.Shininess = metallic ? 0.7f : 0.3f;
    return spec;
}

// The segment of a model whose catalogue entry is missing: the first path
// segment of its bundle names it.
std::string SegmentOfBundle(const DemoCatalogue& aCatalogue, const std::string& aBundle)
{
    // Without a slash find returns npos and substr keeps the whole name.
    const std::string head = Text::ToLowerAscii(aBundle.substr(0, aBundle.find('/')));
    for (const CatalogueSegment& segment : aCatalogue.GetSegments()) {
        // Case is ignored in the comparison, but the catalogue's spelling is returned; only an
        // unmatched head comes back in lower case.
        if (Text::ToLowerAscii(segment.Name) == head)
            return segment.Name;
    }
    return head;
}

// A missing or empty text places no condition, so it matches every value; otherwise the match is
// exact, case included.
bool BlankOr(const std::optional<std::string>& aText, const std::string& aValue)
{
    return !aText || aText->empty() || *aText == aValue;
}

} // namespace

// The mesh has to be added first, because the node refers to it by the index AddMesh returns.
std::vector<std::uint8_t> MeshToGlb(const Render::Mesh& aMesh)
{
    Render::GltfWriter writer;
    const int mesh = writer.AddMesh(aMesh);
    writer.AddNode(aMesh.GetName(), mesh);
    return writer.WriteToMemory();
}

// _model is null when the catalogue has no such model, so everything read from it below needs a
// fallback.
ModelContent::ModelContent(const DemoCatalogue& aCatalogue, const MappingEntry& aEntry)
    : _catalogue(aCatalogue), _entry(aEntry), _model(aCatalogue.FindModel(aEntry.Model)),
      _code(Text::ToLowerAscii(aEntry.Model))
{
    _bundle = !_entry.Bundles.empty() ? _entry.Bundles.front() : std::string();
    // Reads _bundle as the entry gave it, so it must run before the fallback below, which in turn
    // builds a bundle name from the segment.
    _segment = _model ? _model->Segment : SegmentOfBundle(aCatalogue, _bundle);
    if (_bundle.empty())
        _bundle = Text::ToLowerAscii(_segment) + "/" + _code;
    const VehicleStyle style = StyleOfSegment(_segment, _model ? _model->Type : std::string());
    _shape = VehicleShape::Make(style, _entry.Model, _model ? _model->EngineSize : 0);
    // A zero engine size alone may only mean missing data, so power is required too: size 0 with
    // power 11 is electric, size 0 with power 0 is not.
    _electric = _model && _model->EngineSize == 0 && _model->Power > 0.0;
}

// Returns null for an unknown name. The pointer leads into _templates, so don't keep it across an
// addition to that list.
ModelContent::Template* ModelContent::FindTemplate(const std::string& aName)
{
    auto it = std::find_if(_templates.begin(), _templates.end(),
                           [&](const Template& aTemplate) { return aTemplate.Name == aName; });
    return it == _templates.end() ? nullptr : &*it;
}

const ModelContent::Template* ModelContent::FindTemplate(const std::string& aName) const
{
    auto it = std::find_if(_templates.begin(), _templates.end(),
                           [&](const Template& aTemplate) { return aTemplate.Name == aName; });
    return it == _templates.end() ? nullptr : &*it;
}

// The first spec under a name wins and later ones are dropped. Write relies on this: it registers
// the materials named by colour entries before the generated ones.
void ModelContent::AddMaterial(const MaterialSpec& aSpec)
{
    if (_materials.count(aSpec.Name) == 0)
        _materials.emplace(aSpec.Name, aSpec);
}

// An entry that has the key but no colour value is passed over, and the key itself is then tried
// as a colour word. Keys are compared with case.
std::optional<Render::Color> ModelContent::ModelColour(const std::string& aKey) const
{
    if (_model) {
        for (const CatalogueColour& colour : _model->Colours) {
            if (colour.Key == aKey && colour.Colour)
                return colour.Colour;
        }
    }
    return ColourOfWord(aKey);
}

// Looks in the part's own catalogue entry first, under its current code, then through all parts,
// and last reads the key as a colour word. Empty if none of these knows it.
std::optional<Render::Color> ModelContent::PartColour(const std::string& aPartId, const std::string& aKey) const
{
    if (const CataloguePart* part = _catalogue.FindPart(_catalogue.CurrentPartCode(aPartId))) {
        for (const CatalogueColour& colour : part->Colours) {
            if (colour.Key == aKey && colour.Colour)
                return colour.Colour;
        }
    }
    // Any part's colour of that key: part colours are shared by name.
    for (const CataloguePart& part : _catalogue.GetParts()) {
        for (const CatalogueColour& colour : part.Colours) {
            if (colour.Key == aKey && colour.Colour)
                return colour.Colour;
        }
    }
    return ColourOfWord(aKey);
}

void ModelContent::Prepare()
{
    // Templates and their meshes; templates of the same words share a mesh.
    struct Geometry {
        std::string Asset;
        std::shared_ptr<Render::Mesh> Mesh;
        std::vector<Finish> Finishes;
    };
    // Keyed by recipe, not by template name: if templates a and b yield the same key, only
    // a_mesh.glb is made and both point to it.
    std::map<std::string, Geometry> geometries;
    const auto addTemplate = [&](const std::string& aName, const std::string& aGeometryOf) {
        // The first use of a name decides its geometry. This also makes a colour that repeats its
        // part's prefab harmless.
        if (aName.empty() || FindTemplate(aName))
            return;
        const TemplateRecipe recipe = RecipeOfTemplate(aGeometryOf, _entry.Model, _shape, _electric);
        auto known = geometries.find(recipe.GeometryKey);
        if (known == geometries.end()) {
            MeshBuilder builder;
            Geometry geometry;
            geometry.Finishes = BuildRecipe(recipe, _shape, builder);
            // A recipe without geometry is still remembered, with a null mesh and no asset; its
            // template is added all the same and is later written with a name only.
            if (!builder.IsEmpty()) {
                geometry.Mesh = builder.ToMesh(aName + "_mesh", false);
                geometry.Asset = aName + "_mesh.glb";
                _meshFiles[geometry.Asset] = MeshToGlb(*geometry.Mesh);
            }
            known = geometries.emplace(recipe.GeometryKey, std::move(geometry)).first;
        }
        Template entry;
        entry.Name = aName;
        entry.IsDecal = recipe.IsDecal;
        entry.MeshAsset = known->second.Asset;
        entry.Mesh = known->second.Mesh;
        entry.Finishes = known->second.Finishes;
        _templates.push_back(std::move(entry));
    };
    for (const MappingPart& part : _entry.Parts) {
        addTemplate(part.Prefab, part.Prefab);
        for (const MappingColour& colour : part.Colours)
            addTemplate(colour.Prefab, part.Prefab); // a colour's own template has its part's shape
    }
}

// Stops at the first failed write with the tree's message in aError. Materials must be complete
// before the .mat files are written, and template materials before the .prefab files that refer to
// them.
bool ModelContent::Write(SourceTree& aTree, std::string& aError)
{
    aTree.AddBundle(_bundle, "model");
    for (const auto& [asset, bytes] : _meshFiles) {
        if (!aTree.WriteBytes(_bundle, asset, bytes)) {
            aError = aTree.GetError();
            return false;
        }
    }

    // The materials the colour entries name.
    for (const MappingPart& part : _entry.Parts) {
        const Template* owner = FindTemplate(part.Prefab);
        for (const MappingColour& colour : part.Colours) {
            for (std::size_t slot = 0; slot < colour.Materials.size(); ++slot) {
                const std::string& name = colour.Materials[slot];
                if (name.empty() || _materials.count(name))
                    continue;
                // A part without an id belongs to the model itself, so its material follows the
                // finish of the template's slot, or paint for slots beyond the finishes. Parts
                // with an id use the shared part look, in mid grey if the colour is unknown.
                if (part.Id.empty()) {
                    const Finish finish =
                        owner && slot < owner->Finishes.size() ? owner->Finishes[slot] : Finish::Paint;
                    AddMaterial(MaterialOfFinish(name, finish, ModelColour(colour.Key)));
                } else {
                    const std::optional<Render::Color> paint = PartColour(part.Id, colour.Key);
                    AddMaterial(
                        PartColourMaterial(name, colour.Key, paint.value_or(Render::Color(0.5f, 0.5f, 0.5f, 1.0f))));
                }
            }
        }
    }

    // Each template's own materials: its default colour where it has
    // colours, the decal's inks, otherwise the model's finishes.
    const std::string defaultPaint = _code + "_paint_" + Text::ToLowerAscii(_entry.DefaultColour);
    for (const MappingPart& part : _entry.Parts) {
        Template* entry = FindTemplate(part.Prefab);
        // When several parts use one template, the first of them settles its materials.
        if (!entry || !entry->Materials.empty())
            continue;
        const MappingColour* byDefault = nullptr;
        for (const MappingColour& colour : part.Colours) {
            // A part with an id takes its first colour; a part of the model takes the one matching
            // the default colour, else its first. With colours red and blue and default blue, the
            // former gets red and the latter blue.
            if (!byDefault && (!part.Id.empty() || colour.Key == _entry.DefaultColour))
                byDefault = &colour;
        }
        if (!byDefault && !part.Colours.empty())
            byDefault = &part.Colours.front();
        for (std::size_t slot = 0; slot < entry->Finishes.size(); ++slot) {
            const Finish finish = entry->Finishes[slot];
            std::string name;
            if (byDefault && slot < byDefault->Materials.size() && !byDefault->Materials[slot].empty()) {
                // No AddMaterial is needed here: the loop above has registered every non-empty
                // name of the colour entries.
                name = byDefault->Materials[slot];
            } else if (entry->IsDecal) {
                // Inks that stand out from the paint they are shown on.
                const std::string key = part.ModelColour.value_or(_entry.DefaultColour);
                const Render::Color paint = ModelColour(key).value_or(Render::Color(0.5f, 0.5f, 0.5f, 1.0f));
                // Pure red has luminance 0.3 and counts as dark, so it gets the light ink; the
                // grey fallback has 0.5 and gets the near-black one.
                const bool dark = Luminance(paint) < 0.4f;
                Render::Color ink =
                    dark ? Render::Color(0.9f, 0.9f, 0.88f, 1.0f) : Render::Color(0.08f, 0.08f, 0.09f, 1.0f);
                if (slot > 0)
                    ink = dark ? Render::Color(0.85f, 0.62f, 0.15f, 1.0f) : Render::Color(0.7f, 0.08f, 0.08f, 1.0f);
                // Slots 0, 1 and 2 give _ink, _ink2 and _ink3. The template's name in front keeps
                // the inks of different decals apart.
                name = entry->Name + (slot == 0 ? "_ink" : "_ink" + std::to_string(slot + 1));
                MaterialSpec spec = MaterialOfFinish(name, Finish::Paint, ink);
                AddMaterial(spec);
            } else if (finish == Finish::Paint) {
                // The colour-specific name is used only if a colour entry has already registered
                // it; AddMaterial then leaves that spec as it is.
                name = _materials.count(defaultPaint) ? defaultPaint : _code + "_paint";
                AddMaterial(MaterialOfFinish(name, Finish::Paint, ModelColour(_entry.DefaultColour)));
            } else {
                name = _code + "_" + FinishWord(finish);
                AddMaterial(MaterialOfFinish(name, finish, std::nullopt));
            }
            entry->Materials.push_back(name);
        }
    }
    for (Template& entry : _templates) {
        // A colour's own template takes its materials from its colour entry.
        if (!entry.Materials.empty())
            continue;
        for (std::size_t slot = 0; slot < entry.Finishes.size(); ++slot) {
            // Every slot first gets a generated material, so that the list matches the finishes;
            // the names from the colour entries then replace it slot by slot, and blank names
            // leave it standing.
            const std::string name = _code + "_" + FinishWord(entry.Finishes[slot]);
            AddMaterial(MaterialOfFinish(name, entry.Finishes[slot], ModelColour(_entry.DefaultColour)));
            entry.Materials.push_back(name);
        }
        for (const MappingPart& part : _entry.Parts) {
            for (const MappingColour& colour : part.Colours) {
                if (colour.Prefab != entry.Name)
                    continue;
                for (std::size_t slot = 0; slot < colour.Materials.size() && slot < entry.Materials.size(); ++slot) {
                    if (!colour.Materials[slot].empty())
                        entry.Materials[slot] = colour.Materials[slot];
                }
            }
        }
    }

    for (const auto& [name, spec] : _materials) {
        if (!aTree.WriteJson(_bundle, name + ".mat", spec.ToDocument())) {
            aError = aTree.GetError();
            return false;
        }
        // Made from the same spec as the file, so studio items look like the written bundle.
        _runtimeMaterials[name] = spec.ToMaterial();
    }
    for (const Template& entry : _templates) {
        nlohmann::json root = {{"name", entry.Name}};
        if (!entry.MeshAsset.empty()) {
            // The array keeps slot order, since entry i belongs to submesh i of the mesh.
            nlohmann::json materials = nlohmann::json::array();
            for (const std::string& material : entry.Materials)
                materials.push_back({{"asset", material + ".mat"}});
            root["components"] = nlohmann::json::array(
                {{{"type", "MeshFilter"}, {"properties", {{"mesh", {{"asset", entry.MeshAsset}}}}}},
                 {{"type", "MeshRenderer"}, {"properties", {{"materials", materials}}}},
                 // Taps on the standing bike find its parts by ray.
                 {{"type", "MeshCollider"}}});
        }
        const nlohmann::json doc = {{"format", "bikeloft-template"}, {"version", 1}, {"root", root}};
        if (!aTree.WriteJson(_bundle, entry.Name + ".prefab", doc)) {
            aError = aTree.GetError();
            return false;
        }
    }
    return true;
}

bool ModelContent::HasPartPrefix(const std::string& aPrefix) const
{
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // An empty prefix matches any part that has an id.
    return std::any_of(_entry.Parts.begin(), _entry.Parts.end(),
                       [&](const MappingPart& aPart) { return !aPart.Id.empty() && aPart.Id.rfind(aPrefix, 0) == 0; });
}

// Null both for an unknown template and for one whose recipe gave no geometry.
std::shared_ptr<Render::Mesh> ModelContent::GetMesh(const std::string& aTemplate) const
{
    const Template* entry = FindTemplate(aTemplate);
    return entry ? entry->Mesh : nullptr;
}

// The colour overrides the template slot by slot: template {a, b} with colour {blank, c} gives {a,
// c}. Colour slots beyond the template's are ignored, and a name without a runtime material leaves
// a null in its place so that later slots don't shift.
StudioItem ModelContent::ItemOf(const Template& aTemplate, const MappingColour* aColour) const
{
    StudioItem item;
    item.Mesh = aTemplate.Mesh;
    for (std::size_t slot = 0; slot < aTemplate.Materials.size(); ++slot) {
        std::string name = aTemplate.Materials[slot];
        if (aColour && slot < aColour->Materials.size() && !aColour->Materials[slot].empty())
            name = aColour->Materials[slot];
        auto it = _runtimeMaterials.find(name);
        item.Materials.push_back(it == _runtimeMaterials.end() ? nullptr : it->second);
    }
    return item;
}

// Works in two passes, because HideIf can name a part that comes later in the entry. Parts with a
// ShowIf condition are left out altogether.
std::vector<StudioItem> ModelContent::DefaultModel() const
{
    std::vector<const MappingPart*> shown;
    for (const MappingPart& part : _entry.Parts) {
        if (part.IsDefault && BlankOr(part.ModelColour, _entry.DefaultColour) && (!part.ShowIf || part.ShowIf->empty()))
            shown.push_back(&part);
    }
    std::vector<StudioItem> items;
    for (const MappingPart* part : shown) {
        // Tested against all candidates, including ones that are hidden themselves: if b hides for
        // a and c hides for b, only a remains.
        const bool hidden = part->HideIf && std::any_of(shown.begin(), shown.end(), [&](const MappingPart* aOther) {
                                return aOther->Prefab == *part->HideIf;
                            });
        const Template* entry = FindTemplate(part->Prefab);
        if (hidden || !entry || !entry->Mesh)
            continue;
        const MappingColour* colour = nullptr;
        for (const MappingColour& candidate : part->Colours) {
            if (candidate.Key == _entry.DefaultColour)
                colour = &candidate;
        }
        items.push_back(ItemOf(*entry, colour));
    }
    return items;
}

// Part ids from the mapping are brought to their current code before comparing, but aPartId is
// not, so pass the current code. One id can yield several items. Without a matching colour key an
// item keeps its template's own materials.
std::vector<StudioItem> ModelContent::PartItems(const std::string& aPartId, const std::string& aColourKey) const
{
    std::vector<StudioItem> items;
    for (const MappingPart& part : _entry.Parts) {
        if (part.Id.empty() || Text::ToLowerAscii(_catalogue.CurrentPartCode(part.Id)) != Text::ToLowerAscii(aPartId))
            continue;
        const Template* entry = FindTemplate(part.Prefab);
        if (!entry || !entry->Mesh)
            continue;
        const MappingColour* colour = nullptr;
        for (const MappingColour& candidate : part.Colours) {
            if (candidate.Key == aColourKey)
                colour = &candidate;
        }
        items.push_back(ItemOf(*entry, colour));
    }
    return items;
}

} // namespace DemoContent
