/*
 * Reads values back from a property block, where a lookup yields a null pointer for a name that
 * was not set. There is no shader to supply defaults, so unset floats and vectors read as zero,
 * matrices as identity and textures as null.
 */
#include "platform/render/MaterialPropertyBlock.h"

namespace Render {

float MaterialPropertyBlock::GetFloat(const std::string& aName) const
{
    const float* value = _properties.FindFloat(aName);
    return value ? *value : 0.0f;
}

glm::vec4 MaterialPropertyBlock::GetVector(const std::string& aName) const
{
    const glm::vec4* value = _properties.FindVector(aName);
    return value ? *value : glm::vec4(0.0f);
}

glm::mat4 MaterialPropertyBlock::GetMatrix(const std::string& aName) const
{
    const glm::mat4* value = _properties.FindMatrix(aName);
    return value ? *value : glm::mat4(1.0f);
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(const std::string& aName) const
{
    const std::shared_ptr<Texture>* value = _properties.FindTexture(aName);
    return value ? *value : nullptr;
}

} // namespace Render
