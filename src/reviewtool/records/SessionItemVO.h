/*
 * Holds one item's fields with its data and its list of verdicts; data is null and the list empty
 * until filled.
 */
#pragma once

#include "src/reviewtool/records/ReviewTime.h"
#include "src/reviewtool/records/SessionItemDataVO.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"

#include <memory>
#include <string>
#include <vector>

// One item of a session as the service sends it.
class SessionItemVO {
public:
    // updatedAt copies createdAt, which must stay declared before it, because members are
    // initialised in declaration order.
    SessionItemVO() : createdAt(std::chrono::system_clock::now()), updatedAt(createdAt) {}

    std::string _id;
    std::string sid;
    std::string title;
    std::string description;
    std::shared_ptr<SessionItemDataVO> data;
    ReviewTime createdAt;
    ReviewTime updatedAt;
    double reviewTime = 0.0;
    std::vector<std::shared_ptr<SessionItemStatusVO>> status;
};
