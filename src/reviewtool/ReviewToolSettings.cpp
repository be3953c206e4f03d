/*
 * Builds the review service's API address from a base address.
 */
#include "src/reviewtool/ReviewToolSettings.h"

std::string ReviewToolSettings::ApiUrlOf(std::string aBase)
{
    // back() needs a character, so empty() is tested first; "x" and "x/" both give "x/api/".
    if (aBase.empty() || aBase.back() != '/')
        aBase += '/';
    return aBase + "api/";
}
