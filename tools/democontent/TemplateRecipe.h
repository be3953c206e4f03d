#pragma once

#include "tools/democontent/VehicleParts.h"

#include <string>
#include <vector>

namespace DemoContent {

// What one template of the bike mapping is made of: one or more parts
// merged into one mesh (the standard "frame" of a motorcycle carries its
// engine, fork and bars; its "tank" all the painted bodywork).
struct TemplateRecipe {
    struct Step {
        PartRole Role;
        PartVariant Variant;
    };
    std::vector<Step> Steps;
    bool IsDecal = false;
    // The words that decide the geometry (the template name without the
    // model code): templates of the same words share one mesh.
    std::string GeometryKey;
};

// Reads a template name of the demo catalogue's scheme ("<code>_frame",
// "<code>_<prefix>_seat_01", "<code>_decal_red", docs/formats/demo-catalogue.md),
// and any other name by its words (docs/content.md).
TemplateRecipe RecipeOfTemplate(const std::string& aTemplateName, const std::string& aModelCode,
                                const VehicleShape& aShape, bool aElectric);

// Models the recipe's parts in the world frame (front towards +Z) and merges
// their slots: a painted slot first, then the others by finish in order of
// appearance. Gives the finish of each slot of aOut.
std::vector<Finish> BuildRecipe(const TemplateRecipe& aRecipe, const VehicleShape& aShape, MeshBuilder& aOut);

} // namespace DemoContent
