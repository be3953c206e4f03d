/*
 * Starts an item with equal dates, copies it, and derives its current status from the end of the
 * verdict list.
 */
#include "src/reviewtool/records/SessionItem.h"

#include "src/reviewtool/records/SessionStatus.h"

SessionItem::SessionItem() : createdAt(std::chrono::system_clock::now()), updatedAt(createdAt)
{}

std::shared_ptr<SessionItem> SessionItem::Clone() const
{
    // The copy also shares the data object, so a change made through it shows in both.
    return std::make_shared<SessionItem>(*this);
}

std::string SessionItem::GetCurrentStatus() const
{
    // A null last entry counts as no verdict, even when earlier ones exist.
    if (status.empty() || !status.back())
        return SessionStatus::NEW;
    return status.back()->status;
}
