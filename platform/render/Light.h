#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/render/Color.h"

#include <vector>

namespace Render {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
// Only the brightest directional light casts shadows; soft ones are filtered
// when the quality level allows it.
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light on its object: directional lights shine along the object's +Z,
// point and spot lights from its position up to their range.
class Light : public Engine::ComponentT<Light, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<Light> aTable);
    Light() = default;
    Light(const Light&) = default;
    ~Light() override;

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& GetAllLights();

    LightType GetType() const { return _type; }
    void SetType(LightType aType) { _type = aType; }
    Color GetColor() const { return _color; }
    void SetColor(const Color& aColor) { _color = aColor; }
    float GetIntensity() const { return _intensity; }
    void SetIntensity(float aIntensity) { _intensity = aIntensity; }
    float GetRange() const { return _range; }
    void SetRange(float aRange) { _range = aRange; }
    // Full cone angle in degrees.
    float GetSpotAngle() const { return _spotAngle; }
    void SetSpotAngle(float aDegrees) { _spotAngle = aDegrees; }
    LightShadows GetShadows() const { return _shadows; }
    void SetShadows(LightShadows aShadows) { _shadows = aShadows; }

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType _type = LightType::Point;
    Color _color{1.0f};
    float _intensity = 1.0f;
    float _range = 10.0f;
    float _spotAngle = 30.0f;
    LightShadows _shadows = LightShadows::None;
};

} // namespace Render
