/*
 * Passes NAME to the Mvc::Mediator base and does nothing else.
 */
#include "src/utilities/CameraMediator.h"

CameraMediator::CameraMediator() : Mvc::Mediator(NAME) {}
