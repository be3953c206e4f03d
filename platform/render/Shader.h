#pragma once

#include "platform/render/Color.h"
#include "platform/render/ShaderProperties.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Render {

class ShaderProgram;
class Texture;

enum class ShaderPropertyType { Color, Vector, Float, Texture, Cube };
enum class BlendMode { Off, Alpha, Additive, Premultiplied };
enum class CullMode { Back, Front, Off };

// A property a shader declares: its kind and the value it has when neither
// a property block, the material nor a global value sets it. Textures name
// their default: "white", "black", "grey" (cube maps default to black).
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    glm::vec4 defaultValue{0.0f};
    std::string defaultTexture = "white";

    bool operator==(const ShaderProperty&) const = default;
};

// Fixed-function state a shader variant draws with.
struct ShaderRenderState {
    BlendMode blend = BlendMode::Off;
    bool zWrite = true;
    bool zTest = true;
    CullMode cull = CullMode::Back;

    bool operator==(const ShaderRenderState&) const = default;
};

// A keyword a shader's sources test with #ifdef NAME. It is on for a draw
// when the property it watches is in use there (resolved like a uniform:
// block, material, globals): a texture set at all, or a float or vector
// away from its value at rest; or when the material enables it by name.
// Several entries of one name: on when any is. So nothing pays for an
// effect that is not in use, and each combination is compiled once.
struct ShaderKeyword {
    enum class When { TextureSet, FloatNotAtRest, VectorNotAtRest };
    std::string name;
    std::string property;
    When when = When::TextureSet;
    glm::vec4 rest{0.0f};

    bool operator==(const ShaderKeyword&) const = default;
};

// One implementation of a shader at a level of detail; the shader uses the
// first variant (highest first) whose level fits the limits.
struct ShaderVariant {
    int lod = 100;
    std::string vertexSource;
    std::string fragmentSource;
    ShaderRenderState state;

    bool operator==(const ShaderVariant&) const = default;
};

// A shader of the ShaderLibrary, found by name. Uniforms are resolved, highest first,
// from the renderer's property block, the material's set values, the global
// shader values and the declared defaults.
class Shader {
public:
    static constexpr int kQueueBackground = 1000;
    static constexpr int kQueueGeometry = 2000;
    static constexpr int kQueueAlphaTest = 2450;
    static constexpr int kQueueTransparent = 3000;
    static constexpr int kQueueOverlay = 4000;

    // The shader of that name (ShaderLibrary), or null with a logged error.
    static std::shared_ptr<Shader> Find(const std::string& aName);
    // Every name the ShaderLibrary knows: built-in and registered.
    static std::vector<std::string> GetBuiltinNames();
    // Compiles every known shader's active variant (no keywords) now, so the
    // first frame that uses them does not stall.
    static void WarmupAllShaders();
    // Programs linked so far in this process (every variant and keyword
    // combination counts once per device).
    static std::size_t GetProgramBuildCount();

    static int GetGlobalMaximumLOD();
    static void SetGlobalMaximumLOD(int aLod);
    int GetMaximumLOD() const { return _maximumLOD; }
    void SetMaximumLOD(int aLod) { _maximumLOD = aLod; }

    static void SetGlobalFloat(const std::string& aName, float aValue);
    static void SetGlobalInt(const std::string& aName, int aValue);
    static void SetGlobalColor(const std::string& aName, const Color& aValue);
    static void SetGlobalVector(const std::string& aName, const glm::vec4& aValue);
    static void SetGlobalMatrix(const std::string& aName, const glm::mat4& aValue);
    static void SetGlobalTexture(const std::string& aName, std::shared_ptr<Texture> aTexture);
    static float GetGlobalFloat(const std::string& aName);
    static Color GetGlobalColor(const std::string& aName);
    static glm::vec4 GetGlobalVector(const std::string& aName);
    static glm::mat4 GetGlobalMatrix(const std::string& aName);
    static std::shared_ptr<Texture> GetGlobalTexture(const std::string& aName);
    static const ShaderProperties& GetGlobals();
    // Forgets every global value (tests and scene resets).
    static void ClearGlobals();

    const std::string& GetName() const { return _name; }
    int GetRenderQueue() const { return _renderQueue; }
    const std::vector<ShaderProperty>& GetProperties() const { return _properties; }
    const ShaderProperty* FindProperty(const std::string& aName) const;
    bool HasProperty(const std::string& aName) const { return FindProperty(aName) != nullptr; }

    // The variant the current limits select (the lowest one when none fits).
    const ShaderVariant& GetActiveVariant() const;
    // The keywords this shader reacts to, each a bit of a keyword mask in
    // this order, and the rules that turn them on.
    const std::vector<std::string>& GetKeywords() const { return _keywordNames; }
    const std::vector<ShaderKeyword>& GetKeywordRules() const { return _keywordRules; }
    // The bit of a keyword; 0 when the shader has none of that name.
    std::uint32_t KeywordBit(const std::string& aName) const;
    // The linked program of the active variant with the keywords of aKeywords
    // defined, built on first use; null when it does not compile (logged once
    // per combination and device).
    ShaderProgram* GetProgram(std::uint32_t aKeywords = 0);
    bool IsSupported();

    Shader(std::string aName, int aRenderQueue, std::vector<ShaderProperty> aProperties,
           std::vector<ShaderVariant> aVariants, std::vector<ShaderKeyword> aKeywords = {});
    ~Shader();

private:
    std::string _name;
    int _renderQueue;
    std::vector<ShaderProperty> _properties;
    std::vector<ShaderVariant> _variants;
    int _maximumLOD = INT_MAX;
    std::vector<ShaderKeyword> _keywordRules;
    std::vector<std::string> _keywordNames;
    struct Compiled;
    // By variant index and keyword mask.
    std::map<std::pair<std::size_t, std::uint32_t>, std::unique_ptr<Compiled>> _programs;
};

} // namespace Render
