/*
 * Draws a sub-mesh with a material: the keywords choose the shader program, textures are resolved
 * and bound, then uniforms and GL state are set and the mesh is drawn. A value is searched for in
 * the property block, the material and the globals, in that order, and after them among the
 * declared and hidden defaults. The choice of keywords uses the same search, so a block can change
 * which program is drawn with. DrawDepth lays down depth alone with a separate program but under
 * the render state of the material it stands for, and CoversItsDepth judges which materials
 * qualify by state, queue and cutoff.
 */
#include "platform/render/DrawCall.h"

#include "platform/render/DefaultTextures.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <string>

namespace Render {

namespace {

// The length excludes the terminating zero. The text must be longer than the suffix, so a name cut
// by it is never empty: "_ST" alone does not match.
bool EndsWith(const std::string& aText, const char* aSuffix, std::size_t aLength)
{
    return aText.size() > aLength && aText.compare(aText.size() - aLength, aLength, aSuffix) == 0;
}

// Looks a value up from the highest level down: block, material, globals.
template <class T, class TFind>
const T* Resolve(const ShaderProperties* aBlock, const ShaderProperties& aMaterial, TFind aFind)
{
    // The first level that holds the name ends the search, even with a value of zero, since only a
    // null pointer passes on to the next level.
    if (aBlock) {
        if (const T* value = aFind(*aBlock))
            return value;
    }
    if (const T* value = aFind(aMaterial))
        return value;
    return aFind(Shader::GetGlobals());
}

const ShaderProperty* DeclaredOrHidden(const Shader& aShader, const std::string& aName)
{
    // The shader's own declaration wins over the library's default of the same name.
    const ShaderProperty* property = aShader.FindProperty(aName);
    return property ? property : ShaderLibrary::FindGlobalDefault(aName);
}

glm::vec4 ResolveVector(const std::string& aName, const ShaderProperties* aBlock, const Material& aMaterial)
{
    const glm::vec4* value =
        Resolve<glm::vec4>(aBlock, aMaterial.GetProperties(),
                           [&](const ShaderProperties& aProperties) { return aProperties.FindVector(aName); });
    if (value)
        return *value;
    // Reached when no level sets the vector: "_MainTex_ST" then asks the material for the scale
    // and offset it keeps with "_MainTex". This comes before the declared defaults.
    if (EndsWith(aName, "_ST", 3))
        return aMaterial.GetTextureST(aName.substr(0, aName.size() - 3));
    const ShaderProperty* property = DeclaredOrHidden(*aMaterial.GetShader(), aName);
    return property ? property->defaultValue : glm::vec4(0.0f);
}

float ResolveFloat(const std::string& aName, const ShaderProperties* aBlock, const Material& aMaterial)
{
    const float* value = Resolve<float>(aBlock, aMaterial.GetProperties(), [&](const ShaderProperties& aProperties) {
        return aProperties.FindFloat(aName);
    });
    if (value)
        return *value;
    const ShaderProperty* property = DeclaredOrHidden(*aMaterial.GetShader(), aName);
    // The default of a float is held in the first component of a vector.
    return property ? property->defaultValue.x : 0.0f;
}

std::shared_ptr<Texture> ResolveTexture(const std::string& aName, const ShaderProperties* aBlock,
                                        const Material& aMaterial, bool aCube)
{
    const std::shared_ptr<Texture>* value =
        Resolve<std::shared_ptr<Texture>>(aBlock, aMaterial.GetProperties(), [&](const ShaderProperties& aProperties) {
            return aProperties.FindTexture(aName);
        });
    // A 2D texture cannot serve a cube sampler, nor the reverse. A null or a texture of the wrong
    // kind is replaced by the default at once; the levels below the one it was found in are not
    // searched.
    if (value && *value && (*value)->IsCube() == aCube)
        return *value;
    const ShaderProperty* property = DeclaredOrHidden(*aMaterial.GetShader(), aName);
    return DefaultTextures::ByName(property ? property->defaultTexture : "white", aCube);
}

// Whether a float or vector has a value anywhere (set or declared); one
// that has none is at rest.
bool HasValue(const std::string& aName, const ShaderProperties* aBlock, const Material& aMaterial)
{
    const auto find = [&](const ShaderProperties& aProperties) {
        return aProperties.FindFloat(aName) != nullptr || aProperties.FindVector(aName) != nullptr;
    };
    if ((aBlock && find(*aBlock)) || find(aMaterial.GetProperties()) || find(Shader::GetGlobals()))
        return true;
    return DeclaredOrHidden(*aMaterial.GetShader(), aName) != nullptr;
}

bool IsTextureSet(const std::string& aName, const ShaderProperties* aBlock, const Material& aMaterial)
{
    const std::shared_ptr<Texture>* value =
        Resolve<std::shared_ptr<Texture>>(aBlock, aMaterial.GetProperties(), [&](const ShaderProperties& aProperties) {
            return aProperties.FindTexture(aName);
        });
    return value && *value;
}

// Sets each switch whether on or off, because GL keeps its state from one draw to the next.
void ApplyState(const ShaderRenderState& aState, bool aInvertCulling)
{
    if (aState.blend == BlendMode::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        switch (aState.blend) {
        case BlendMode::Alpha:
            // Alpha has factors of its own so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5
            // + 0.5 * 0.5 = 0.75. With the colour factors it would leave 0.5 * 0.5 + 0.5 * 0.5 =
            // 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // The colour is scaled by its alpha and added, while the alpha of the target stays as
            // it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            // The colour already carries its alpha, so it is added without being scaled again.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Off:
            break;
        }
    }
    glDepthMask(aState.zWrite ? GL_TRUE : GL_FALSE);
    if (aState.zTest) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes too, which a surface needs when DrawDepth has already written its
        // depth.
        glDepthFunc(GL_LEQUAL);
    } else {
        // With the test off GL writes no depth either, whatever the mask above says.
        glDisable(GL_DEPTH_TEST);
    }
    if (aState.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(aState.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    // A mirrored view flips the winding; flipping what counts as front keeps
    // culling and gl_FrontFacing right.
    glFrontFace(aInvertCulling ? GL_CW : GL_CCW);
}

void SetSceneUniforms(const ShaderProgram& aProgram, const PassContext& aPass)
{
    auto location = [&](const char* aName) {
        const ShaderProgram::Uniform* uniform = aProgram.FindUniform(aName);
        // GL ignores a uniform set at location -1, so a program may lack any of the names below.
        return uniform ? uniform->location : -1;
    };
    // Lights past the limit are dropped in list order. The arrays start at zero and are sent in
    // full, so unused slots hold zeros.
    const int count = std::min(static_cast<int>(aPass.lights.size()), DrawCall::kMaxLights);
    glm::vec4 positions[DrawCall::kMaxLights]{};
    glm::vec4 colors[DrawCall::kMaxLights]{};
    glm::vec4 spots[DrawCall::kMaxLights]{};
    float ranges[DrawCall::kMaxLights]{};
    for (int i = 0; i < count; ++i) {
        const LightData& light = aPass.lights[static_cast<std::size_t>(i)];
        positions[i] = light.position;
        colors[i] = light.color;
        spots[i] = light.spot;
        ranges[i] = light.range;
    }
    // Without scene lighting the count is 0, and below the ambient light is black and the fog mode
    // 0, whatever the pass and the render settings hold.
    glUniform1i(location("u_LightCount"), aPass.sceneLighting ? count : 0);
    glUniform4fv(location("u_LightPosition"), DrawCall::kMaxLights, glm::value_ptr(positions[0]));
    glUniform4fv(location("u_LightColor"), DrawCall::kMaxLights, glm::value_ptr(colors[0]));
    glUniform4fv(location("u_LightSpot"), DrawCall::kMaxLights, glm::value_ptr(spots[0]));
    glUniform1fv(location("u_LightRange"), DrawCall::kMaxLights, ranges);
    const glm::vec4 ambient = aPass.sceneLighting ? RenderSettings::GetAmbientLight() : glm::vec4(0.0f);
    glUniform4fv(location("u_Ambient"), 1, glm::value_ptr(ambient));
    const bool fog = aPass.sceneLighting && RenderSettings::GetFog();
    glUniform1i(location("u_FogMode"), fog ? static_cast<int>(RenderSettings::GetFogMode()) : 0);
    const glm::vec4 fogColor = RenderSettings::GetFogColor();
    glUniform4fv(location("u_FogColor"), 1, glm::value_ptr(fogColor));
    glUniform3f(location("u_FogParams"), RenderSettings::GetFogDensity(), RenderSettings::GetFogStartDistance(),
                RenderSettings::GetFogEndDistance());
    glUniform3fv(location("u_CameraPosition"), 1, glm::value_ptr(aPass.cameraPosition));
    glUniform4fv(location("u_TapOffsets"), 4, glm::value_ptr(aPass.tapOffsets[0]));
    const bool shadows = aPass.sceneLighting && aPass.shadowTexture != 0;
    const bool contact = aPass.sceneLighting && aPass.contactTexture != 0;
    glUniformMatrix4fv(location("u_ShadowMatrix"), 1, GL_FALSE, glm::value_ptr(aPass.shadowMatrix));
    glUniform4fv(location("u_ShadowParams"), 1, glm::value_ptr(shadows ? aPass.shadowParams : glm::vec4(0.0f)));
    glUniformMatrix4fv(location("u_ContactMatrix"), 1, GL_FALSE, glm::value_ptr(aPass.contactMatrix));
    glm::vec4 contactParams = contact ? aPass.contactParams : glm::vec4(0.0f);
    // The first component is replaced by a marker: 2 for a draw that casts shadows, 1 for one that
    // does not, which leaves 0 for no contact map. A local copy is changed, as the pass is shared
    // and const.
    if (contact)
        contactParams.x = aPass.castsShadows ? 2.0f : 1.0f;
    glUniform4fv(location("u_ContactParams"), 1, glm::value_ptr(contactParams));
}

} // namespace

std::uint32_t DrawCall::KeywordsOf(const Material& aMaterial, const ShaderProperties* aBlock)
{
    const Shader& shader = *aMaterial.GetShader();
    std::uint32_t mask = 0;
    for (const ShaderKeyword& rule : shader.GetKeywordRules()) {
        const std::uint32_t bit = shader.KeywordBit(rule.name);
        // A zero bit means the shader has no variant bit for the name. Several rules may name one
        // keyword; it is on as soon as one of them holds, so the rest can be skipped.
        if (bit == 0 || (mask & bit) != 0)
            continue;
        // A keyword enabled on the material is on whatever its rule finds.
        bool on = aMaterial.IsKeywordEnabled(rule.name);
        switch (rule.when) {
        case ShaderKeyword::When::TextureSet:
            on = on || IsTextureSet(rule.property, aBlock, aMaterial);
            break;
        case ShaderKeyword::When::FloatNotAtRest:
            // HasValue comes first because a float found nowhere resolves to 0: with a rest value
            // of 1 that would count as moved and switch the keyword on. With a rest value of 0, a
            // value of 0.5 switches it on.
            on = on || (HasValue(rule.property, aBlock, aMaterial) &&
                        ResolveFloat(rule.property, aBlock, aMaterial) != rule.rest.x);
            break;
        case ShaderKeyword::When::VectorNotAtRest:
            on = on || (HasValue(rule.property, aBlock, aMaterial) &&
                        ResolveVector(rule.property, aBlock, aMaterial) != rule.rest);
            break;
        }
        if (on)
            mask |= bit;
    }
    return mask;
}

bool DrawCall::CoversItsDepth(const Material& aMaterial, const ShaderProperties* aBlock)
{
    const ShaderRenderState& state = aMaterial.GetShader()->GetActiveVariant().state;
    // Blending, a late queue, or a state that does not both test and write depth rules the
    // material out.
    if (aMaterial.GetRenderQueue() >= Shader::kQueueAlphaTest || state.blend != BlendMode::Off || !state.zWrite ||
        !state.zTest)
        return false;
    // A material without a cutoff passes, as does one whose cutoff is 0 or less. A positive cutoff
    // means parts of the surface may be left out, so its full shape would be the wrong depth.
    return !HasValue("_AlphaCutoff", aBlock, aMaterial) || ResolveFloat("_AlphaCutoff", aBlock, aMaterial) <= 0.0f;
}

bool DrawCall::DrawDepth(const PassContext& aPass, Mesh& aMesh, int aSubMesh, const Material& aMaterial,
                         const glm::mat4& aModel, Material& aDepthOnly)
{
    ShaderProgram* program = aDepthOnly.GetShader()->GetProgram();
    if (!program || !aMesh.Upload())
        return false;
    glUseProgram(program->GetName());
    for (const ShaderProgram::Uniform& uniform : program->GetUniforms()) {
        // Only the three matrices are filled in here; unlike Draw, no material values, textures or
        // scene uniforms are set.
        if (uniform.name == "u_Model")
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(aModel));
        else if (uniform.name == "u_View")
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(aPass.view));
        else if (uniform.name == "u_Projection")
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(aPass.projection));
    }
    // Culling and depth rules come from the material being drawn, not from aDepthOnly, so the
    // depth covers the same sides as the colour drawn for it.
    ApplyState(aMaterial.GetShader()->GetActiveVariant().state, aPass.invertCulling);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    const bool drawn = aMesh.DrawSubMesh(aSubMesh);
    // The mask is GL state that lasts; left off, the following draws would write no colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // GlCheck stands first so that it runs even when nothing was drawn.
    return GlCheck("the depth of a draw") && drawn;
}

bool DrawCall::Prepare(Material& aMaterial, const ShaderProperties* aBlock)
{
    // Asks for the program by the same mask as Draw, so the answer holds for Draw while the
    // material, the block and the globals stay as they are.
    return aMaterial.GetShader()->GetProgram(KeywordsOf(aMaterial, aBlock)) != nullptr;
}

bool DrawCall::Draw(const PassContext& aPass, Mesh& aMesh, int aSubMesh, Material& aMaterial, const glm::mat4& aModel,
                    const ShaderProperties* aBlock)
{
    Shader& shader = *aMaterial.GetShader();
    ShaderProgram* program = shader.GetProgram(KeywordsOf(aMaterial, aBlock));
    if (!program || !aMesh.Upload())
        return false;

    // Native names first: uploading or resolving a texture binds GL objects.
    struct Binding {
        int unit;
        GLenum target;
        GLuint name;
    };
    std::vector<Binding> bindings;
    for (const ShaderProgram::Uniform& uniform : program->GetUniforms()) {
        // A unit below 0 marks a uniform that is no sampler; the second loop takes those.
        if (uniform.unit < 0)
            continue;
        const bool cube = uniform.type == GL_SAMPLER_CUBE;
        GLuint name = 0;
        if (uniform.name == "u_ShadowMap" || uniform.name == "u_ContactMap") {
            // These two maps belong to the pass and are not searched for among the properties.
            name = uniform.name == "u_ShadowMap" ? aPass.shadowTexture : aPass.contactTexture;
        } else {
            std::shared_ptr<Texture> texture = ResolveTexture(uniform.name, aBlock, aMaterial, cube);
            name = texture->GetNativeTexture();
        }
        if (name == 0)
            name = DefaultTextures::ByName("white", cube)->GetNativeTexture();
        bindings.push_back({uniform.unit, cube ? GLenum(GL_TEXTURE_CUBE_MAP) : GLenum(GL_TEXTURE_2D), name});
    }

    // glUniform calls write to the program in use, so this must come before the loop below and
    // SetSceneUniforms.
    glUseProgram(program->GetName());
    for (const Binding& binding : bindings) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(binding.unit));
        glBindTexture(binding.target, binding.name);
    }
    // Code that binds a texture without choosing a unit then works on unit 0, not on the last one
    // used here.
    glActiveTexture(GL_TEXTURE0);

    // The inverse transpose keeps normals at right angles to the surface when the scale is uneven:
    // a scale of (2, 1, 1) multiplies the x of a normal by 0.5. For a pure rotation it equals the
    // matrix itself.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(aModel)));
    for (const ShaderProgram::Uniform& uniform : program->GetUniforms()) {
        const std::string& name = uniform.name;
        if (uniform.unit >= 0)
            continue;
        if (name == "u_Model") {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(aModel));
        } else if (name == "u_View") {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(aPass.view));
        } else if (name == "u_Projection") {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(aPass.projection));
        } else if (name == "u_NormalMatrix") {
            glUniformMatrix3fv(uniform.location, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        } else if (name.rfind("u_", 0) == 0) {
            // The other "u_" names are left to SetSceneUniforms. This test has to follow the four
            // names above and precede the branches that look names up as properties.
            continue;
        } else if (EndsWith(name, "_TexelSize", 10)) {
            const std::string textureName = name.substr(0, name.size() - 10);
            std::shared_ptr<Texture> texture = ResolveTexture(textureName, aBlock, aMaterial, false);
            const auto width = static_cast<float>(texture->GetWidth());
            const auto height = static_cast<float>(texture->GetHeight());
            glUniform4f(uniform.location, 1.0f / width, 1.0f / height, width, height);
        } else if (uniform.type == GL_FLOAT) {
            glUniform1f(uniform.location, ResolveFloat(name, aBlock, aMaterial));
        } else if (uniform.type == GL_INT) {
            // Integers are kept as floats among the properties, and the cast cuts off the
            // fraction: 2.9 becomes 2.
            glUniform1i(uniform.location, static_cast<int>(ResolveFloat(name, aBlock, aMaterial)));
        } else if (uniform.type == GL_FLOAT_VEC4) {
            if (uniform.size > 1) {
                const std::vector<glm::vec4>* values =
                    Resolve<std::vector<glm::vec4>>(aBlock, aMaterial.GetProperties(), [&](const ShaderProperties& aP) {
                        return aP.FindVectorArray(name);
                    });
                // The smaller count is sent, so GL neither reads past the supplied values nor gets
                // more than the shader declares: 5 values for an array of 8 write 5.
                if (values && !values->empty())
                    glUniform4fv(uniform.location, std::min(uniform.size, static_cast<int>(values->size())),
                                 glm::value_ptr((*values)[0]));
            } else {
                glUniform4fv(uniform.location, 1, glm::value_ptr(ResolveVector(name, aBlock, aMaterial)));
            }
        } else if (uniform.type == GL_FLOAT_VEC3) {
            glUniform3fv(uniform.location, 1, glm::value_ptr(glm::vec3(ResolveVector(name, aBlock, aMaterial))));
        } else if (uniform.type == GL_FLOAT_MAT4) {
            const glm::mat4* value = Resolve<glm::mat4>(
                aBlock, aMaterial.GetProperties(), [&](const ShaderProperties& aP) { return aP.FindMatrix(name); });
            // Matrices have no declared default; one that is set nowhere becomes the identity.
            const glm::mat4 matrix = value ? *value : glm::mat4(1.0f);
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(matrix));
        }
    }
    SetSceneUniforms(*program, aPass);
    ApplyState(shader.GetActiveVariant().state, aPass.invertCulling);
    const bool drawn = aMesh.DrawSubMesh(aSubMesh);
    return GlCheck(("draw with " + shader.GetName()).c_str()) && drawn;
}

} // namespace Render
