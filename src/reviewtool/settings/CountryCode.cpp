/*
 * Derives the id from Code and CultureName on each call, so it follows changes to either;
 * CultureCode plays no part.
 */
#include "src/reviewtool/settings/CountryCode.h"

#include "src/catalogue/CountryIDVO.h"

std::string CountryCode::GetID() const
{
    return CountryIDVO::GetCountryID(Code, CultureName);
}
