#pragma once

#include <memory>
#include <string>

namespace ReviewTool {

// One application state. PreviousState is set when the record becomes
// current and reaches back one step only.
class AppStateVO {
public:
    AppStateVO(std::string aState, std::string aSubState) : State(std::move(aState)), SubState(std::move(aSubState)) {}

    std::string State;
    std::string SubState;
    std::shared_ptr<AppStateVO> PreviousState;
    std::shared_ptr<AppStateVO> NextState;

    std::string ToString() const { return State + "/" + SubState; }
};

} // namespace ReviewTool
