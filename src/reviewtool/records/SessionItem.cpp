#include "src/reviewtool/records/SessionItem.h"

#include "src/reviewtool/records/SessionStatus.h"

SessionItem::SessionItem() : createdAt(std::chrono::system_clock::now()), updatedAt(createdAt)
{}

SessionItem::SessionItem(const SessionItemVO& aItem)
    : _id(aItem._id), sid(aItem.sid), title(aItem.title), description(aItem.description), data(aItem.data),
      createdAt(aItem.createdAt), updatedAt(aItem.updatedAt), reviewTime(aItem.reviewTime), status(aItem.status)
{}

std::shared_ptr<SessionItem> SessionItem::Clone() const
{
    return std::make_shared<SessionItem>(*this);
}

std::string SessionItem::GetCurrentStatus() const
{
    if (status.empty() || !status.back())
        return SessionStatus::NEW;
    return status.back()->status;
}
