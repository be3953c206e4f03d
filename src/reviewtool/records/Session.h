#pragma once

#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/records/SessionVO.h"

#include <memory>
#include <string>
#include <vector>

// One review session as the review flow works with it.
class Session {
public:
    Session();
    explicit Session(const SessionVO& aSession);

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
