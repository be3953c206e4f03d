#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>

class Session;
class ToggleImageBehavior;
namespace UI {
class Button;
}

namespace ReviewTool {

// The shell of the review screen: one button shows or hides all review
// panels at once, so the reviewer can look at the bike alone.
class ReviewBehaviour : public Engine::ComponentT<ReviewBehaviour, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<ReviewBehaviour> aTable);

    Engine::Ref<UI::Button> UIVisibilityButton;
    Engine::Ref<ToggleImageBehavior> UIVisibilityToggle;
    bool UIVisible = true;
    FreshOnCopy<std::function<void(bool)>> OnUIVisibilityChange;

    void SetData(const std::shared_ptr<Session>& aSession);
    void SetUIVisible(bool aVisible);

private:
    int _listener = 0;
};

} // namespace ReviewTool
