#pragma once

#include "src/reviewtool/records/SessionItemDataPartVO.h"

#include <string>
#include <vector>

// The bike an item shows. modelCode is a bare code or "2024-VN700" (year,
// one separator, code).
class SessionItemDataConfigurationVO {
public:
    SessionItemDataConfigurationVO() = default;
    SessionItemDataConfigurationVO(std::string aModelCode, int aModelYear, std::string aModelColor,
                                   std::vector<SessionItemDataPartVO> aParts)
        : modelCode(std::move(aModelCode)), modelYear(aModelYear), modelColor(std::move(aModelColor)),
          parts(std::move(aParts))
    {}

    std::string modelCode;
    int modelYear = 0;
    std::string modelColor;
    std::vector<SessionItemDataPartVO> parts;
};
