/*
 * Finds the parts of a button among its object and children, fills them from a key/value map and
 * passes clicks on with the button's id. Create does the look-ups and the click wiring; SetData
 * and UpdateLabel also work before Awake by fetching what they lack. The pointer handlers keep
 * _pressed and choose the label colour through SetTextColor, which needs a theme with a label
 * colour.
 */
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/ButtonThemeVO.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemeVO.h"
#include "src/shared/widgets/WidgetUtility.h"

void BigIconButtonBehavior::Awake()
{
    Create();
}

void BigIconButtonBehavior::Create()
{
    _created = true;
    _Button = Engine::Ref<UI::Button>(GetComponent<UI::Button>());
    _Text = Engine::Ref<UI::Text>(GetComponentInChildren<UI::Text>(true));
    _Icon = Engine::Ref<UI::Image>(WidgetUtility::FindChildComponent<UI::Image>(GetGameObject(), "Icon"));
    if (UI::Text* text = _Text.Get()) {
        text->SetSupportRichText(false);
    }
    if (UI::Button* button = _Button.Get()) {
        // Create can run from Awake and again from UpdateLabel. Without this removal each run
        // would add a listener, and one click would report the id several times. It also drops
        // listeners that others put on the UI::Button directly, so they belong on OnClick.
        button->GetOnClick().RemoveAllListeners();
        Engine::Ref<BigIconButtonBehavior> self(this);
        // The listener looks its owner up through a Ref on each click, since the component may be
        // gone by then. ID is read at that moment too, so a later SetData takes effect without new
        // wiring.
        button->GetOnClick().AddListener([self] {
            BigIconButtonBehavior* owner = self.Get();
            if (owner && owner->_Button && owner->OnClick.GetListenerCount() > 0) {
                owner->OnClick.Invoke(owner->ID);
            }
        });
    }
}

void BigIconButtonBehavior::SetData(const WidgetData& aData)
{
    if (!_Button) {
        _Button = Engine::Ref<UI::Button>(GetComponent<UI::Button>());
    }
    // Without a UI::Button nothing is taken over, not even the id.
    if (!_Button) {
        return;
    }
    if (const auto it = aData.find("id"); it != aData.end()) {
        ID = it->second;
    }
    Engine::GameObject* iconObject = WidgetUtility::FindChild(GetGameObject(), "Icon");
    if (const auto it = aData.find("icon"); it != aData.end()) {
        _Icon = Engine::Ref<UI::Image>(iconObject ? iconObject->GetComponent<UI::Image>() : nullptr);
        if (UI::Image* icon = _Icon.Get()) {
            icon->SetSprite(Engine::Resources::Load<Render::Sprite>(ICON_PATH + it->second));
        }
    } else {
        WidgetUtility::SetActive(iconObject, false);
    }
    if (const auto it = aData.find("label"); it != aData.end()) {
        // A button whose object has not started yet has no text looked up.
        if (!_Text) {
            _Text = Engine::Ref<UI::Text>(GetComponentInChildren<UI::Text>(true));
        }
        if (UI::Text* text = _Text.Get()) {
            text->SetText(it->second);
        }
    }
    if (const auto it = aData.find("buttonIcon"); it != aData.end()) {
        if (auto* image = WidgetUtility::FindChildComponent<UI::Image>(GetGameObject(), "ButtonIcon")) {
            image->SetSprite(Engine::Resources::Load<Render::Sprite>(BUTTON_ICON_PATH + it->second));
        }
    }
    // Create does not look this image up, and SetInteractable needs it to dim the background.
    _ButtonSprite = Engine::Ref<UI::Image>(GetComponent<UI::Image>());
}

void BigIconButtonBehavior::UpdateLabel(const std::string& aLabel)
{
    if (!_Text) {
        Create();
    }
    if (UI::Text* text = _Text.Get()) {
        text->SetText(aLabel);
    }
}

void BigIconButtonBehavior::ApplyTheme()
{
    WidgetUtility::ApplyButtonTheme(GetGameObject(), _Theme);
}

void BigIconButtonBehavior::SetTextColor(bool aPressed)
{
    UI::Text* text = _Text.Get();
    if (!text || !_Theme || !_Theme->labelTheme || !_Theme->labelTheme->colorTheme) {
        return;
    }
    const ColorThemeVO& colors = *_Theme->labelTheme->colorTheme;
    // Swapping turns the pressed state round: normally a press shows invertColor, while with
    // swapping a press shows color and the released button shows invertColor.
    const bool useInverted = _swapColorsOnClick ? !aPressed : aPressed;
    text->SetColor(useInverted ? colors.invertColor : colors.color);
}

void BigIconButtonBehavior::SwapColors(bool aEnable)
{
    _swapColorsOnClick = aEnable;
    SetTextColor(false);
}

void BigIconButtonBehavior::SetInteractable(bool aInteractable, bool aChangeUI)
{
    if (UI::Button* button = _Button.Get()) {
        button->SetInteractable(aInteractable);
    }
    if (!aChangeUI) {
        return;
    }
    // A disabled button keeps a quarter of its opacity and its label half of that, 0.125. Enabling
    // sets them all to 1, whatever alpha they had before.
    const float alpha = aInteractable ? 1.0f : 0.25f;
    WidgetUtility::SetAlpha(_ButtonSprite.Get(), alpha);
    WidgetUtility::SetAlpha(_Icon.Get(), alpha);
    WidgetUtility::SetAlpha(_Text.Get(), aInteractable ? 1.0f : 0.125f);
}

bool BigIconButtonBehavior::IsButtonInteractable() const
{
    UI::Button* button = _Button.Get();
    // Having no button counts as interactable, so the pointer handlers still colour the label.
    return !button || button->IsInteractable();
}

void BigIconButtonBehavior::OnPointerDown(UI::PointerEventData&)
{
    if (!IsButtonInteractable()) {
        return;
    }
    _pressed = true;
    SetTextColor(true);
}

void BigIconButtonBehavior::OnPointerUp(UI::PointerEventData&)
{
    if (!IsButtonInteractable()) {
        return;
    }
    _pressed = false;
    SetTextColor(false);
}

void BigIconButtonBehavior::OnPointerEnter(UI::PointerEventData&)
{
    // Only a press that began here counts. Leaving shows the released colour but keeps _pressed,
    // so coming back with the pointer held shows the pressed colour again.
    if (_pressed) {
        SetTextColor(true);
    }
}

void BigIconButtonBehavior::OnPointerExit(UI::PointerEventData&)
{
    if (_pressed) {
        SetTextColor(false);
    }
}

void BigIconButtonBehavior::DescribeProperties(Engine::PropertyTable<BigIconButtonBehavior> aTable)
{
    aTable.Field("ID", &BigIconButtonBehavior::ID)
        .InternalReference("_Button", &BigIconButtonBehavior::_Button)
        .InternalReference("_Icon", &BigIconButtonBehavior::_Icon)
        .InternalReference("_ButtonSprite", &BigIconButtonBehavior::_ButtonSprite)
        .InternalReference("_Text", &BigIconButtonBehavior::_Text);
}
