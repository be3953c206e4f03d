/*
 * Connects a button component to a widget that reports clicks by object name and is filled from a
 * table of strings. Awake finds the button and its image and installs one click listener that
 * forwards to OnClick. SetData renames the button and changes its text and sprites, and it looks
 * up the button itself if Awake has not yet done so. Since the name is read when the click
 * happens, a later "id" changes what listeners receive.
 */
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/ButtonThemeVO.h"
#include "src/shared/widgets/WidgetUtility.h"

void SmallIconButtonBehavior::Awake()
{
    _Button = Engine::Ref<UI::Button>(GetComponent<UI::Button>());
    _Icon = Engine::Ref<UI::Image>(GetComponent<UI::Image>());
    if (UI::Button* button = _Button.Get()) {
        // Drops listeners that code added earlier, so one click is forwarded once even if this
        // runs again.
        button->GetOnClick().RemoveAllListeners();
        Engine::Ref<SmallIconButtonBehavior> self(this);
        button->GetOnClick().AddListener([self] {
            SmallIconButtonBehavior* owner = self.Get();
            // The owner is checked first because the listener can outlive it; the button is needed
            // for the name.
            if (owner && owner->_Button && owner->OnClick.GetListenerCount() > 0) {
                owner->OnClick.Invoke(owner->_Button->GetGameObject()->GetName());
            }
        });
    }
}

// A missing key leaves its part unchanged, so a table with just "label" keeps name and sprites.
// Without a button component nothing is applied.
void SmallIconButtonBehavior::SetData(const WidgetData& aData)
{
    if (!_Button) {
        _Button = Engine::Ref<UI::Button>(GetComponent<UI::Button>());
    }
    UI::Button* button = _Button.Get();
    if (!button) {
        return;
    }
    if (const auto it = aData.find("id"); it != aData.end()) {
        button->GetGameObject()->SetName(it->second);
    }
    if (const auto it = aData.find("label"); it != aData.end()) {
        if (auto* text = button->GetGameObject()->GetComponentInChildren<UI::Text>(true)) {
            // Rich text is turned off so that markup in the label shows as plain characters.
            text->SetSupportRichText(false);
            text->SetText(it->second);
        }
    }
    if (const auto it = aData.find("icon"); it != aData.end()) {
        if (auto* image = button->GetComponent<UI::Image>()) {
            _Icon = Engine::Ref<UI::Image>(image);
            // This is the sprite of the button's own image; "buttonIcon" below goes to the child
            // "ButtonIcon" and has its own folder. An "icon" of "close" loads
            // "Components/Buttons/SmallIcons/close".
            image->SetSprite(Engine::Resources::Load<Render::Sprite>(ICON_PATH + it->second));
        }
    }
    if (const auto it = aData.find("buttonIcon"); it != aData.end()) {
        if (auto* image = WidgetUtility::FindChildComponent<UI::Image>(button->GetGameObject(), "ButtonIcon")) {
            image->SetSprite(Engine::Resources::Load<Render::Sprite>(BUTTON_ICON_PATH + it->second));
        }
    }
}

void SmallIconButtonBehavior::ApplyTheme()
{
    // _Theme is passed by reference and is replaced when the object has a ButtonThemer; GetTheme
    // then returns the new one.
    WidgetUtility::ApplyButtonTheme(GetGameObject(), _Theme);
}

void SmallIconButtonBehavior::ApplyColor(UI::Button* aButton, const Render::Color& aColor1,
                                         const Render::Color& aColor2, const Render::Color& aColor3,
                                         bool aChangeLabelColor)
{
    if (!aButton) {
        return;
    }
    Engine::GameObject* object = aButton->GetGameObject();
    if (auto* image = object->GetComponent<UI::Image>()) {
        image->SetColor(aColor1);
    }
    Engine::Transform* transform = object->GetTransform();
    // Goes one level down; images and texts nested deeper keep their colours.
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        Engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        if (auto* image = child->GetComponent<UI::Image>()) {
            image->SetColor(aColor2);
        }
        if (aChangeLabelColor) {
            if (auto* text = child->GetComponent<UI::Text>()) {
                text->SetColor(aColor3);
            }
        }
    }
}

void SmallIconButtonBehavior::DescribeProperties(Engine::PropertyTable<SmallIconButtonBehavior> aTable)
{
    aTable.InternalReference("_Button", &SmallIconButtonBehavior::_Button)
        .InternalReference("_Icon", &SmallIconButtonBehavior::_Icon);
}
