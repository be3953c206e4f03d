/*
 * Fills a Session either with the current time or from the service's record, whose items are
 * turned into separately owned SessionItem objects in the same order.
 */
#include "src/reviewtool/records/Session.h"

Session::Session() : createdAt(std::chrono::system_clock::now()), updatedAt(createdAt)
{}

// The owner and assignee pointers are taken over from the record.
Session::Session(const SessionVO& aSession)
    : _id(aSession._id), title(aSession.title), description(aSession.description), owner(aSession.owner),
      assignee(aSession.assignee), status(aSession.status), hasData(aSession.hasData), createdAt(aSession.createdAt),
      updatedAt(aSession.updatedAt)
{
    sessionItems.reserve(aSession.sessionItems.size());
    for (const SessionItemVO& item : aSession.sessionItems)
        sessionItems.push_back(std::make_shared<SessionItem>(item));
}
