#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <string>

namespace Bikeloft {

class BlockerViewBehavior;

// The click blocker behind the main menu and message boxes: shown while the
// menu is open or a box is up, directly beneath the topmost view; while it
// shows the orbit camera ignores touches. Its close button, which closes the
// menu, shows only while the menu is open. Made on its first show and never
// destroyed, only hidden.
class BlockerViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BlockerViewMediator";
    static constexpr const char* VIEW_NAME = "BlockerView";
    static constexpr int DEFAULT_SIBLING_INDEX = 3;
    static constexpr const char* CLOSE_ID = "close";

    BlockerViewMediator();

    void ShowView(bool aShow) override;
    void InstantiateComponent() override;
    void HandleLocaleUpdated() override;
    // The blocker stays; a hide only deactivates it.
    void HandleCloseView() override {}
    void OnRemove() override;

    void OnClickHandler(const std::string& aId);
    BlockerViewBehavior* GetBehavior() const { return _Behavior.Get(); }

protected:
    // Exactly the menu and message-box notes; none of the base's.
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void HandleCloseMessageBox();
    bool MenuOpen() const;
    void ShowCloseButton(bool aShow);

    Engine::Ref<BlockerViewBehavior> _Behavior;
    int _clickListener = 0;
};

} // namespace Bikeloft
