/*
 * Hands the component to AddBody when it is enabled and to RemoveBody when it is disabled, and
 * exposes isKinematic by name.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/PropertyTable.h"
#include "platform/physics/Physics.h"

namespace Physics {

void Rigidbody::DescribeProperties(Engine::PropertyTable<Rigidbody> aTable)
{
    aTable.Field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::OnEnable()
{
    AddBody(this);
}

void Rigidbody::OnDisable()
{
    RemoveBody(this);
}

} // namespace Physics
