#pragma once

#include "src/reviewtool/records/ReviewTime.h"
#include "src/reviewtool/records/SessionItemDataVO.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"

#include <memory>
#include <string>
#include <vector>

// One item of a session, as the service sends it and the review flow works
// with it: the verdicts, oldest first; the last is the current status.
class SessionItem {
public:
    SessionItem();

    std::string _id;
    std::string sid;
    std::string title;
    std::string description;
    std::shared_ptr<SessionItemDataVO> data;
    ReviewTime createdAt;
    ReviewTime updatedAt;
    double reviewTime = 0.0;
    std::vector<std::shared_ptr<SessionItemStatusVO>> status;

    // The same values and a list of its own holding the same verdict records.
    std::shared_ptr<SessionItem> Clone() const;
    // The last verdict's status, "new" without one.
    std::string GetCurrentStatus() const;
};
