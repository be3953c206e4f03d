/*
 * Connects the floating buttons to one OnClick event and controls their data, visibility and
 * place. OnStart subscribes to the buttons present at that time, and a tap then travels through
 * OnButtonClick to the listeners of OnClick. The remaining methods work on the same references and
 * skip missing buttons. Visibility and position are separate steps: hiding or showing a button
 * moves nothing until UpdateButtonPositions is called.
 */
#include "src/shared/frame/AppButtonsViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/RectTransform.h"
#include "src/shared/themes/ButtonThemer.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

void SetShown(const Engine::Ref<SmallIconButtonBehavior>& aButton, bool aShow)
{
    if (SmallIconButtonBehavior* button = aButton.Get()) {
        button->GetGameObject()->SetActive(aShow);
    }
}

// Sets the anchored x and puts y at 0, so a vertical offset from the template is lost. A button
// whose transform is not a RectTransform stays where it is.
void PlaceAt(const Engine::Ref<SmallIconButtonBehavior>& aButton, float aX)
{
    SmallIconButtonBehavior* button = aButton.Get();
    auto* rect = button ? dynamic_cast<UI::RectTransform*>(button->GetTransform()) : nullptr;
    if (rect) {
        rect->SetAnchoredPosition({aX, 0.0f});
    }
}

} // namespace

void AppButtonsViewBehavior::OnStart()
{
    // A second start must not subscribe again, or one tap would be reported twice. It also means
    // that a button assigned after the first start gets no listener.
    if (_bound) {
        return;
    }
    _bound = true;
    // The listeners check this Ref at tap time, so a tap that arrives after the view is gone is
    // ignored.
    Engine::Ref<AppButtonsViewBehavior> self(this);
    for (const auto* button :
         {&BackButton, &MenuButton, &LoginButton, &OverviewButton, &CompareButton, &LogoutButton, &LanguageButton}) {
        if (SmallIconButtonBehavior* present = button->Get()) {
            present->OnClick.AddListener([self](const std::string& aId) {
                if (AppButtonsViewBehavior* view = self.Get()) {
                    view->OnButtonClick(aId);
                }
            });
        }
    }
}

void AppButtonsViewBehavior::OnButtonClick(const std::string& aId)
{
    OnClick.Invoke(aId);
}

void AppButtonsViewBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    // Pairs the data keys with the members; a new button needs a row here as well as an entry in
    // the OnStart list, GetButtons and the property table.
    const std::pair<const char*, const Engine::Ref<SmallIconButtonBehavior>*> entries[] = {
        {"backButton", &BackButton},         {"menuButton", &MenuButton},       {"loginButton", &LoginButton},
        {"overviewButton", &OverviewButton}, {"compareButton", &CompareButton}, {"logoutButton", &LogoutButton},
        {"languageButton", &LanguageButton}};
    for (const auto& [key, button] : entries) {
        SmallIconButtonBehavior* present = button->Get();
        const auto it = aData.find(key);
        // A button without an entry keeps the data it had.
        if (present && it != aData.end()) {
            present->SetData(it->second);
        }
    }
}

void AppButtonsViewBehavior::ApplyTheme()
{
    if (SmallIconButtonBehavior* compare = CompareButton.Get()) {
        if (auto* themer = compare->GetComponent<ButtonThemer>()) {
            themer->ApplyTheme();
        }
    }
}

std::array<Engine::GameObject*, 7> AppButtonsViewBehavior::GetButtons() const
{
    auto object = [](const Engine::Ref<SmallIconButtonBehavior>& aButton) -> Engine::GameObject* {
        SmallIconButtonBehavior* button = aButton.Get();
        return button ? button->GetGameObject() : nullptr;
    };
    // A missing button keeps its slot as null, so indexes stay fixed: without a login button slot
    // 2 is null and overview is still slot 3.
    return {object(BackButton),    object(MenuButton),   object(LoginButton),   object(OverviewButton),
            object(CompareButton), object(LogoutButton), object(LanguageButton)};
}

void AppButtonsViewBehavior::ShowBackButton(bool aShow)
{
    SetShown(BackButton, aShow);
}

void AppButtonsViewBehavior::ShowMenuButton(bool aShow)
{
    SetShown(MenuButton, aShow);
}

void AppButtonsViewBehavior::HideButtons()
{
    for (Engine::GameObject* button : GetButtons()) {
        if (button) {
            button->SetActive(false);
        }
    }
}

// Call this after the language button is shown or hidden. Login and overview get the same x and so
// share one place: -192 while the language button is active, -96 when it is inactive or missing.
void AppButtonsViewBehavior::UpdateButtonPositions()
{
    Engine::GameObject* language = LanguageButton ? LanguageButton->GetGameObject() : nullptr;
    const float x = language && language->IsActiveSelf() ? BESIDE_LANGUAGE_X : IN_LANGUAGE_PLACE_X;
    PlaceAt(LoginButton, x);
    PlaceAt(OverviewButton, x);
}

void AppButtonsViewBehavior::DescribeProperties(Engine::PropertyTable<AppButtonsViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("BackButton", &AppButtonsViewBehavior::BackButton)
        .Reference("MenuButton", &AppButtonsViewBehavior::MenuButton)
        .Reference("LanguageButton", &AppButtonsViewBehavior::LanguageButton)
        .Reference("LoginButton", &AppButtonsViewBehavior::LoginButton)
        .Reference("OverviewButton", &AppButtonsViewBehavior::OverviewButton)
        .Reference("CompareButton", &AppButtonsViewBehavior::CompareButton)
        .Reference("LogoutButton", &AppButtonsViewBehavior::LogoutButton);
}
