/*
 * Holds one specification row: a label and its values.
 */
#pragma once

#include <string>
#include <vector>

struct ModelSpecsItemVO {
    std::string Label;
    std::vector<std::string> Values;
};
