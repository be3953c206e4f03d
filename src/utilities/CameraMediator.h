/*
 * Declares a mediator that adds only a name to Mvc::Mediator.
 */
#pragma once

#include "platform/mvc/Mediator.h"

class CameraMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "CameraMediator";

    CameraMediator();
};
