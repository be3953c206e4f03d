#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Bikeloft {

class AppStateVO;

// One screen for every state whose subsystem is not built yet: it names
// the state and the missing subsystem, and goes back to the previous state.
class StandInViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "StandInViewMediator";
    static constexpr const char* VIEW_NAME = "StandInView";
    static constexpr const char* MESSAGE_PATH = "Message";

    struct Missing {
        std::string what;
        int subsystem = 0;
    };
    // What stands in for the state; none for the start-up and loading states.
    static std::optional<Missing> MissingFor(const std::string& aState, const std::string& aSubState);
    // "<State>/<SubState>: <what> (subsystem N) is not built yet".
    static std::string MessageFor(const std::string& aState, const std::string& aSubState, const Missing& aMissing);

    StandInViewMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void HandleProductDataLoaded() override;

    // The text shown, or "" while hidden.
    std::string GetMessage() const;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Refresh();
    // "\nSelected model: <name> (<code>)" in the bike selection, else "".
    std::string SelectedModelLine() const;

    std::shared_ptr<AppStateVO> _state;
};

} // namespace Bikeloft
