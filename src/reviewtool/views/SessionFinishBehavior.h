/*
 * Declares a view with one button, whose click reaches the owner through a callback.
 */
#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>

class BigIconButtonBehavior;

namespace ReviewTool {

// The finish button of the finish panel.
class SessionFinishBehavior : public Engine::ComponentT<SessionFinishBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionFinishBehavior> aTable);

    Engine::Ref<BigIconButtonBehavior> FinishButton;
    // May stay empty, in which case a click does nothing; it can be replaced at any time without
    // wiring the button again.
    FreshOnCopy<std::function<void()>> OnButtonClick;

    void SetEnabled(bool aEnabled);

protected:
    void OnStart() override;
};

} // namespace ReviewTool
