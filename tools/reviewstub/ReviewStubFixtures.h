#pragma once

#include "tools/reviewstub/ReviewStub.h"

#include <nlohmann/json.hpp>

#include <vector>

// The stand-in's users ("admin", "lead artist", "reviewer") and five sessions
// over the demo range: one closed, one whose items all carry a final
// verdict, one without items, one with a statusless item and an unknown part
// whose "updatedAt" ties with the empty one, and "Range review" with five
// bikes of five segments. Model codes come bare and with their year, cameras
// full and partial; colours are the catalogue's keys ("BLK", "RED").
namespace ReviewStubFixtures {

std::vector<ReviewStub::User> Users();
nlohmann::json Sessions(const std::vector<ReviewStub::User>& aUsers);

// aCount generated sessions for long lists ("Bulk session <n>", ids
// "s-bulk-<n>", n counting on from aFirstNumber), each older than every
// fixture and than the one before, so a list sorted newest first shows them
// after the fixtures in this order. Each holds two items; the last (the
// oldest) holds aLastItems ("i-bulk-<n>-<k>", k from 1). Every fourth
// session and every fiftieth item has a title too long for two lines.
nlohmann::json BulkSessions(const std::vector<ReviewStub::User>& aUsers, int aFirstNumber, int aCount, int aLastItems);

} // namespace ReviewStubFixtures
