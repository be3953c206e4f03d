/*
 * Declares the shade's view component, which knows nothing of the menu itself: it reports the
 * clicked id through one callback and leaves the decision to its owner, BlockerViewMediator.
 */
#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <map>
#include <string>

class BigIconButtonBehavior;

namespace ReviewTool {

// The shade behind the side menu; its "CloseButton" closes the menu.
class BlockerViewBehavior : public Engine::ComponentT<BlockerViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<BlockerViewBehavior> aTable);
    using OnMenuButtonClickType = std::function<void(const std::string&)>;

    // Set by the mediator when it creates the view and set to null in its Unwire, so it is tested
    // before each call.
    FreshOnCopy<OnMenuButtonClickType> OnClick;

    // Key "closeButton": the close button's data.
    void SetUIData(const std::map<std::string, WidgetData>& aData);
    void OnClickHandler(const std::string& aId);

    BigIconButtonBehavior* GetCloseButton() const { return _closeButton.Get(); }

protected:
    void OnAwake() override;

private:
    // Filled in OnAwake; until then, or without a matching child, GetCloseButton returns null.
    Engine::Ref<BigIconButtonBehavior> _closeButton;
};

} // namespace ReviewTool
