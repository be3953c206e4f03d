#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/configurator/components/BasePartsCarousel.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace Render {
class MeshRenderer;
}

// The 3D part carousel: the candidate parts' preview objects in a row beside
// the bike, the selected one on its mount point. A pan moves the row with the
// finger; letting go past a threshold steps the selection, else the row eases
// back. It tells the part details where to stand and how opaque to be.
class PartsCarousel3D : public Engine::ComponentT<PartsCarousel3D, BasePartsCarousel> {
public:
    static void DescribeProperties(Engine::PropertyTable<PartsCarousel3D> aTable);

    struct BIKE_PART_3D : BASE_BIKE_PART {
        glm::vec3 initPos{0.0f};
        Engine::Ref<Render::MeshRenderer> renderer;
    };

    // World units between neighbours along the axis.
    float spacing = 0.7f;
    // Yaw of the axis in degrees: (cos, 0, -sin) of it.
    float orientation = 0.0f;
    // Fraction of the way to the target covered per frame.
    float speed = 0.2f;
    // A pan over half the screen width moves the row by this many spacings.
    float swipeSensitivity = 0.5f;
    // Spacings the row must have moved for a pan to change the selection.
    float selectionSensitivity = 0.2f;
    // Spacings away from rest at which the part details are fully transparent.
    float uiAlphaSensitivity = 0.5f;
    // Fractions of the screen; kept for the templates, no pan is limited by it.
    glm::vec2 swipeAreaMin{0.0f, 0.0f};
    glm::vec2 swipeAreaMax{1.0f, 1.0f};
    // From the selected part's bounds centre to the anchor of the part details.
    glm::vec3 centerOffsetForUI{0.0f};

    void Populate(const std::vector<Engine::GameObject*>& aParts, int aSelected);
    void AdvanceLeft();
    void AdvanceRight();
    // The anchor of the part details as a viewport point; (0.5, 0.5) without a selected renderer.
    glm::vec2 GetPositionForUI() const;
    int GetDisplayedSelected() const override { return _selected; }
    void OnPanHandler(Input::GestureRecognizer* aGesture) override;

    // Depth first: the object's own renderer, else the first below it in child order.
    static Render::MeshRenderer* FindRenderer(Engine::GameObject* aObject);

    const glm::vec3& GetTargetPosition() const { return _targetPosition; }
    glm::vec3 RestPosition(int aIndex) const;

    void LateUpdate() override;

private:
    // Only after a change of the layout parameters, unless forced (a fill's new entries).
    void UpdatePosition(bool aForce);

    float _spacing = 0.0f;
    float _orientation = 0.0f;
    glm::vec3 _centerOffsetForUI{0.0f};
    float _offset = 0.0f;
    glm::vec3 _dir{1.0f, 0.0f, 0.0f};
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
    glm::vec4 _swipeArea{0.0f};
    float _oldUIAlpha = -1.0f;
    glm::vec2 _oldScreenPos{0.0f};
};
