#pragma once

#include <filesystem>
#include <string>

namespace DemoContent {

// The garage screens' view templates under Prefabs/Views: "GarageView"
// (eight slots) and "GarageViewFourConfigs" (four), whose plates and tap
// areas stand on the spots of the studio's layout table as the garage
// picture shows them, "DealerGarageView" (its order-by list is the contact
// form's drop-down list, read from aContentDir) and "UserConfigListView".
class GarageViewContent {
public:
    static bool Write(const std::filesystem::path& aContentDir, const std::filesystem::path& aResources,
                      std::string& aError);
};

} // namespace DemoContent
