/*
 * Gives image effects a scene entry that is new on each call, and makes an effect's shader and
 * material on first use.
 */
#include "platform/render/ImageEffect.h"

#include "platform/render/ChangeStamp.h"
#include "platform/render/Material.h"
#include "platform/render/SceneRecord.h"
#include "platform/render/ShaderLibrary.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Render {

void ImageEffect::AppendSceneState(SceneRecord& aRecord) const
{
    aRecord.Add(ChangeStamp::Next());
}

void ImageEffect::RegisterOnce(const char* aName, const ShaderDefinition& aDefinition)
{
    const std::vector<std::string> names = ShaderLibrary::GetNames();
    // The binary search relies on GetNames returning sorted names.
    if (!std::binary_search(names.begin(), names.end(), std::string(aName))) {
        ShaderLibrary::Register(aName, aDefinition);
    }
}

const std::shared_ptr<Material>& ImageEffect::EffectMaterial(std::shared_ptr<Material>& aCache, const char* aShader,
                                                             void (*aRegister)())
{
    if (!aCache) {
        // A failed creation leaves aCache null, so this runs again next time and must bear
        // repeating.
        aRegister();
        aCache = Material::Create(aShader);
    }
    return aCache;
}

} // namespace Render
