#pragma once

#include "src/reviewtool/records/APIResultVO.h"

// Result of a token check.
class AccessTokenVO : public APIResultVO {
public:
    bool isAccessTokenValid = false;
};
