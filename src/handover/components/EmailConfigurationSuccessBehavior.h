/*
 * Declares a popup view with two texts and two buttons, which takes its content through SetUIData
 * and reports clicks through a single callback.
 */
#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"

#include "platform/engine/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

class BigIconButtonBehavior;
class SmallIconButtonBehavior;

namespace UI {
class Text;
}

// The outcome of mailing a configuration: a title, a caption, close and OK.
class EmailConfigurationSuccessBehavior
    : public Engine::ComponentT<EmailConfigurationSuccessBehavior, CoreViewBehavior> {
public:
    using OnMenuButtonClickType = std::function<void(const std::string&)>;

    static void DescribeProperties(Engine::PropertyTable<EmailConfigurationSuccessBehavior> aTable);

    // Called with "close" or "ok"; may stay empty, in which case clicks have no effect.
    OnMenuButtonClickType OnClick;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> Caption;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<BigIconButtonBehavior> OKButton;

    EmailConfigurationSuccessBehavior() = default;
    // Copied by its property table (Instantiate).
    EmailConfigurationSuccessBehavior(const EmailConfigurationSuccessBehavior&) = delete;

    // Reads the keys "title", "caption", "closeButton" and "okButton".
    void SetUIData(const nlohmann::json& aTable);

protected:
    void OnStart() override;

private:
    void OnButtonClick(const std::string& aId);
};
