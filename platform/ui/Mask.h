#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"

namespace UI {

// Clips the object's children to its rectangle; its own graphic is drawn
// only when asked.
class Mask : public Engine::ComponentT<Mask, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<Mask> aTable);
    Mask() = default;
    Mask(const Mask&) = default;

    bool GetShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool aShow) { _showMaskGraphic = aShow; }

private:
    bool _showMaskGraphic = true;
};

} // namespace UI
