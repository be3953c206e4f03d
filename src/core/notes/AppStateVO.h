#pragma once

#include <memory>
#include <string>

namespace Bikeloft {

// One application state (state, sub-state), shared by reference: the body of
// every state request, announcement and back request. The state proxy keeps
// the record it is given, so a sender that edits a record it sent edits the
// current state. Kept with the core's notes because parts of the core (the
// web view, the audio) send and hear those notes.
class AppStateVO {
public:
    AppStateVO(std::string aState, std::string aSubState);

    std::string State;
    // "default" when the state has none.
    std::string SubState;
    // Written by the proxy when the record becomes current: a new record
    // without a previous state of its own, so the history is one step deep.
    std::shared_ptr<AppStateVO> PreviousState;
    std::shared_ptr<AppStateVO> NextState;

    // "State:SubState", for logs and recorders.
    std::string ToString() const;
};

} // namespace Bikeloft
