/*
 * Orders UTF-8 texts by the rules of one culture. The constructor opens an ICU collator, which the
 * object owns until its destructor closes it, and Compare uses it or falls back to bytes.
 */
#include "src/utilities/formatting/CultureCompare.h"

#include "src/utilities/formatting/CultureInfo.h"

#include <unicode/ucol.h>

#include <algorithm>

CultureCompare::CultureCompare(std::string_view aCultureName)
{
    // The current culture is read once, here; a later switch does not reach this object.
    std::string locale(aCultureName.empty() ? std::string_view(CultureInfo::CurrentCulture().Name) : aCultureName);
    // ICU writes locales with an underscore: "de-DE" becomes "de_DE".
    std::replace(locale.begin(), locale.end(), '-', '_');
    UErrorCode status = U_ZERO_ERROR;
    _collator = ucol_open(locale.c_str(), &status);
    if (U_FAILURE(status)) {
        if (_collator) {
            ucol_close(_collator);
        }
        _collator = nullptr;
    }
}

CultureCompare::~CultureCompare()
{
    if (_collator) {
        ucol_close(_collator);
    }
}

int CultureCompare::Compare(std::string_view aLeft, std::string_view aRight) const
{
    if (_collator) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = ucol_strcollUTF8(_collator, aLeft.data(), static_cast<int32_t>(aLeft.size()),
                                                         aRight.data(), static_cast<int32_t>(aRight.size()), &status);
        if (U_SUCCESS(status)) {
            return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
        }
    }
    // Reached without a collator and also when ICU fails on this pair.
    const int bytes = aLeft.compare(aRight);
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}
