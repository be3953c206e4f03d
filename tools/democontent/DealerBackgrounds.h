#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

struct CatalogueSegment;

// The dealer forms' backdrop per segment, drawn from the segment's showroom
// colours and darkened under the form: <resources>/Segments/<name>/
// Resources/UI/Views/contactADealerBCKG.png.
class DealerBackgrounds {
public:
    static constexpr const char* FILE = "Resources/UI/Views/contactADealerBCKG.png";
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;

    static bool Write(const std::filesystem::path& aResources, const std::vector<CatalogueSegment>& aSegments,
                      std::string& aError);
};

} // namespace DemoContent
