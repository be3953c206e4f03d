#pragma once

#include <map>
#include <string>

namespace ReviewTool {

// The review tool's English texts by localisation key: what a key shows when
// the loaded locale has no text for it. Every key a view asks for is here,
// so no view ever shows a key itself.
class ReviewToolTexts {
public:
    static const std::map<std::string, std::string>& English();
    // The English text of aKey; aKey itself when there is none.
    static std::string EnglishOf(const std::string& aKey);
};

} // namespace ReviewTool
