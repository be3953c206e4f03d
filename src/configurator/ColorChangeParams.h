#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>

class PartVO;
namespace UI {
class RectTransform;
}

// One colour request: the bike's colour (no part) or a part's, and the body
// that opens the part colour wheel.
class ColorChangeParams {
public:
    ColorChangeParams(std::string aColorKey, std::shared_ptr<PartVO> aPart = nullptr,
                      Engine::Ref<Engine::GameObject> aPartObject = {},
                      Engine::Ref<UI::RectTransform> aWheelTransform = {})
        : part(std::move(aPart)), partObject(std::move(aPartObject)), colorKey(std::move(aColorKey)),
          wheelTransform(std::move(aWheelTransform))
    {}

    // Null for a bike colour.
    std::shared_ptr<PartVO> part;
    // None: the part's object on the bike.
    Engine::Ref<Engine::GameObject> partObject;
    std::string colorKey;
    // Where the colour wheel is placed; only when it is opened from the part configurator.
    Engine::Ref<UI::RectTransform> wheelTransform;

    std::string ToString() const { return colorKey; }
};
