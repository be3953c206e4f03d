#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Render {

class Material;
class Mesh;
class ShaderProperties;

// A light as the shaders see it.
struct LightData {
    glm::vec4 position{0.0f};                // w 0: xyz is the direction towards the light
    glm::vec4 color{0.0f};                   // colour × intensity
    glm::vec4 spot{0.0f, 0.0f, 1.0f, -2.0f}; // xyz light forward, w cosine of the cone (−2: no cone)
    float range = 10.0f;
    int shadows = 0; // LightShadows of the light
};

// What one camera (or a full-screen pass) draws with.
struct PassContext {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    std::vector<LightData> lights;
    bool invertCulling = false;
    // Full-screen passes: no fog, lights or ambient.
    bool sceneLighting = true;
    std::array<glm::vec4, 4> tapOffsets{};
    // The main light's shadow map and the contact map (GL texture names, 0
    // for none) with the matrices and parameters the scene shaders read.
    unsigned shadowTexture = 0;
    glm::mat4 shadowMatrix{1.0f};
    glm::vec4 shadowParams{0.0f};
    unsigned contactTexture = 0;
    glm::mat4 contactMatrix{1.0f};
    glm::vec4 contactParams{0.0f};
    // Whether the surface drawn casts shadows itself (set per draw).
    bool castsShadows = true;
};

// Binds a material's program, state and uniforms and draws one submesh.
class DrawCall {
public:
    static constexpr int kMaxLights = 4;

    // False when the shader has no program (it failed to build) or the mesh
    // cannot be drawn; nothing is drawn then.
    static bool Draw(const PassContext& aPass, Mesh& aMesh, int aSubMesh, Material& aMaterial, const glm::mat4& aModel,
                     const ShaderProperties* aBlock = nullptr);
    // Whether a draw of the material covers exactly the pixels it writes the
    // depth of: opaque, depth tested and written, no alpha cutoff that can
    // discard. Only such draws may have their depth drawn first.
    static bool CoversItsDepth(const Material& aMaterial, const ShaderProperties* aBlock = nullptr);
    // Writes only the depth a Draw of aMaterial would write: the same vertex
    // stage (aDepthOnly is a "Hidden/ShadowDepth" material), aMaterial's
    // culling, colour writes off. Leaves the colour mask on.
    static bool DrawDepth(const PassContext& aPass, Mesh& aMesh, int aSubMesh, const Material& aMaterial,
                          const glm::mat4& aModel, Material& aDepthOnly);
    // The keywords (Shader::GetKeywords bits) a draw of the material with
    // the block would define now.
    static std::uint32_t KeywordsOf(const Material& aMaterial, const ShaderProperties* aBlock = nullptr);
    // Compiles the program such a draw would use now; false when it fails.
    static bool Prepare(Material& aMaterial, const ShaderProperties* aBlock = nullptr);
};

} // namespace Render
