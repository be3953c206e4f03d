#include "src/shared/themes/BaseThemer.h"

#include "src/shared/themes/ThemesProxy.h"

ThemesProxy* BaseThemer::GetThemesProxy()
{
    return ThemesProxy::FindInstance();
}
