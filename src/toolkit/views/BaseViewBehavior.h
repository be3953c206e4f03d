#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"

// The view component of simple views that need nothing beyond the base.
class BaseViewBehavior : public Engine::ComponentT<BaseViewBehavior, CoreViewBehavior> {
public:
    BaseViewBehavior() = default;
};
