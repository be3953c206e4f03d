#pragma once

#include "src/reviewtool/records/SessionItemStatusDataVO.h"

#include <string>

// Body of a verdict post.
struct APIRequestSessionItemStatusCreate {
    std::string siid;
    std::string status;
    std::string comment;
    SessionItemStatusDataVO data;
};
