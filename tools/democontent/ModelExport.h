#pragma once

#include "tools/democontent/StudioRenderer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

// A vehicle as one self-contained .glb (metallic-roughness materials), for
// renderers other than ours: the benchmark times its peers on the same bike.
class ModelExport {
public:
    static bool WriteGlb(const std::vector<StudioItem>& aItems, const std::filesystem::path& aPath,
                         std::string& aError);
};

} // namespace DemoContent
