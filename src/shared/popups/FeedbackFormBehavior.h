#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace UI {
class Text;
}
class BigIconButtonBehavior;
class SmallIconButtonBehavior;

// The feedback popup: where to get help, as a mail button showing the
// feedback address and a manual button. Buttons report their ids through
// OnClick; every element may be missing.
class FeedbackFormBehavior : public Engine::ComponentT<FeedbackFormBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<FeedbackFormBehavior> aTable);

    // (button id)
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> EmailTitle;
    Engine::Ref<UI::Text> ManualTitle;
    Engine::Ref<BigIconButtonBehavior> EmailButton;
    Engine::Ref<BigIconButtonBehavior> ManualButton;
    Engine::Ref<Engine::GameObject> EmailUnderline;

    // Keys "title", "emailTitle", "manualTitle" (their "label"), "sendEmail",
    // "openManual" and "closeButton" (button data). "active" ("true") makes the
    // mail button take taps and shows its underline, and shows the manual
    // title and button.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);

protected:
    void OnStart() override;

private:
    void OnButtonClick(const std::string& aId);
};
