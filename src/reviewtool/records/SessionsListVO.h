#pragma once

#include "src/reviewtool/records/APIResultVO.h"
#include "src/reviewtool/records/SessionVO.h"

#include <optional>
#include <vector>

// Result of the session list.
class SessionsListVO : public APIResultVO {
public:
    std::optional<std::vector<SessionVO>> sessions;
};
