#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

namespace ReviewTool {

// The home background behind loading and sign-in.
class StartViewBehaviour : public Engine::ComponentT<StartViewBehaviour, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<StartViewBehaviour> aTable);

    Engine::Ref<Engine::GameObject> HomeBackground;

    void EnableHomeBackground(bool aEnable);
};

} // namespace ReviewTool
