#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"

#include "platform/engine/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

class BigIconButtonBehavior;
class SmallIconButtonBehavior;

namespace Engine {
class GameObject;
}

namespace UI {
class Text;
}

// The transfer-code popup: a title, a subtitle and the generate button until
// a code is there, then the code and its expiry in their frame.
class GenerateTransferCodeBehavior : public Engine::ComponentT<GenerateTransferCodeBehavior, CoreViewBehavior> {
public:
    using OnMenuButtonClickType = std::function<void(const std::string&)>;

    static void DescribeProperties(Engine::PropertyTable<GenerateTransferCodeBehavior> aTable);

    OnMenuButtonClickType OnClick;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> SubTitle;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<BigIconButtonBehavior> GenerateTransferCodeButton;
    Engine::Ref<UI::Text> TransferCodeSubTitle;
    Engine::Ref<Engine::GameObject> TransferCodeLayer;
    Engine::Ref<Engine::GameObject> TransferCodeContainer;
    Engine::Ref<UI::Text> TransferCode;
    Engine::Ref<UI::Text> TransferCodeValidityLabel;
    Engine::Ref<UI::Text> TransferCodeValidity;

    GenerateTransferCodeBehavior() = default;
    // Copied by its property table (Instantiate).
    GenerateTransferCodeBehavior(const GenerateTransferCodeBehavior&) = delete;

    void Init() { SetShowCode(false); }
    // The code block instead of the subtitle and the generate button.
    void SetShowCode(bool aShow);
    void SetUIData(const nlohmann::json& aTable);
    void SetTransferCodeAndValidity(const std::string& aCode, const std::string& aValidity);

protected:
    void OnStart() override;

private:
    void OnButtonClick(const std::string& aId);
};
