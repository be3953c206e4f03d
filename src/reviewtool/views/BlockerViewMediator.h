#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <string>

namespace ReviewTool {

class BlockerViewBehavior;

// The blocker behind the side menu: up while the menu is open, down on its
// close button, the menu's own close and the views "default", "start" and
// "quit"; other view changes leave it as it is.
class BlockerViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BlockerViewMediator";
    static constexpr const char* VIEW_NAME = "BlockerView";
    static constexpr int BLOCKER_SIBLING_INDEX = 100;

    BlockerViewMediator();
    ~BlockerViewMediator() override;

    void ShowView(bool aShow) override;
    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;
    void OnClickHandler(const std::string& aId);
    // Equal to ShowView; nothing calls it.
    void HandleStateUpdated(bool aShow) { ShowView(aShow); }

    BlockerViewBehavior* GetView() const { return _Behavior.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnCloseClick();
    void Unwire() override;

    Engine::Ref<BlockerViewBehavior> _Behavior;
};

} // namespace ReviewTool
