/*
 * Builds the small scenes that the render tests draw and reads the pixels back. The builders
 * create an engine object, place it, attach its components and return the one a test is likely to
 * change. ReadTarget copies whatever target is active, so the caller binds the target first.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Skybox.h"
#include "platform/render/Texture2D.h"

#include <glm/gtc/matrix_access.hpp>

#include <memory>
#include <string>

namespace RenderTest {

using Render::Camera;

// A camera at (0, 0, -5) looking along +Z at the origin.
inline Render::Camera* MakeCamera(const Render::Color& aBackground = Render::Color(0.0f, 0.0f, 1.0f, 1.0f))
{
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->GetTransform()->SetPosition({0.0f, 0.0f, -5.0f});
    auto* camera = object->AddComponent<Render::Camera>();
    camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(aBackground);
    // At the origin, 5 units away, this shows about 1.8 units above and below the centre.
    camera->SetFieldOfView(40.0f);
    return camera;
}

// Mesh and material are taken by value and moved into the components. A caller that passes a copy
// of its own pointer can still change the material after the object is built.
inline Render::MeshRenderer* MakeObject(const std::string& aName, std::shared_ptr<Render::Mesh> aMesh,
                                        std::shared_ptr<Render::Material> aMaterial,
                                        const glm::vec3& aPosition = glm::vec3(0.0f))
{
    Engine::GameObject* object = Engine::GameObject::Create(aName);
    object->GetTransform()->SetPosition(aPosition);
    object->AddComponent<Render::MeshFilter>()->SetSharedMesh(std::move(aMesh));
    auto* renderer = object->AddComponent<Render::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(aMaterial));
    return renderer;
}

inline std::shared_ptr<Render::Material> UnlitColor(const Render::Color& aColor)
{
    auto material = Render::Material::Create("Unlit/Color");
    material->SetColor(aColor);
    return material;
}

// The whole of the active target (the screen when none) read back.
inline std::shared_ptr<Render::Texture2D> ReadTarget(int aWidth, int aHeight)
{
    // Null when the texture cannot be made or the read fails, which a caller can tell apart from a
    // black image.
    auto image = Render::Texture2D::Create(aWidth, aHeight);
    if (!image || !image->ReadPixels(0, 0, aWidth, aHeight, 0, 0))
        return nullptr;
    return image;
}

} // namespace RenderTest
