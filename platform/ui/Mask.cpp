/*
 * Exposes showMaskGraphic to the property table through its getter and setter.
 */
#include "platform/ui/Mask.h"
#include "platform/engine/PropertyTable.h"

namespace UI {

void Mask::DescribeProperties(Engine::PropertyTable<Mask> aTable)
{
    aTable.Field("showMaskGraphic", &Mask::GetShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

} // namespace UI
