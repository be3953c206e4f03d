#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Turns a scene object about its own z axis at a steady speed.
class rotateAsset : public Engine::ComponentT<rotateAsset> {
public:
    Engine::Ref<Engine::GameObject> rotAsset;
    // Degrees per second.
    float rotSpeed = 100.0f;

    void Update() override;
};
