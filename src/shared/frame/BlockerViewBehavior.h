#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <string>
#include <unordered_map>

class BigIconButtonBehavior;

namespace Bikeloft {

// The click blocker behind the main menu and message boxes; its one button,
// the child "CloseButton", reports its id through OnClick.
class BlockerViewBehavior : public Engine::ComponentT<BlockerViewBehavior, CoreViewBehavior> {
public:
    static constexpr const char* CLOSE_BUTTON_PATH = "CloseButton";
    static constexpr const char* CLOSE_BUTTON_KEY = "closeButton";
    using OnMenuButtonClickType = Engine::Event<const std::string&>;

    FreshOnCopy<OnMenuButtonClickType> OnClick;

    BigIconButtonBehavior* GetCloseButton() const { return _closeButton.Get(); }
    // "closeButton" fills the close button.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);

protected:
    void OnAwake() override;

private:
    Engine::Ref<BigIconButtonBehavior> _closeButton;
};

} // namespace Bikeloft
