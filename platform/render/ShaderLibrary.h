#pragma once

#include "platform/render/Shader.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {

// How a shader is made: where it draws in the queue, what it declares and
// its variants by level of detail.
struct ShaderDefinition {
    int renderQueue = Shader::kQueueGeometry;
    std::vector<ShaderProperty> properties;
    std::vector<ShaderVariant> variants;

    bool operator==(const ShaderDefinition&) const = default;
};

// The shaders `Shader::Find` knows: the renderer's built-ins and those an
// application registers by name. A variant's sources may take in a named
// GLSL part with a line of its own: #include "Name". Registrations belong
// to start-up, before the first material asks for the shader: a material
// keeps the shader object it was made with.
class ShaderLibrary {
public:
    // Adds a shader, or replaces the one of that name (a built-in too).
    static void Register(const std::string& aName, ShaderDefinition aDefinition);
    // Adds or replaces a part for #include; shaders made from then on use it.
    static void SetInclude(const std::string& aName, std::string aSource);
    // Adds a keyword rule (ShaderKeyword); every shader whose sources name
    // the keyword takes it, shaders made from then on. The built-in rules
    // come first.
    static void RegisterKeyword(ShaderKeyword aKeyword);
    // The value of a uniform that shaders read but do not declare, when
    // neither a block, the material nor a global value sets it.
    static void RegisterGlobalDefault(ShaderProperty aProperty);

    // Built-in and registered names, sorted.
    static std::vector<std::string> GetNames();
    // One shader object per name, made on first use; null when the name is
    // unknown or a variant takes in an unknown part (logged).
    static std::shared_ptr<Shader> Find(const std::string& aName);
    static const ShaderProperty* FindGlobalDefault(const std::string& aName);

    // Back to the built-ins alone (tests).
    static void Reset();
};

} // namespace Render
