#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"

// The full-screen background behind the UI, with the home picture that can
// be shown or hidden at once or after a wait.
class BlockingBackgroundBehavior : public Engine::ComponentT<BlockingBackgroundBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<BlockingBackgroundBehavior> aTable);

    Engine::Ref<Engine::GameObject> HomeBackground;
    // Seconds until NewState is applied; 0 when nothing is pending.
    float WaitTimer = 0.0f;
    bool NewState = false;

    void EnableHomeBackground(bool aEnable);
    void DelayedEnableHomeBackground(bool aEnable, float aDelay);

protected:
    void OnUpdate() override;
};
