#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"

#include "platform/engine/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

class BigIconButtonBehavior;
class SmallIconButtonBehavior;

namespace UI {
class Image;
class InputField;
class Text;
} // namespace UI

// The code-entry popup: one input for a transfer code, the error under it
// while the code is rejected, and the transfer button.
class EnterTransferCodeBehavior : public Engine::ComponentT<EnterTransferCodeBehavior, CoreViewBehavior> {
public:
    using OnMenuButtonClickType = std::function<void(const std::string&)>;

    static void DescribeProperties(Engine::PropertyTable<EnterTransferCodeBehavior> aTable);

    OnMenuButtonClickType OnClick;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> SubTitle;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<BigIconButtonBehavior> TransferButton;
    Engine::Ref<UI::InputField> TransferCode;
    Engine::Ref<UI::Text> TransferCodeError;
    Engine::Ref<UI::Image> Separator;

    EnterTransferCodeBehavior() = default;
    // Copied by its property table (Instantiate).
    EnterTransferCodeBehavior(const EnterTransferCodeBehavior&) = delete;

    // An empty, focused input without the error.
    void Init();
    void SetUIData(const nlohmann::json& aTable);
    std::string GetTransferCode() const;
    void SetTransferCodeError(const std::string& aText);
    void ShowTransferCodeError(bool aShow);

protected:
    void OnStart() override;

private:
    void OnButtonClick(const std::string& aId);
};
