/*
 * Compiles a vertex and a fragment source, links them into a GL program and records its active
 * uniforms. Build fixes the attribute locations Mesh uses before linking, then walks the uniforms
 * and points each sampler at a texture unit. A failure on the way gives null, so a program that is
 * returned has linked. FindUniform later searches the recorded table by name.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLog.h"

namespace Render {

namespace {

// The reported length counts the closing zero and is 0 when there is no log, so the buffer has at
// least one byte. Returning through c_str() ends the text at the first zero.
std::string ShaderLog(GLuint aShader)
{
    GLint length = 0;
    glGetShaderiv(aShader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(aShader, length, nullptr, log.data());
    return log.c_str();
}

// Gives 0 on failure, which is no valid shader name. The failed shader is deleted here, so the
// caller releases only those that compiled.
GLuint Compile(GLenum aStage, const std::string& aSource, const std::string& aName)
{
    GLuint shader = glCreateShader(aStage);
    const char* source = aSource.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        LogError("Render: shader " + aName + (aStage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                 " does not compile: " + ShaderLog(shader));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool IsSampler(GLenum aType)
{
    return aType == GL_SAMPLER_2D || aType == GL_SAMPLER_CUBE;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const std::string& aName, const std::string& aVertex,
                                                    const std::string& aFragment)
{
    GlClearErrors();
    GLuint vertex = Compile(GL_VERTEX_SHADER, aVertex, aName);
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, aFragment, aName) : 0;
    if (!vertex || !fragment) {
        if (vertex)
            glDeleteShader(vertex);
        GlCheck("ShaderProgram::Build");
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> program(new ShaderProgram());
    const GLuint name = program->_program.Create();
    glAttachShader(name, vertex);
    glAttachShader(name, fragment);
    // Bound locations take effect at the next link, so these calls must come before glLinkProgram.
    glBindAttribLocation(name, Mesh::kPositionLocation, "a_Position");
    glBindAttribLocation(name, Mesh::kNormalLocation, "a_Normal");
    glBindAttribLocation(name, Mesh::kUVLocation, "a_UV");
    glBindAttribLocation(name, Mesh::kColorLocation, "a_Color");
    glBindAttribLocation(name, Mesh::kUV2Location, "a_UV2");
    glBindAttribLocation(name, Mesh::kTangentLocation, "a_Tangent");
    glLinkProgram(name);
    // An attached shader is only marked here; GL frees it once the program lets go of it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(name, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(name, length, nullptr, log.data());
        LogError("Render: shader " + aName + " does not link: " + log.c_str());
        GlCheck("ShaderProgram::Build");
        return nullptr;
    }

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so this one must be current before samplers get
    // their units.
    glUseProgram(name);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        Uniform uniform;
        uniform.name.assign(buffer, static_cast<std::size_t>(length));
        // GL lists an array by its first element: "_Points[0]" is kept as "_Points". The location
        // is still asked for with the listed name.
        if (uniform.name.size() > 3 && uniform.name.compare(uniform.name.size() - 3, 3, "[0]") == 0)
            uniform.name.resize(uniform.name.size() - 3);
        uniform.type = type;
        uniform.size = size;
        uniform.location = glGetUniformLocation(name, buffer);
        if (IsSampler(type)) {
            // Only samplers advance the count: sampler, float, sampler gives units 0 and 1.
            uniform.unit = unit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        program->_uniforms.push_back(std::move(uniform));
    }
    glUseProgram(0);
    if (!GlCheck("ShaderProgram::Build"))
        return nullptr;
    return program;
}

const ShaderProgram::Uniform* ShaderProgram::FindUniform(const std::string& aName) const
{
    for (const Uniform& uniform : _uniforms) {
        if (uniform.name == aName)
            return &uniform;
    }
    return nullptr;
}

} // namespace Render
