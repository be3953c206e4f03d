#pragma once

#include <string>

// The part of every reply result that explains a failure.
class APIResultVO {
public:
    virtual ~APIResultVO() = default;
    std::string message;
};
