/*
 * Declares an image switch whose state is the public field isOn, applied to Target by SetState.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace Render {
class Sprite;
}
namespace UI {
class Image;
}

// An image that shows one of two sprites.
class ToggleImageBehavior : public Engine::ComponentT<ToggleImageBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<ToggleImageBehavior> aTable);
    Engine::Ref<UI::Image> Target;
    std::shared_ptr<Render::Sprite> OnState;
    std::shared_ptr<Render::Sprite> OffState;
    // Writing this field directly does not change the sprite; use SetIsOn or SetState, or set it
    // before Awake applies it.
    bool isOn = true;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool aOn) { SetState(aOn); }
    // Ignored without Target.
    void SetState(bool aState);

    void Awake() override;
};
