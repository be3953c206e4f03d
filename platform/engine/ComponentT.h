#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace Engine {

// Gives a component its Clone for Instantiate by copy construction:
//     class Spinner : public Engine::ComponentT<Spinner> { ... };
//     class Camera : public Engine::ComponentT<Camera, Engine::Behaviour> { ... };
// A class derived from such a component derives from ComponentT again with
// its own name: ComponentT<Special, Spinner>.
template <class TDerived, class TBase = MonoBehaviour>
class ComponentT : public TBase {
public:
    using TBase::TBase;

    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<TDerived>(static_cast<const TDerived&>(*this));
    }

protected:
    ComponentT() = default;
    ComponentT(const ComponentT&) = default;
};

} // namespace Engine
