#pragma once

#include "src/reviewtool/records/SessionItemStatusFileVO.h"

#include <optional>
#include <vector>

// The files of a verdict; none until given.
class SessionItemStatusDataVO {
public:
    std::optional<std::vector<SessionItemStatusFileVO>> files;
};
