#pragma once

#include "platform/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace DemoContent {

struct CatalogueColour {
    std::string Key;
    std::string Name;
    std::optional<Render::Color> Colour;
    std::string Variant; // part colours: the variant's part code
};

struct CatalogueModel {
    std::string Code;
    std::string Name; // product name
    std::string ShortName;
    std::string Type; // product type ("Cruiser")
    std::string DefaultColour;
    int Year = 0;
    int EngineSize = 0; // cc; 0 for electric
    double Power = 0.0; // kW
    std::vector<CatalogueColour> Colours;
    std::string Segment; // the segment's name ("SX")
};

struct CataloguePart {
    std::string Code;
    std::string Title;
    std::vector<CatalogueColour> Colours;
};

struct CatalogueSegment {
    std::string Name;  // application data name: "SX"; bundles use it in lower case
    std::string Key;   // feed key: "streetax"
    std::string Short; // "sx"
    std::string Title;
    std::vector<std::string> Models; // codes, in-stock first
};

struct MappingColour {
    std::string Key;
    std::string Child;
    std::string Prefab;
    std::vector<std::string> Materials;
};

struct MappingPart {
    std::string Id;
    std::string Prefab;
    std::vector<std::string> Replaces;
    std::string Parent;
    std::optional<std::string> ModelColour;
    std::optional<std::string> ShowIf;
    std::optional<std::string> HideIf;
    bool IsDefault = false;
    bool HasColours = false;
    std::vector<MappingColour> Colours;
};

struct MappingEntry {
    std::string Model;
    std::vector<int> Years;
    std::vector<std::string> Bundles;
    std::string DefaultColour;
    std::vector<MappingPart> Parts;
};

// A camera preset: orbit pivot, attitude (yaw, pitch in degrees) and distance.
struct CameraView {
    glm::vec3 Pivot{0.0f, 0.6f, 0.0f};
    glm::vec2 Attitude{200.0f, 12.0f};
    float Zoom = 4.2f;
    float FieldOfView = 38.7f;
};

// The built-in demo catalogue the content must match: the application data
// (segment names), the segments feed (models, colours, parts), the bike
// mapping, the superseded part codes and the camera presets, read from the
// fallback feeds below a content folder.
class DemoCatalogue {
public:
    bool Load(const std::filesystem::path& aContentDir, std::string& aError);

    const std::vector<CatalogueSegment>& GetSegments() const { return _segments; }
    const std::vector<MappingEntry>& GetMapping() const { return _mapping; }
    const std::vector<CataloguePart>& GetParts() const { return _parts; }
    const CatalogueModel* FindModel(const std::string& aCode) const;
    const CataloguePart* FindPart(const std::string& aCode) const;
    const CatalogueSegment* FindSegment(const std::string& aName) const;
    // The new code of a superseded part code, or the code itself.
    std::string CurrentPartCode(const std::string& aCode) const;
    // The default camera preset of a segment (by short name).
    CameraView DefaultCamera(const std::string& aSegmentShort) const;

    // The feed files the catalogue was read from (build dependencies).
    static std::vector<std::filesystem::path> InputFiles(const std::filesystem::path& aContentDir);

private:
    std::vector<CatalogueSegment> _segments;
    std::map<std::string, CatalogueModel> _models;
    std::vector<CataloguePart> _parts;
    std::vector<MappingEntry> _mapping;
    std::map<std::string, std::string> _superseded;
    struct Preset {
        std::vector<std::string> Segments;
        CameraView View;
    };
    std::vector<Preset> _defaultCameras;
};

} // namespace DemoContent
