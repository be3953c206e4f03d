/*
 * Adds the sessions to the common result fields.
 */
#pragma once

#include "src/reviewtool/records/APIResultVO.h"
#include "src/reviewtool/records/Session.h"

#include <memory>
#include <optional>
#include <vector>

// Result of the session list.
class SessionsListVO : public APIResultVO {
public:
    // Being optional, it tells a missing list from an empty one.
    std::optional<std::vector<std::shared_ptr<Session>>> sessions;
};
