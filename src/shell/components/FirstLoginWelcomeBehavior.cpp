/*
 * Fills the welcome popup's texts and buttons and passes the clicks of both buttons on through one
 * OnClick event. The references come from the property table, and each is tested before use, so a
 * layout may leave parts out.
 */
#include "src/shell/components/FirstLoginWelcomeBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Text.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

namespace Bikeloft {

void FirstLoginWelcomeBehavior::DescribeProperties(Engine::PropertyTable<FirstLoginWelcomeBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("Title", &FirstLoginWelcomeBehavior::Title)
        .Reference("Caption", &FirstLoginWelcomeBehavior::Caption)
        .Reference("ShowBikeButton", &FirstLoginWelcomeBehavior::ShowBikeButton)
        .Reference("GoToHomeButton", &FirstLoginWelcomeBehavior::GoToHomeButton);
}

void FirstLoginWelcomeBehavior::OnStart()
{
    // The listeners are stored in the buttons, so they hold a Ref and not a bare this; a click
    // after the view is gone then finds null and does nothing.
    Engine::Ref<FirstLoginWelcomeBehavior> self(this);
    for (BigIconButtonBehavior* button : {ShowBikeButton.Get(), GoToHomeButton.Get()}) {
        if (!button) {
            continue;
        }
        button->OnClick.AddListener([self](const std::string& aId) {
            if (FirstLoginWelcomeBehavior* view = self.Get()) {
                // The button's id is passed on unchanged, which is how a receiver tells the two
                // buttons apart.
                view->OnClick.Invoke(aId);
            }
        });
    }
}

void FirstLoginWelcomeBehavior::Init(const std::string& aTitle, const std::string& aCaption)
{
    if (UI::Text* title = Title.Get()) {
        title->SetText(aTitle);
    }
    if (UI::Text* caption = Caption.Get()) {
        caption->SetText(aCaption);
    }
}

void FirstLoginWelcomeBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    for (auto [key, button] :
         {std::pair{"showBikeButton", ShowBikeButton.Get()}, std::pair{"goToHomeButton", GoToHomeButton.Get()}}) {
        const auto found = aData.find(key);
        // A button without an entry in the data keeps what it showed before.
        if (button && found != aData.end()) {
            button->SetData(found->second);
            button->ApplyTheme();
        }
    }
}

} // namespace Bikeloft
