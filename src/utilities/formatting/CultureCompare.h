#pragma once

#include <memory>
#include <string>
#include <string_view>

struct UCollator;

// Compares texts as people of one culture sort them (ICU collation): accents
// and letter case come after the base letters, so "Österreich" sorts beside
// "Oslo", not after "Zypern". A culture ICU does not know falls back to its
// root order, which is still accent-aware.
class CultureCompare {
public:
    // aCultureName as "de-DE" or "de"; empty takes the current culture.
    explicit CultureCompare(std::string_view aCultureName = {});
    ~CultureCompare();
    CultureCompare(const CultureCompare&) = delete;
    CultureCompare& operator=(const CultureCompare&) = delete;

    // Negative, zero or positive. Without a collator (ICU failed to open
    // one) the texts compare by their bytes.
    int Compare(std::string_view aLeft, std::string_view aRight) const;
    bool Less(std::string_view aLeft, std::string_view aRight) const { return Compare(aLeft, aRight) < 0; }

private:
    UCollator* _collator = nullptr;
};
