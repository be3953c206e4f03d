#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Input {
class GestureRecognizer;
}

// What every part carousel of the part configurator shares: the selection,
// the entries, the tap on the scene and the events the part panels follow.
// The carousels listen to the input controller's pans and taps while they
// are enabled.
class BasePartsCarousel : public Engine::MonoBehaviour {
public:
    // One entry: the scene object that shows the part.
    struct BASE_BIKE_PART {
        virtual ~BASE_BIKE_PART() = default;
        Engine::Ref<Engine::GameObject> bikePart;
    };

    // (index) a swipe or step selected an entry.
    FreshOnCopy<Engine::Event<int>> OnSelectionChanged;
    // A tap on the scene ended without a pan in it.
    FreshOnCopy<Engine::Event<>> OnTouchPart;
    // (opacity) the part details fade.
    FreshOnCopy<Engine::Event<float>> OnUINeedsUpdate;
    // (viewport point) the part details move.
    FreshOnCopy<Engine::Event<glm::vec2>> OnUINeedsRelocation;

    int GetSelected() const { return _selected; }
    int GetPartCount() const { return static_cast<int>(_parts.size()); }
    // Null unless the selection is one of the entries.
    Engine::GameObject* GetSelectedBikePart() const;
    // The scene object of entry aIndex; null outside the entries.
    Engine::GameObject* GetBikePart(int aIndex) const;

    virtual void OnTapHandler(Input::GestureRecognizer* aGesture);
    virtual void OnPanHandler(Input::GestureRecognizer* aGesture) {}
    // Empties the entries; their scene objects stay.
    virtual void Cleanup() { _parts.clear(); }
    // The index the carousel shows as selected.
    virtual int GetDisplayedSelected() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    BasePartsCarousel() = default;
    // Copied by the property table; a copy keeps the selection and starts
    // without entries: they belong to the original's objects.
    BasePartsCarousel(const BasePartsCarousel&) = delete;
    void CopyState(const Engine::Component& aOriginal) override;

    bool _hasTouched = false;
    int _selected = -1;
    std::vector<std::shared_ptr<BASE_BIKE_PART>> _parts;
    glm::vec2 _startSwipePosition{0.0f};
    glm::vec2 _currentSwipePosition{0.0f};
    glm::vec2 _diffSwipePosition{0.0f};
};
