/*
 * Chooses which variant of a shader to draw with and compiles its programs when they are first
 * asked for. The constructor puts variants and keyword names into a fixed order, and program
 * lookup relies on it: the position of a variant and a mask of keyword bits form the key. A
 * compiled entry belongs to one generation of the graphics device and is built again when that
 * changes. Global values, the global detail limit and the build counter are shared by all shaders
 * through one registry.
 */
#include "platform/render/Shader.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderLog.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <map>

namespace Render {

// The outcome of one build for a variant and keyword mask. A failure is kept too, so a broken
// source is not compiled again at each draw.
struct Shader::Compiled {
    std::unique_ptr<ShaderProgram> program;
    std::uint64_t generation = 0;
    bool failed = false;
};

namespace {

struct ShaderRegistry {
    ShaderProperties globals;
    int globalMaximumLOD = INT_MAX;
    std::size_t programsBuilt = 0;
};

// The source with "#define NAME" for each keyword of the mask after its
// first line (the #version line must stay first).
std::string WithKeywords(const std::string& aSource, const std::vector<std::string>& aNames, std::uint32_t aMask)
{
    if (aMask == 0)
        return aSource;
    std::string defines;
    // Bit i stands for name i: with names A, B and C, mask 5 defines A and C. The constructor
    // keeps at most 32 names, so the shift stays within the mask's width.
    for (std::size_t i = 0; i < aNames.size(); ++i) {
        if (aMask & (std::uint32_t{1} << i))
            defines += "#define " + aNames[i] + "\n";
    }
    const std::size_t end = aSource.find('\n');
    // A source of a single line without a line break needs one added before the defines.
    if (end == std::string::npos)
        return aSource + "\n" + defines;
    return aSource.substr(0, end + 1) + defines + aSource.substr(end + 1);
}

ShaderRegistry& Registry()
{
    // Built on first call, so globals can also be set while other static objects are being
    // constructed.
    static ShaderRegistry registry;
    return registry;
}

} // namespace

Shader::Shader(std::string aName, int aRenderQueue, std::vector<ShaderProperty> aProperties,
               std::vector<ShaderVariant> aVariants, std::vector<ShaderKeyword> aKeywords)
    : _name(std::move(aName)), _renderQueue(aRenderQueue), _properties(std::move(aProperties)),
      _variants(std::move(aVariants)), _keywordRules(std::move(aKeywords))
{
    // Highest level first, which GetActiveVariant needs to find the best fit with one pass.
    std::sort(_variants.begin(), _variants.end(),
              [](const ShaderVariant& aLeft, const ShaderVariant& aRight) { return aLeft.lod > aRight.lod; });
    // Rules that share a name share one bit, given in order of first appearance.
    for (const ShaderKeyword& rule : _keywordRules) {
        if (std::find(_keywordNames.begin(), _keywordNames.end(), rule.name) == _keywordNames.end())
            _keywordNames.push_back(rule.name);
    }
    if (_keywordNames.size() > 32) {
        LogError("Render: shader " + _name + " has more than 32 keywords; the rest are never defined");
        _keywordNames.resize(32);
    }
}

// The third name gives 1 << 2 = 4. An unknown name gives 0, which changes nothing when combined
// into a mask.
std::uint32_t Shader::KeywordBit(const std::string& aName) const
{
    const auto it = std::find(_keywordNames.begin(), _keywordNames.end(), aName);
    return it == _keywordNames.end() ? 0 : std::uint32_t{1} << (it - _keywordNames.begin());
}

std::size_t Shader::GetProgramBuildCount()
{
    return Registry().programsBuilt;
}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(const std::string& aName)
{
    std::shared_ptr<Shader> shader = ShaderLibrary::Find(aName);
    if (!shader)
        LogError("Render: shader not found: " + aName);
    return shader;
}

std::vector<std::string> Shader::GetBuiltinNames()
{
    return ShaderLibrary::GetNames();
}

// The programs outlast the local pointer because ShaderLibrary keeps the shaders it made. Until
// the device is ready, GetProgram returns null and nothing is compiled.
void Shader::WarmupAllShaders()
{
    for (const std::string& name : GetBuiltinNames()) {
        if (auto shader = Find(name))
            shader->GetProgram();
    }
}

int Shader::GetGlobalMaximumLOD()
{
    return Registry().globalMaximumLOD;
}

void Shader::SetGlobalMaximumLOD(int aLod)
{
    Registry().globalMaximumLOD = aLod;
}

void Shader::SetGlobalFloat(const std::string& aName, float aValue)
{
    Registry().globals.SetFloat(aName, aValue);
}

void Shader::SetGlobalInt(const std::string& aName, int aValue)
{
    // Stored as a float, so GetGlobalFloat reads it back; whole numbers beyond 16777216 may be
    // rounded.
    Registry().globals.SetFloat(aName, static_cast<float>(aValue));
}

void Shader::SetGlobalColor(const std::string& aName, const Color& aValue)
{
    Registry().globals.SetVector(aName, aValue);
}

void Shader::SetGlobalVector(const std::string& aName, const glm::vec4& aValue)
{
    Registry().globals.SetVector(aName, aValue);
}

void Shader::SetGlobalMatrix(const std::string& aName, const glm::mat4& aValue)
{
    Registry().globals.SetMatrix(aName, aValue);
}

void Shader::SetGlobalTexture(const std::string& aName, std::shared_ptr<Texture> aTexture)
{
    Registry().globals.SetTexture(aName, std::move(aTexture));
}

float Shader::GetGlobalFloat(const std::string& aName)
{
    const float* value = Registry().globals.FindFloat(aName);
    return value ? *value : 0.0f;
}

// Colors and vectors share one store, so either getter reads what either setter wrote.
Color Shader::GetGlobalColor(const std::string& aName)
{
    return GetGlobalVector(aName);
}

glm::vec4 Shader::GetGlobalVector(const std::string& aName)
{
    const glm::vec4* value = Registry().globals.FindVector(aName);
    return value ? *value : glm::vec4(0.0f);
}

glm::mat4 Shader::GetGlobalMatrix(const std::string& aName)
{
    const glm::mat4* value = Registry().globals.FindMatrix(aName);
    return value ? *value : glm::mat4(1.0f);
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& aName)
{
    const std::shared_ptr<Texture>* value = Registry().globals.FindTexture(aName);
    return value ? *value : nullptr;
}

// Refers to the live values: later sets and ClearGlobals show through the reference.
const ShaderProperties& Shader::GetGlobals()
{
    return Registry().globals;
}

void Shader::ClearGlobals()
{
    Registry().globals.Clear();
}

const ShaderProperty* Shader::FindProperty(const std::string& aName) const
{
    for (const ShaderProperty& property : _properties) {
        if (property.name == aName)
            return &property;
    }
    return nullptr;
}

// The stricter of the two limits counts. With levels 300, 200 and 100, a limit of 250 selects 200,
// and a limit of 50 falls back to 100. Needs at least one variant; ShaderLibrary makes no shader
// without one.
const ShaderVariant& Shader::GetActiveVariant() const
{
    const int limit = std::min(_maximumLOD, GetGlobalMaximumLOD());
    for (const ShaderVariant& variant : _variants) {
        if (variant.lod <= limit)
            return variant;
    }
    return _variants.back();
}

ShaderProgram* Shader::GetProgram(std::uint32_t aKeywords)
{
    if (!GraphicsDevice::IsReady())
        return nullptr;
    const ShaderVariant& variant = GetActiveVariant();
    // The variant is a reference into _variants, which does not change after construction, so its
    // distance from the start is a stable index.
    const auto index = static_cast<std::size_t>(&variant - _variants.data());
    // Programs of other variants stay in the map, so moving a limit back and forth does not
    // compile them again.
    std::unique_ptr<Compiled>& compiled = _programs[{index, aKeywords}];
    if (!compiled)
        compiled = std::make_unique<Compiled>();
    const std::uint64_t generation = GraphicsDevice::GetGeneration();
    // A new entry starts at generation 0 and an older one carries the generation it was built for;
    // a mismatch with the device's leads to a build. The number is stored before building, so a
    // failure also holds until the next generation.
    if (compiled->generation != generation) {
        compiled->generation = generation;
        compiled->failed = false;
        std::string name = _name + " LOD " + std::to_string(variant.lod);
        for (std::size_t i = 0; i < _keywordNames.size(); ++i) {
            if (aKeywords & (std::uint32_t{1} << i))
                name += " " + _keywordNames[i];
        }
        compiled->program = ShaderProgram::Build(name, WithKeywords(variant.vertexSource, _keywordNames, aKeywords),
                                                 WithKeywords(variant.fragmentSource, _keywordNames, aKeywords));
        compiled->failed = compiled->program == nullptr;
        ++Registry().programsBuilt;
    }
    // The entry keeps ownership; the pointer ends with the shader or when the entry is rebuilt for
    // a new device generation.
    return compiled->failed ? nullptr : compiled->program.get();
}

// Compiles the program without keywords if needed, and is also false while the device is not
// ready.
bool Shader::IsSupported()
{
    return GetProgram() != nullptr;
}

} // namespace Render
