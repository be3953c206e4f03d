/*
 * Fills the side menu's widgets from keyed data and reports clicks by name. SetButtonData writes
 * an entry's id into the button object's name, and Report later reads that name back and hands it
 * to OnClick, so the object name is the only link between a click and its meaning. Opening and
 * closing are passed on to the animator on the same object.
 */
#include "src/reviewtool/views/MainMenuBehavior.h"

#include "src/reviewtool/views/MainMenuAnimator.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ReviewTool {

void MainMenuBehavior::DescribeProperties(Engine::PropertyTable<MainMenuBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("ProfileTitle", &MainMenuBehavior::ProfileTitle)
        .Reference("LogoutButton", &MainMenuBehavior::LogoutButton)
        .Reference("SessionsButton", &MainMenuBehavior::SessionsButton)
        .Reference("QuitButton", &MainMenuBehavior::QuitButton)
        .InternalReference("_animator", &MainMenuBehavior::_animator);
}

void MainMenuBehavior::OnStart()
{
    _animator = Engine::Ref<MainMenuAnimator>(GetComponent<MainMenuAnimator>());
    Engine::Ref<MainMenuBehavior> self(this);
    // Takes the handler as a member pointer so that the buttons share one piece of wiring. The
    // view is looked up again at each click, and a click after it is gone does nothing.
    auto wire = [self](UI::Button* aButton, void (MainMenuBehavior::*aHandler)()) {
        if (!aButton)
            return;
        aButton->GetOnClick().AddListener([self, aHandler] {
            if (MainMenuBehavior* view = self.Get())
                (view->*aHandler)();
        });
    };
    wire(LogoutButton.Get(), &MainMenuBehavior::OnLogoutClickHandler);
    wire(SessionsButton.Get(), &MainMenuBehavior::OnSessionsClickHandler);
    // The quit entry stays hidden and is not wired: the tool is closed with its window.
}

void MainMenuBehavior::SetUIData(const std::map<std::string, WidgetData>& aData)
{
    if (const auto it = aData.find("profileTitle"); it != aData.end() && ProfileTitle) {
        if (const auto label = it->second.find("label"); label != it->second.end())
            ProfileTitle->SetText(label->second);
    }
    const std::pair<const char*, UI::Button*> buttons[] = {
        {"logoutButton", LogoutButton.Get()},
        {"sessionsButton", SessionsButton.Get()},
        {"quitButton", QuitButton.Get()},
    };
    for (const auto& [key, button] : buttons) {
        const auto it = aData.find(key);
        // A missing key passes null, which SetButtonData ignores. Callers can therefore send a
        // partial map, such as the profile title alone, and the other entries stay as they are.
        SetButtonData(button, it != aData.end() ? &it->second : nullptr);
    }
}

void MainMenuBehavior::SetButtonData(UI::Button* aButton, const WidgetData* aData)
{
    if (!aButton || !aData)
        return;
    // Renaming the object changes what Report sends, so the id has to match one that the OnClick
    // receiver knows.
    if (const auto it = aData->find("id"); it != aData->end())
        aButton->GetGameObject()->SetName(it->second);
    if (const auto it = aData->find("label"); it != aData->end()) {
        if (UI::Text* text = aButton->GetGameObject()->GetComponentInChildren<UI::Text>(true))
            text->SetText(it->second);
    }
    if (const auto it = aData->find("icon"); it != aData->end()) {
        if (auto* image = aButton->GetGameObject()->GetComponent<UI::Image>()) {
            // The icon value is appended to SMALL_ICON_PATH; if no sprite loads, the current one
            // stays.
            if (auto sprite = Engine::Resources::Load<Render::Sprite>(std::string(SMALL_ICON_PATH) + it->second))
                image->SetSprite(sprite);
        }
    }
}

void MainMenuBehavior::SetMenuOpen(bool aOpen)
{
    GetTransform()->SetAsLastSibling();
    // Before OnStart the cached reference is still empty, so the component is looked up directly.
    // The animator prepares itself inside SetState, which makes such an early call work. The false
    // asks for the sliding version.
    if (MainMenuAnimator* animator = _animator ? _animator.Get() : GetComponent<MainMenuAnimator>())
        animator->SetState(aOpen ? MainMenuAnimator::STATE::STATE_OPEN : MainMenuAnimator::STATE::STATE_CLOSED, false);
}

void MainMenuBehavior::Report(UI::Button* aButton)
{
    // OnClick is empty once the mediator has let go of the view. A button that never got an id
    // reports whatever name its object already has.
    if (aButton && OnClick)
        OnClick(aButton->GetGameObject()->GetName());
}

void MainMenuBehavior::OnLogoutClickHandler()
{
    Report(LogoutButton.Get());
}

void MainMenuBehavior::OnSessionsClickHandler()
{
    Report(SessionsButton.Get());
}

void MainMenuBehavior::OnQuitClickHandler()
{
    Report(QuitButton.Get());
}

} // namespace ReviewTool
