/*
 * Builds a country id from a code and a culture, or splits an id back into the two.
 */
#include "src/catalogue/CountryIDVO.h"

#include <vector>

CountryIDVO::CountryIDVO(const std::string& aCode, const std::string& aCulture)
    : ID(GetCountryID(aCode, aCulture)), Code(aCode), Culture(aCulture)
{}

CountryIDVO::CountryIDVO(const std::string& aId) : ID(aId)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : aId) {
        if (c == Separator) {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // No separator follows the last piece, so it is added here; this also makes pieces[0] exist
    // for an empty id. Further pieces are ignored: EU|en-EU|x gives EU and en-EU.
    pieces.push_back(piece);
    Code = pieces[0];
    Culture = pieces.size() >= 2 ? pieces[1] : "";
}

std::string CountryIDVO::GetCountryID(const std::string& aCode, const std::string& aCulture)
{
    std::string culture = aCulture;
    if (culture.find('-') == std::string::npos) {
        culture += "-" + aCode;
    }
    return aCode + Separator + culture;
}
