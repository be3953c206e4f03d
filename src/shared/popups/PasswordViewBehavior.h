#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace UI {
class Button;
class InputField;
} // namespace UI
class BigIconButtonBehavior;

// The access-code popup: a code field, a submit button and a close button
// (the child "CloseButton"); both buttons report their id through OnClick.
class PasswordViewBehavior : public Engine::ComponentT<PasswordViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<PasswordViewBehavior> aTable);
    static constexpr const char* CLOSE_BUTTON_KEY = "closeButton";
    static constexpr const char* SUBMIT_ID = "submit";

    // (button id)
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    Engine::Ref<UI::InputField> inputField;
    Engine::Ref<UI::Button> submitButton;

    // "closeButton" fills and themes the close button.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    void OnClickHandler(const std::string& aId);
    BigIconButtonBehavior* GetCloseButton() const { return _closeButton.Get(); }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    Engine::Ref<BigIconButtonBehavior> _closeButton;
};
