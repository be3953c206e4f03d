#pragma once

#include "platform/render/Shader.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {

// The built-in shader set: GLSL ES 3.00 sources, declared properties and
// render state, made on demand by name.
class BuiltinShaders {
public:
    static std::vector<std::string> GetNames();
    // Null when there is no built-in shader of that name.
    static std::shared_ptr<Shader> Create(const std::string& aName);
    // Values of uniforms that shaders read but do not declare (the ghosting
    // globals): their neutral look when nobody set them.
    static const ShaderProperty* FindHiddenDefault(const std::string& aName);
};

} // namespace Render
