#pragma once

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
    Engine::Ref<UI::Image> Target;
    std::shared_ptr<Render::Sprite> OnState;
    std::shared_ptr<Render::Sprite> OffState;
    bool isOn = true;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool aOn) { SetState(aOn); }
    // Ignored without Target.
    void SetState(bool aState);

    void Awake() override;
    void RemapReferences(const Engine::ObjectMap& aMap) override;
};
