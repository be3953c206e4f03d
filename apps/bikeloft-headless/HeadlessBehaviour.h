#pragma once

#include "src/core/CoreBehaviour.h"

// The application behaviour of the headless run: the core start-up and a
// log line once the core is prepared.
class HeadlessBehaviour : public CoreBehaviour {
public:
    HeadlessBehaviour();

protected:
    void InitializeApplication() override;
};
