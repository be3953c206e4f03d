#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Render {

class Texture;

// Named shader inputs: floats, vectors (colours are vectors), matrices,
// vector arrays and textures. Materials, property blocks and the global
// values each keep one.
class ShaderProperties {
public:
    void SetFloat(const std::string& aName, float aValue) { _floats[aName] = aValue; }
    void SetVector(const std::string& aName, const glm::vec4& aValue) { _vectors[aName] = aValue; }
    void SetMatrix(const std::string& aName, const glm::mat4& aValue) { _matrices[aName] = aValue; }
    void SetVectorArray(const std::string& aName, std::vector<glm::vec4> aValues)
    {
        _vectorArrays[aName] = std::move(aValues);
    }
    // A null texture is stored as such: it overrides lower levels with none.
    void SetTexture(const std::string& aName, std::shared_ptr<Texture> aTexture)
    {
        _textures[aName] = std::move(aTexture);
    }

    const float* FindFloat(const std::string& aName) const { return Find(_floats, aName); }
    const glm::vec4* FindVector(const std::string& aName) const { return Find(_vectors, aName); }
    const glm::mat4* FindMatrix(const std::string& aName) const { return Find(_matrices, aName); }
    const std::vector<glm::vec4>* FindVectorArray(const std::string& aName) const { return Find(_vectorArrays, aName); }
    const std::shared_ptr<Texture>* FindTexture(const std::string& aName) const { return Find(_textures, aName); }

    bool Has(const std::string& aName) const
    {
        return FindFloat(aName) || FindVector(aName) || FindMatrix(aName) || FindVectorArray(aName) ||
               FindTexture(aName);
    }
    bool IsEmpty() const
    {
        return _floats.empty() && _vectors.empty() && _matrices.empty() && _vectorArrays.empty() && _textures.empty();
    }
    void Clear()
    {
        _floats.clear();
        _vectors.clear();
        _matrices.clear();
        _vectorArrays.clear();
        _textures.clear();
    }

    const std::unordered_map<std::string, std::shared_ptr<Texture>>& GetTextures() const { return _textures; }

private:
    template <class TMap>
    static const typename TMap::mapped_type* Find(const TMap& aMap, const std::string& aName)
    {
        auto it = aMap.find(aName);
        return it == aMap.end() ? nullptr : &it->second;
    }

    std::unordered_map<std::string, float> _floats;
    std::unordered_map<std::string, glm::vec4> _vectors;
    std::unordered_map<std::string, glm::mat4> _matrices;
    std::unordered_map<std::string, std::vector<glm::vec4>> _vectorArrays;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
};

} // namespace Render
