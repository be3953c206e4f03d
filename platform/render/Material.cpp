/*
 * Holds a shader together with the values set for its properties and answers lookups by name.
 * Floats and vectors come from the material's own values first, then from the shader's declared
 * default, then zero. The shader is never null: Create and SetShader both refuse a null one, and
 * the getters rely on that by using it unchecked.
 */
#include "platform/render/Material.h"

#include "platform/render/RenderLog.h"
#include "platform/render/Shader.h"

namespace Render {

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> aShader)
{
    if (!aShader) {
        LogError("Render: a material needs a shader");
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<Material>(new Material(std::move(aShader)));
}

std::shared_ptr<Material> Material::Create(const std::string& aShaderName)
{
    return Create(Shader::Find(aShaderName));
}

Material::Material(std::shared_ptr<Shader> aShader) : _shader(std::move(aShader))
{}

std::shared_ptr<Material> Material::Clone() const
{
    // Textures are held by shared_ptr, so the clone refers to the same ones.
    return std::shared_ptr<Material>(new Material(*this));
}

void Material::CopyPropertiesFromMaterial(const Material& aSource)
{
    // Values set only on this material are lost, not merged. Its name and shader stay.
    _properties = aSource._properties;
    _textureST = aSource._textureST;
    _renderQueue = aSource._renderQueue;
    _keywords = aSource._keywords;
}

void Material::SetShader(std::shared_ptr<Shader> aShader)
{
    if (!aShader) {
        LogError("Render: material " + _name + ": a null shader is refused");
        return;
    }
    _shader = std::move(aShader);
}

bool Material::HasProperty(const std::string& aName) const
{
    return _shader->HasProperty(aName);
}

float Material::GetFloat(const std::string& aName) const
{
    if (const float* value = _properties.FindFloat(aName))
        return *value;
    const ShaderProperty* property = _shader->FindProperty(aName);
    // A float's default sits in the x component of the property's vector.
    return property ? property->defaultValue.x : 0.0f;
}

glm::vec4 Material::GetVector(const std::string& aName) const
{
    if (const glm::vec4* value = _properties.FindVector(aName))
        return *value;
    const ShaderProperty* property = _shader->FindProperty(aName);
    return property ? property->defaultValue : glm::vec4(0.0f);
}

glm::mat4 Material::GetMatrix(const std::string& aName) const
{
    const glm::mat4* value = _properties.FindMatrix(aName);
    // The shader's defaults are not consulted for matrices; unset gives the identity.
    return value ? *value : glm::mat4(1.0f);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& aName) const
{
    const std::shared_ptr<Texture>* value = _properties.FindTexture(aName);
    return value ? *value : nullptr;
}

glm::vec4 Material::GetTextureST(const std::string& aName) const
{
    auto it = _textureST.find(aName);
    // Unset means scale 1 and offset 0, which leaves coordinates as they are.
    return it == _textureST.end() ? glm::vec4(1.0f, 1.0f, 0.0f, 0.0f) : it->second;
}

glm::vec2 Material::GetTextureOffset(const std::string& aName) const
{
    const glm::vec4 st = GetTextureST(aName);
    return {st.z, st.w};
}

void Material::SetTextureOffset(const std::string& aName, const glm::vec2& aOffset)
{
    // Reading all four components first preserves the scale: a first offset of (0.5, 0) stores (1,
    // 1, 0.5, 0).
    glm::vec4 st = GetTextureST(aName);
    st.z = aOffset.x;
    st.w = aOffset.y;
    _textureST[aName] = st;
}

glm::vec2 Material::GetTextureScale(const std::string& aName) const
{
    const glm::vec4 st = GetTextureST(aName);
    return {st.x, st.y};
}

void Material::SetTextureScale(const std::string& aName, const glm::vec2& aScale)
{
    glm::vec4 st = GetTextureST(aName);
    st.x = aScale.x;
    st.y = aScale.y;
    _textureST[aName] = st;
}

int Material::GetRenderQueue() const
{
    // Any negative queue, not just -1, defers to the shader.
    return _renderQueue >= 0 ? _renderQueue : _shader->GetRenderQueue();
}

} // namespace Render
