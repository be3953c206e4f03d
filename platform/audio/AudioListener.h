#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"

namespace Audio {

// Where the 3D sources are heard from (the first active listener); without
// one they are heard from the world origin.
class AudioListener : public Engine::ComponentT<AudioListener, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<AudioListener> aTable);
};

} // namespace Audio
