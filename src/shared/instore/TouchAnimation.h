#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Routine.h"

#include <functional>

// One touch hint of the attract screen: it plays its animator's clip (plus
// `delay`) once and destroys its object, raising OnAnimationDestroyed first.
// Disabled (its layer hidden) it destroys itself without the callback.
class TouchAnimation : public Engine::ComponentT<TouchAnimation> {
public:
    static void DescribeProperties(Engine::PropertyTable<TouchAnimation> aTable);

    std::function<void()> OnAnimationDestroyed;
    float animationWidth = 512.0f;
    float animationHeight = 512.0f;
    float delay = -0.5f;
    float animationTime = 0.0f;
    bool isRunning = false;

    TouchAnimation() = default;
    // Copied by its property table (Instantiate).
    TouchAnimation(const TouchAnimation&) = delete;

    void Start() override;
    void OnDisable() override;

private:
    Engine::Routine Play();
};
