#pragma once

#include <string>

// One configured part of an item's bike.
class SessionItemDataPartVO {
public:
    SessionItemDataPartVO() = default;
    SessionItemDataPartVO(std::string aPartCode, std::string aColor)
        : partCode(std::move(aPartCode)), color(std::move(aColor))
    {}

    std::string partCode;
    std::string color;
};
