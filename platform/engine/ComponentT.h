#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/MonoBehaviour.h"

namespace Engine {

// Gives a component its Clone for Instantiate:
//     class Spinner : public Engine::ComponentT<Spinner> { ... };
//     class Camera : public Engine::ComponentT<Camera, Engine::Behaviour> { ... };
// A class derived from such a component derives from ComponentT again with
// its own name: ComponentT<Special, Spinner>.
// A copyable class is copied by copy construction, every member. A class
// that deletes its copy constructor is copied by its property table: the
// copy is made fresh (with the original's enabled flag), takes every declared
// property, then what its CopyState override copies besides (Component).
template <class TDerived, class TBase = MonoBehaviour>
class ComponentT : public TBase {
public:
    using TBase::TBase;

    std::unique_ptr<Component> Clone() const override
    {
        const TDerived& original = static_cast<const TDerived&>(*this);
        if constexpr (std::is_copy_constructible_v<TDerived>) {
            return std::make_unique<TDerived>(original);
        } else {
            auto copy = std::make_unique<TDerived>();
            if constexpr (std::is_base_of_v<Behaviour, TDerived>) {
                TBase::CopyEnabled(original, *copy);
            }
            return copy;
        }
    }

    bool IsCopiedByTable() const override { return !std::is_copy_constructible_v<TDerived>; }

protected:
    ComponentT() = default;
    ComponentT(const ComponentT&) = default;
};

} // namespace Engine
