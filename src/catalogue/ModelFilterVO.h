#pragma once

#include <string>
#include <vector>

// One range filter of the filters feed: the models it selects and its button.
struct ModelFilterVO {
    std::vector<std::string> ModelCodes;
    std::string Label;
    int Index = 0;
};
