/*
 * Maps a reviewer's verdict to the service's status by comparing the whole text, then choosing the
 * internal or external spelling.
 */
#include "src/reviewtool/records/SessionItemStatus.h"

#include "src/reviewtool/records/SessionStatus.h"

std::string SessionItemStatus::ToSessionStatus(const std::string& aVerdict, bool aExternalUser)
{
    if (aVerdict == APPROVED)
        return aExternalUser ? SessionStatus::EXTERNAL_APPROVED : SessionStatus::INTERNAL_APPROVED;
    if (aVerdict == APPROVED_W_CHANGES)
        return aExternalUser ? SessionStatus::EXTERNAL_APPROVED_W_CHANGES : SessionStatus::INTERNAL_APPROVED_W_CHANGES;
    if (aVerdict == REJECTED)
        return aExternalUser ? SessionStatus::EXTERNAL_REJECTED : SessionStatus::INTERNAL_REJECTED;
    // "external rejected" matches none of the verdicts and comes back as it is, so translating
    // twice does no harm.
    return aVerdict;
}
