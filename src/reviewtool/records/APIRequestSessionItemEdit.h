#pragma once

#include "src/reviewtool/records/SessionItemDataVO.h"

#include <memory>
#include <string>

// Body of an item edit (its review time).
struct APIRequestSessionItemEdit {
    std::string _id;
    std::string title;
    std::string description;
    double reviewTime = 0.0;
    std::shared_ptr<SessionItemDataVO> data;
};
