#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "src/startup/devtools/RequestTestComponent.h"

// Developer tool of the render server's request channel; in this build its
// trigger only clears itself.
class SocketConnectionTestComponent : public Engine::ComponentT<SocketConnectionTestComponent, RequestTestComponent> {
public:
    static void DescribeProperties(Engine::PropertyTable<SocketConnectionTestComponent> aTable);
    bool startRequest = false;

    void Update() override { startRequest = false; }
};
