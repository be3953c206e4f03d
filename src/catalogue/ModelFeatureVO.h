/*
 * Holds one product feature as a header and body text.
 */
#pragma once

#include <string>

struct ModelFeatureVO {
    std::string Header;
    std::string Body;
};
