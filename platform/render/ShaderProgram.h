#pragma once

#include "platform/render/GlHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {

// A linked GLSL ES program with its active uniforms. Samplers get fixed
// texture units at link time, in the order GL lists them.
class ShaderProgram {
public:
    struct Uniform {
        std::string name;  // without "[0]" for arrays
        unsigned type = 0; // GL type enum
        int location = -1;
        int size = 1;  // array length
        int unit = -1; // texture unit for samplers
    };

    // Null (with the compiler's log) when compiling or linking fails.
    static std::unique_ptr<ShaderProgram> Build(const std::string& aName, const std::string& aVertex,
                                                const std::string& aFragment);

    unsigned GetName() const { return _program.Get(); }
    bool IsLive() const { return _program.IsLive(); }
    const std::vector<Uniform>& GetUniforms() const { return _uniforms; }
    const Uniform* FindUniform(const std::string& aName) const;

private:
    ShaderProgram() = default;

    GlHandle _program{GlHandle::Kind::Program};
    std::vector<Uniform> _uniforms;
};

} // namespace Render
