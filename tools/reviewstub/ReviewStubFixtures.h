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

} // namespace ReviewStubFixtures
