#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Turns a scene object about its own z axis at a steady speed.
class rotateAsset : public Engine::ComponentT<rotateAsset> {
public:
    static void DescribeProperties(Engine::PropertyTable<rotateAsset> aTable);
    Engine::Ref<Engine::GameObject> rotAsset;
    // Degrees per second.
    float rotSpeed = 100.0f;

    void Update() override;
};
