#pragma once

#include "src/reviewtool/records/ReviewTime.h"
#include "src/reviewtool/records/SessionItemStatusDataVO.h"
#include "src/reviewtool/records/UserVO.h"

#include <memory>
#include <string>

// One verdict on an item.
class SessionItemStatusVO {
public:
    // Where the verdict stands with the service; not part of its JSON.
    enum class PostState {
        Stored,  // read from the service, or its post succeeded
        Local,   // given here, not sent yet
        Posting, // its post is under way
        Failed,  // its post failed: not saved
    };

    SessionItemStatusVO();
    // An empty aId keeps the default id.
    SessionItemStatusVO(const std::string& aId, std::string aItemId, std::string aComment,
                        std::shared_ptr<SessionItemStatusDataVO> aData, std::string aStatus);

    std::string _id;
    std::string siid;
    std::string comment;
    std::shared_ptr<UserVO> creator;
    std::shared_ptr<SessionItemStatusDataVO> data;
    std::string status;
    ReviewTime createdDate;
    ReviewTime updatedDate;
    bool closed = false;
    PostState postState = PostState::Stored;
};
