#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace UI {
class Text;
}
class BigIconButtonBehavior;
class InputFieldBehavior;

namespace ReviewTool {

// Which input field an error marks.
enum class InputFieldType { ALL = 0, EMAIL = 1, PASSWORD = 2 };

// The sign-in form: e-mail, masked password, the login button (the only
// submit) and an error line that shows a frame after it was set; a field in
// error gets a light red background.
class LoginBehavior : public Engine::ComponentT<LoginBehavior, CoreViewBehavior> {
public:
    // The background of a field in error.
    static constexpr Render::Color ERROR_TINT{1.0f, 0.86f, 0.86f, 1.0f};

    static void DescribeProperties(Engine::PropertyTable<LoginBehavior> aTable);
    using OnSubmitDelegate = std::function<void(const std::string&, const std::string&)>;

    Engine::Ref<UI::Text> Title;
    Engine::Ref<BigIconButtonBehavior> loginButton;
    Engine::Ref<InputFieldBehavior> inputEmail;
    Engine::Ref<InputFieldBehavior> inputPassword;
    Engine::Ref<Engine::GameObject> errorField;
    // (e-mail, password)
    FreshOnCopy<OnSubmitDelegate> OnSubmit;

    // Keys "title", "email_placeholder", "password_placeholder".
    void SetUIData(const std::unordered_map<std::string, std::string>& aData);
    void SetErrorMessage(const std::string& aText);
    void SetErrorField(bool aError, InputFieldType aType);
    void OnButtonClickHandler(const std::string& aId);
    void OnEndEditHandler(const std::string& aId, const std::string& aText);

    UI::Text* GetErrorText() const { return errorText.Get(); }
    bool IsMarked(InputFieldType aType) const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    static void MarkField(InputFieldBehavior& aField, std::optional<Render::Color>& aOwnColour, bool aError);

    Engine::Ref<UI::Text> errorText;
    std::optional<std::string> errorUpdate;
    // Each field's own background, put back when its mark goes.
    std::optional<Render::Color> _emailColour;
    std::optional<Render::Color> _passwordColour;
    bool _emailMarked = false;
    bool _passwordMarked = false;
};

} // namespace ReviewTool
