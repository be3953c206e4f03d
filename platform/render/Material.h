#pragma once

#include "platform/render/Color.h"
#include "platform/render/ShaderProperties.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace Render {

class Shader;
class Texture;

// A shader with values for its properties. Shared by std::shared_ptr:
// renderers that share a material all change with it; Clone() (or a
// renderer's GetMaterials) gives an own copy.
class Material {
public:
    // Null (logged) without a shader.
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> aShader);
    // By built-in shader name; null (logged) when the shader is missing.
    static std::shared_ptr<Material> Create(const std::string& aShaderName);
    // Same shader, values, queue and keywords; named like the source.
    std::shared_ptr<Material> Clone() const;
    void CopyPropertiesFromMaterial(const Material& aSource);

    const std::string& GetName() const { return _name; }
    void SetName(const std::string& aName) { _name = aName; }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    // Keeps the values; a null shader is refused (logged).
    void SetShader(std::shared_ptr<Shader> aShader);

    // The shader declares it (what lighting and reflection scripts ask).
    bool HasProperty(const std::string& aName) const;

    // "_Color" and "_MainTex" forms.
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(const Color& aColor) { SetColor("_Color", aColor); }
    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> aTexture) { SetTexture("_MainTex", std::move(aTexture)); }
    glm::vec2 GetMainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const glm::vec2& aOffset) { SetTextureOffset("_MainTex", aOffset); }
    glm::vec2 GetMainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const glm::vec2& aScale) { SetTextureScale("_MainTex", aScale); }

    // Getters give the set value, else the shader's default, else zero / none.
    Color GetColor(const std::string& aName) const { return GetVector(aName); }
    void SetColor(const std::string& aName, const Color& aColor) { _properties.SetVector(aName, aColor); }
    float GetFloat(const std::string& aName) const;
    void SetFloat(const std::string& aName, float aValue) { _properties.SetFloat(aName, aValue); }
    int GetInt(const std::string& aName) const { return static_cast<int>(GetFloat(aName)); }
    void SetInt(const std::string& aName, int aValue) { SetFloat(aName, static_cast<float>(aValue)); }
    glm::vec4 GetVector(const std::string& aName) const;
    void SetVector(const std::string& aName, const glm::vec4& aValue) { _properties.SetVector(aName, aValue); }
    glm::mat4 GetMatrix(const std::string& aName) const;
    void SetMatrix(const std::string& aName, const glm::mat4& aValue) { _properties.SetMatrix(aName, aValue); }
    std::shared_ptr<Texture> GetTexture(const std::string& aName) const;
    void SetTexture(const std::string& aName, std::shared_ptr<Texture> aTexture)
    {
        _properties.SetTexture(aName, std::move(aTexture));
    }

    // Offset and scale of a texture's coordinates (its "<name>_ST" vector).
    glm::vec2 GetTextureOffset(const std::string& aName) const;
    void SetTextureOffset(const std::string& aName, const glm::vec2& aOffset);
    glm::vec2 GetTextureScale(const std::string& aName) const;
    void SetTextureScale(const std::string& aName, const glm::vec2& aScale);
    // (scale x, scale y, offset x, offset y)
    glm::vec4 GetTextureST(const std::string& aName) const;

    // -1 means the shader's queue.
    int GetRenderQueue() const;
    void SetRenderQueue(int aQueue) { _renderQueue = aQueue; }

    // Recorded for callers that switch them; the built-in shaders have no
    // keyword variants.
    void EnableKeyword(const std::string& aKeyword) { _keywords.insert(aKeyword); }
    void DisableKeyword(const std::string& aKeyword) { _keywords.erase(aKeyword); }
    bool IsKeywordEnabled(const std::string& aKeyword) const { return _keywords.count(aKeyword) > 0; }

    // The values set on this material (not the shader defaults).
    const ShaderProperties& GetProperties() const { return _properties; }

private:
    explicit Material(std::shared_ptr<Shader> aShader);

    std::string _name;
    std::shared_ptr<Shader> _shader;
    ShaderProperties _properties;
    std::unordered_map<std::string, glm::vec4> _textureST;
    int _renderQueue = -1;
    std::set<std::string> _keywords;
};

} // namespace Render
