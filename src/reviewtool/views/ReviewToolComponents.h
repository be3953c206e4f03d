#pragma once

namespace ReviewTool {

// The review tool's view component types. The review tool's behaviour and
// view mediators call it on top of ComponentTypes::RegisterAll, so its
// templates can name them; safe to call again.
class ReviewToolComponents {
public:
    static void Register();
};

} // namespace ReviewTool
