/*
 * Creates verdict records whose two dates start out equal.
 */
#include "src/reviewtool/records/SessionItemStatusVO.h"

SessionItemStatusVO::SessionItemStatusVO() : createdDate(std::chrono::system_clock::now()), updatedDate(createdDate)
{}

// The default constructor runs first and sets the dates. The creator stays null and postState
// stays Stored until the caller sets them.
SessionItemStatusVO::SessionItemStatusVO(const std::string& aId, std::string aItemId, std::string aComment,
                                         std::shared_ptr<SessionItemStatusDataVO> aData, std::string aStatus)
    : SessionItemStatusVO()
{
    if (!aId.empty())
        _id = aId;
    siid = std::move(aItemId);
    comment = std::move(aComment);
    data = std::move(aData);
    status = std::move(aStatus);
}
