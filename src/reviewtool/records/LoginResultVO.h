#pragma once

#include "src/reviewtool/records/APIResultVO.h"
#include "src/reviewtool/records/UserVO.h"

#include <memory>

// Result of a sign-in: the signed-in user with the token.
class LoginResultVO : public APIResultVO {
public:
    std::shared_ptr<UserVO> user;
};
