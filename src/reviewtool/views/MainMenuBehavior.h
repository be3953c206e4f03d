#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <map>
#include <string>

namespace UI {
class Button;
class Text;
} // namespace UI

namespace ReviewTool {

class MainMenuAnimator;

// The side menu: the reviewer's name and the entries back to the sessions,
// log out and (hidden) close the tool; each click reports its button's
// object name, which SetButtonData set to the entry's id.
class MainMenuBehavior : public Engine::ComponentT<MainMenuBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<MainMenuBehavior> aTable);
    static constexpr const char* SMALL_ICON_PATH = "Components/Buttons/SmallIcons/";

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    Engine::Ref<UI::Text> ProfileTitle;
    Engine::Ref<UI::Button> LogoutButton;
    Engine::Ref<UI::Button> SessionsButton;
    Engine::Ref<UI::Button> QuitButton;

    // Keys "profileTitle" (its "label"), "logoutButton", "sessionsButton", "quitButton".
    void SetUIData(const std::map<std::string, WidgetData>& aData);
    // "id" names the button's object, "label" its first text, "icon" its sprite.
    void SetButtonData(UI::Button* aButton, const WidgetData* aData);
    void SetMenuOpen(bool aOpen);
    void OnLogoutClickHandler();
    void OnSessionsClickHandler();
    void OnQuitClickHandler();

    MainMenuAnimator* GetAnimator() const { return _animator.Get(); }

protected:
    void OnStart() override;

private:
    void Report(UI::Button* aButton);

    Engine::Ref<MainMenuAnimator> _animator;
};

} // namespace ReviewTool
