#pragma once

#include "src/reviewtool/records/ReviewTime.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/records/UserVO.h"

#include <memory>
#include <string>
#include <vector>

// One review session, as the service sends it and the review flow works with
// it; its data is an empty object.
class Session {
public:
    Session() : createdAt(std::chrono::system_clock::now()), updatedAt(createdAt) {}

    std::string _id;
    std::string title;
    std::string description;
    std::shared_ptr<UserVO> owner;
    std::shared_ptr<UserVO> assignee;
    std::string status;
    bool hasData = false;
    ReviewTime createdAt;
    ReviewTime updatedAt;
    std::vector<std::shared_ptr<SessionItem>> sessionItems;
};
