#pragma once

#include "platform/render/ChangeStamp.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Render {

class Texture;

// Named shader inputs: floats, vectors (colours are vectors), matrices,
// vector arrays and textures. Materials, property blocks and the global
// values each keep one.
class ShaderProperties {
public:
    ShaderProperties() = default;
    // A copy is a set of its own, with a stamp of its own.
    ShaderProperties(const ShaderProperties& aOther)
        : _floats(aOther._floats), _vectors(aOther._vectors), _matrices(aOther._matrices),
          _vectorArrays(aOther._vectorArrays), _textures(aOther._textures)
    {}
    ShaderProperties& operator=(const ShaderProperties& aOther)
    {
        if (this != &aOther && !SameValues(aOther)) {
            _floats = aOther._floats;
            _vectors = aOther._vectors;
            _matrices = aOther._matrices;
            _vectorArrays = aOther._vectorArrays;
            _textures = aOther._textures;
            Touch();
        }
        return *this;
    }
    ShaderProperties(ShaderProperties&& aOther) noexcept
        : _floats(std::move(aOther._floats)), _vectors(std::move(aOther._vectors)),
          _matrices(std::move(aOther._matrices)), _vectorArrays(std::move(aOther._vectorArrays)),
          _textures(std::move(aOther._textures))
    {
        aOther.Clear();
    }
    ShaderProperties& operator=(ShaderProperties&& aOther) noexcept
    {
        if (this != &aOther) {
            _floats = std::move(aOther._floats);
            _vectors = std::move(aOther._vectors);
            _matrices = std::move(aOther._matrices);
            _vectorArrays = std::move(aOther._vectorArrays);
            _textures = std::move(aOther._textures);
            Touch();
            aOther.Clear();
        }
        return *this;
    }
    ~ShaderProperties() = default;

    // Setting a value a set already holds keeps its stamp (values set again
    // on every frame do not make the scene look changed).
    void SetFloat(const std::string& aName, float aValue) { Put(_floats, aName, aValue); }
    void SetVector(const std::string& aName, const glm::vec4& aValue) { Put(_vectors, aName, aValue); }
    void SetMatrix(const std::string& aName, const glm::mat4& aValue) { Put(_matrices, aName, aValue); }
    void SetVectorArray(const std::string& aName, std::vector<glm::vec4> aValues)
    {
        Put(_vectorArrays, aName, std::move(aValues));
    }
    // A null texture is stored as such: it overrides lower levels with none.
    void SetTexture(const std::string& aName, std::shared_ptr<Texture> aTexture)
    {
        Put(_textures, aName, std::move(aTexture));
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
        if (IsEmpty())
            return;
        _floats.clear();
        _vectors.clear();
        _matrices.clear();
        _vectorArrays.clear();
        _textures.clear();
        Touch();
    }

    // New whenever a value is set or the set is cleared (ChangeStamp); the
    // textures' own contents have stamps of their own.
    std::uint64_t GetChangeStamp() const { return _stamp; }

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
    std::uint64_t _stamp = ChangeStamp::Next();

    void Touch() { _stamp = ChangeStamp::Next(); }

    // A NaN never equals itself: set again, it counts as a change.
    template <class TMap, class TValue>
    void Put(TMap& aMap, const std::string& aName, TValue&& aValue)
    {
        auto [it, inserted] = aMap.try_emplace(aName, aValue);
        if (!inserted) {
            if (it->second == aValue)
                return;
            it->second = std::forward<TValue>(aValue);
        }
        Touch();
    }

    bool SameValues(const ShaderProperties& aOther) const
    {
        return _floats == aOther._floats && _vectors == aOther._vectors && _matrices == aOther._matrices &&
               _vectorArrays == aOther._vectorArrays && _textures == aOther._textures;
    }
};

} // namespace Render
