/*
 * Lists the component's startRequest flag in its property table under the name "startRequest".
 */
#include "src/startup/devtools/SocketConnectionTestComponent.h"
#include "platform/engine/PropertyTable.h"

void SocketConnectionTestComponent::DescribeProperties(Engine::PropertyTable<SocketConnectionTestComponent> aTable)
{
    aTable.Field("startRequest", &SocketConnectionTestComponent::startRequest);
}
