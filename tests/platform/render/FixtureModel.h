#pragma once

#include "platform/render/GltfWriter.h"
#include "platform/render/Mesh.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace RenderTest {

// A small two-part model written as binary glTF: a red unit cube "Body" at
// the origin with a green sphere "Wheel" 1.5 units to its right.
inline std::vector<std::uint8_t> WriteFixtureModel()
{
    Render::GltfWriter writer;
    const int red = writer.AddMaterial("red", Render::Color(1.0f, 0.0f, 0.0f, 1.0f));
    const int green = writer.AddMaterial("green", Render::Color(0.0f, 1.0f, 0.0f, 1.0f));
    auto cube = Render::Mesh::CreateCube(1.0f);
    cube->SetName("BodyMesh");
    auto sphere = Render::Mesh::CreateSphere(0.5f, 16, 12);
    sphere->SetName("WheelMesh");
    const int body = writer.AddNode("Body", writer.AddMesh(*cube, {red}));
    writer.AddNode("Wheel", writer.AddMesh(*sphere, {green}), body, glm::vec3(1.5f, 0.0f, 0.0f));
    return writer.WriteToMemory();
}

} // namespace RenderTest
