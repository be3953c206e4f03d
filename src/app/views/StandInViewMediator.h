#pragma once

#include "platform/engine/Ref.h"
#include "src/app/model/MenuState.h"
#include "src/app/views/BaseViewMediator.h"

#include <memory>
#include <optional>
#include <string>

namespace Bikeloft {

class AppStateVO;

// One screen for every state whose subsystem is not built yet: it names
// the state and the missing subsystem, offers a button per segment at
// "Home" (the world map's segment, then its carousel), and goes back to the
// previous state. An open main menu is named the same way until the menu exists.
class StandInViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "StandInViewMediator";
    static constexpr const char* VIEW_NAME = "StandInView";
    static constexpr const char* MESSAGE_PATH = "Message";
    static constexpr const char* SEGMENTS_PATH = "Segments";
    static constexpr const char* SEGMENT_BUTTON_PATH = "SegmentButton";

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
    void FillSegmentButtons(bool aShow);
    void OnSegment(const std::string& aName);

    std::shared_ptr<AppStateVO> _state;
    MenuState _menuState = MenuState::Close;
    bool _segmentsFilled = false;
};

} // namespace Bikeloft
