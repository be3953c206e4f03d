#pragma once

#include "platform/engine/ComponentT.h"

// Placed in the scenes for the iOS tracking prompt; this build asks nothing.
class IDFAAppTrackingiOS : public Engine::ComponentT<IDFAAppTrackingiOS> {
public:
    void Start() override {}
};
