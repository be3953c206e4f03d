/*
 * Shows the languages of the current country in a popup and turns a different pick into a locale
 * request. Button notes arrive in OnClickHandler, which opens or closes the popup, while the list
 * reports picks through a callback to OnLanguageChanged. The view is set up and filled once and
 * then only hidden, so its callbacks stay connected until Unwire cuts them. Filling the list
 * already triggers the pick callback, which is why ShowView has to restore the shown state
 * afterwards.
 */
#include "src/menu/views/LanguageSelectMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/CountryData.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/menu/components/LanguageSelectBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"

#include <nlohmann/json.hpp>
#include "src/core/notes/SoundPlayParams.h"

namespace Bikeloft {

LanguageSelectMediator::LanguageSelectMediator() : BaseViewMediator(NAME, VIEW_NAME)
{
    SiblingIndex = DEFAULT_SIBLING_INDEX;
    // A root canvas of its own (its template's), so the world map's overlay stays below it.
    AddToUILayer = false;
}

LanguageSelectMediator::~LanguageSelectMediator()
{
    Unwire();
}

void LanguageSelectMediator::OnRemove()
{
    Unwire();
    BaseViewMediator::OnRemove();
}

void LanguageSelectMediator::Unwire()
{
    // Both callbacks capture this, so they must be gone before the mediator is, even if the view
    // lives on.
    if (LanguageSelectBehavior* view = _Behavior.Get()) {
        view->OnLanguageSelectionChanged = nullptr;
        view->OnCollapse = nullptr;
    }
}

void LanguageSelectMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::CUSTOM_BUTTON, &LanguageSelectMediator::OnClickHandler);
}

void LanguageSelectMediator::InstantiateComponent()
{
    if (IsInstantiated) {
        return;
    }
    _Behavior = FindView<LanguageSelectBehavior>();
    LanguageSelectBehavior* popup = _Behavior.Get();
    if (!popup) {
        return;
    }
    // Connected before FillPopup, so the report made while filling reaches OnLanguageChanged. It
    // names the current locale, so no request follows, but the popup is hidden.
    popup->OnLanguageSelectionChanged = [this](int aIndex) { OnLanguageChanged(aIndex); };
    popup->OnCollapse = [this] { ShowView(false); };
    FillPopup();
    HandleThemesUpdated();
}

void LanguageSelectMediator::FillPopup()
{
    LanguageSelectBehavior* popup = _Behavior.Get();
    if (!popup) {
        return;
    }
    popup->SetUIData({{"closeButton", {{"id", "close"}}}});
    auto* texts = Retrieve<LocalizationProxy>();
    auto* settings = Retrieve<SettingsProxy>();
    std::vector<std::string> names;
    // Stays -1, with an empty list, if a proxy or the country is missing.
    int current = -1;
    if (texts && settings) {
        if (const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID())) {
            for (const LocaleData& locale : country->AvailableLocales) {
                // Each locale adds exactly one name, in the order of AvailableLocales.
                // OnLanguageChanged uses the row number as an index into that same list, so
                // leaving out or sorting rows here would make a pick select the wrong locale.
                const std::string key = locale.Name.value_or(locale.Locale);
                names.push_back(texts->GetText(key, key));
            }
            current = settings->GetLanguageIndexByID(country->ID, texts->GetCurrentLocaleID());
        }
    }
    popup->PopulateLanguagesList(names, current);
}

void LanguageSelectMediator::ShowView(bool aShow)
{
    // Only a repeated show is ignored; a hide always goes through to the base class.
    if (aShow && IsActive) {
        return;
    }
    BaseViewMediator::ShowView(aShow);
    if (aShow) {
        // Filling the list at creation reports the current language like a
        // pick, which hides the popup before this show has finished.
        IsActive = true;
        if (CoreViewBehavior* view = GetBaseView()) {
            view->SetState(true);
        }
        // Later siblings are drawn over earlier ones, so each show brings the popup to the front
        // of its parent.
        if (Engine::GameObject* object = GetViewObject()) {
            object->GetTransform()->SetAsLastSibling();
        }
    }
}

bool LanguageSelectMediator::OnAnimationCompleted(bool aShowing)
{
    if (!aShowing) {
        if (Engine::GameObject* view = GetViewObject()) {
            view->SetActive(false);
        }
    }
    return true;
}

void LanguageSelectMediator::OnClickHandler(const std::string& aId)
{
    // Played before the id is looked up, so an id without a route sounds too.
    PlayGenericButtonSound(false);
    static constexpr ButtonRoute<LanguageSelectMediator> kRoutes[] = {
        {"close", &LanguageSelectMediator::OnCloseClick}, {"language", &LanguageSelectMediator::OnLanguageClick}};
    RouteButton(*this, kRoutes, aId);
}

void LanguageSelectMediator::OnCloseClick()
{
    if (LanguageSelectBehavior* popup = _Behavior.Get()) {
        popup->CloseLanguagesList();
    }
    ShowView(false);
}

void LanguageSelectMediator::OnLanguageClick()
{
    ShowView(true);
}

void LanguageSelectMediator::OnLanguageChanged(int aIndex)
{
    PlayGenericButtonSound(false);
    auto* texts = Retrieve<LocalizationProxy>();
    auto* settings = Retrieve<SettingsProxy>();
    // A country that is not null implies both proxies were found, so texts needs no further check
    // below.
    const auto country = texts && settings ? settings->GetCountryDataByID(texts->GetCurrentCountryID()) : nullptr;
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // locales, 0 to 2 are accepted, while -1 and 3 ask for nothing and just hide the popup.
    if (country && aIndex >= 0 && aIndex < static_cast<int>(country->AvailableLocales.size())) {
        const std::string& chosen = country->AvailableLocales[static_cast<std::size_t>(aIndex)].Locale;
        if (chosen != texts->GetCurrentLocaleID()) {
            SendNotification(CoreNotes::PLAY_SOUND,
                             std::make_shared<SoundPlayParams>("NOTIFICATIONS_YES", false, "", "Music", -1.0f));
            // The menu is asked to close before the locale request goes out.
            SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
            SendNotification(LocalizationNotes::REQUEST_LOCALE_UPDATE, std::make_shared<LocaleVO>(country->ID, chosen));
        }
    }
    ShowView(false);
}

nlohmann::json LanguageSelectMediator::Describe() const
{
    const LanguageSelectBehavior* popup = _Behavior.Get();
    const DropDownListBehavior* list = popup ? popup->LanguagesList.Get() : nullptr;
    nlohmann::json rows = nlohmann::json::array();
    if (list) {
        for (const auto& item : list->GetListItems()) {
            rows.push_back(item.itemData);
        }
    }
    // Without a view or list the dump still has all its keys: no rows, -1 as the selection and
    // false for "enabled".
    return {{"open", IsActive},
            {"rows", rows},
            {"selected", list ? list->GetSelected() : -1},
            {"enabled", list && list->IsListEnabled()}};
}

} // namespace Bikeloft
