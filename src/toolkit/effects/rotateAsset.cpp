/*
 * Update turns the referenced object each frame and does nothing without one.
 */
#include "src/toolkit/effects/rotateAsset.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void rotateAsset::Update()
{
    if (Engine::GameObject* object = rotAsset.Get()) {
        // Scaling by frame time keeps the speed independent of frame rate: 100 degrees per second
        // over 0.02 seconds gives 2.
        object->GetTransform()->Rotate(glm::vec3(0.0f, 0.0f, rotSpeed * Engine::Time::GetDeltaTime()),
                                       Engine::Space::Self);
    }
}

void rotateAsset::DescribeProperties(Engine::PropertyTable<rotateAsset> aTable)
{
    aTable.Reference("rotAsset", &rotateAsset::rotAsset).Field("rotSpeed", &rotateAsset::rotSpeed);
}
