#pragma once

#include "tools/democontent/DemoCatalogue.h"
#include "tools/democontent/ImageContent.h"
#include "tools/democontent/SegmentTheme.h"

#include <string>

namespace DemoContent {

class SourceTree;

// The object paths the showroom scripts dress (scene object names).
namespace ShowroomPaths {
inline constexpr const char* Root = "Environment";
inline constexpr const char* HologramScreen = "Environment/CR_Environment/Environment_CR/HologramScreen";
inline constexpr const char* LonghaulAccessories = "Environment/LH_Accessories";
inline constexpr const char* SideBySideAccessories = "Environment/SbS_Accessories";
inline constexpr const char* CameraAnchor = "Environment/CameraAnchor";
} // namespace ShowroomPaths

// A segment's showroom: the scene "<Name>" (Scenes/<Name>.scene) in the bundle
// "<segment>/scene", with floor, backdrop, turntable, lights, the camera
// anchor at the segment's default camera, the themed props and the objects
// the showroom scripts dress, and the meshes, materials and textures the
// scene uses.
class ShowroomContent {
public:
    ShowroomContent(const CatalogueSegment& aSegment, const CameraView& aCamera, bool aLargeVehicles);

    static std::string SceneBundleName(const std::string& aSegmentName);
    static std::string AssetsBundleName(const std::string& aSegmentName);

    bool Write(SourceTree& aTree, Fonts& aFonts, std::string& aError);

private:
    // Writes the room's lighting settings and their cubes; their asset name.
    std::string WriteLighting(SourceTree& aTree, const std::string& aBundle, const std::string& aPrefix,
                              bool& aOk) const;
    const CatalogueSegment& _segment;
    CameraView _camera;
    bool _large;
    SegmentTheme _theme;
    std::string _key; // lower-case segment name
};

} // namespace DemoContent
