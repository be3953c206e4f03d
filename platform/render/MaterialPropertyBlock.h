/*
 * Collects named shader values for one renderer in a ShaderProperties store, which GetProperties
 * exposes for reading. Setters write straight into that store, and the getters fall back to fixed
 * values, so a result of zero may mean either zero or unset; HasProperty tells the two apart.
 */
#pragma once

#include "platform/render/Color.h"
#include "platform/render/ShaderProperties.h"

#include <memory>
#include <string>

namespace Render {

class Texture;

// Per-renderer values that take precedence over the materials' and the
// global ones, without copying materials.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& aName, float aValue) { _properties.SetFloat(aName, aValue); }
    // Integers are stored as floats, so they are exact only up to 16777216 in size.
    void SetInt(const std::string& aName, int aValue) { _properties.SetFloat(aName, static_cast<float>(aValue)); }
    // Colours and vectors share one store: setting either under a name replaces the other.
    void SetColor(const std::string& aName, const Color& aValue) { _properties.SetVector(aName, aValue); }
    void SetVector(const std::string& aName, const glm::vec4& aValue) { _properties.SetVector(aName, aValue); }
    void SetMatrix(const std::string& aName, const glm::mat4& aValue) { _properties.SetMatrix(aName, aValue); }
    void SetTexture(const std::string& aName, std::shared_ptr<Texture> aTexture)
    {
        _properties.SetTexture(aName, std::move(aTexture));
    }

    float GetFloat(const std::string& aName) const;
    Color GetColor(const std::string& aName) const { return GetVector(aName); }
    glm::vec4 GetVector(const std::string& aName) const;
    glm::mat4 GetMatrix(const std::string& aName) const;
    std::shared_ptr<Texture> GetTexture(const std::string& aName) const;
    bool HasProperty(const std::string& aName) const { return _properties.Has(aName); }

    void Clear() { _properties.Clear(); }
    bool IsEmpty() const { return _properties.IsEmpty(); }
    const ShaderProperties& GetProperties() const { return _properties; }

private:
    ShaderProperties _properties;
};

} // namespace Render
