/*
 * Gives the themers their common way to the themes proxy and describes ThemeId as a property.
 */
#include "src/shared/themes/BaseThemer.h"
#include "platform/engine/PropertyTable.h"

#include "src/shared/themes/ThemesProxy.h"

ThemesProxy* BaseThemer::GetThemesProxy()
{
    return ThemesProxy::FindInstance();
}

void BaseThemer::DescribeProperties(Engine::PropertyTable<BaseThemer> aTable)
{
    aTable.Field("ThemeId", &BaseThemer::ThemeId);
}
