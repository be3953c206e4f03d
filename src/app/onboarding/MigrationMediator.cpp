/*
 * Shows the migration notice from the rule that CheckFirstStartCommand stored in the user
 * settings. ShowPopup has InstantiateComponent find the view, wire its buttons and fill it, and
 * only then places and shows it. The settings are the link in both directions: they supply the
 * texts, the store address and the blocking flag, and closing the notice writes back a flag that
 * the next start check reads. Each use fetches the profile again, so the mediator holds nothing
 * but the view reference.
 */
#include "src/app/onboarding/MigrationMediator.h"

#include "src/shell/components/MigrationBehavior.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/system/UrlOpener.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"

namespace Bikeloft {

MigrationMediator::MigrationMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void MigrationMediator::RegisterHandlers(Handlers& aHandlers)
{
    // Only its own show request: the notice does not follow locale changes.
    aHandlers.On(ViewNotes::SHOW_MIGRATION_POPUP, &MigrationMediator::ShowPopup);
}

void MigrationMediator::ShowPopup()
{
    InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    // Checked after InstantiateComponent, which returns early when it finds no behaviour; without
    // the behaviour or its object nothing is shown.
    if (!_View.Get() || !object) {
        return;
    }
    if (Engine::GameObject* ui = GetUI()) {
        object->GetTransform()->SetParent(ui->GetTransform(), false);
    }
    object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    object->GetTransform()->SetAsLastSibling();
    ShowView(true);
}

void MigrationMediator::InstantiateComponent()
{
    _View = FindView<MigrationBehavior>();
    BringViewToFront();
    MigrationBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    // The same view may be wired again on the next show, so old listeners are removed to keep one
    // click from running its handler twice.
    view->OnAppStoreClick.RemoveAllListeners();
    view->OnAppStoreClick.AddListener([this] { OnStoreClick(); });
    view->OnCloseClick.RemoveAllListeners();
    view->OnCloseClick.AddListener([this] { OnCloseClick(); });
    // Called directly because this mediator registers no locale handler of its own; the texts are
    // therefore read anew each time the notice is shown.
    HandleLocaleUpdated();
    // The qualified name calls the base class's version itself, without virtual dispatch.
    BaseViewMediator::HandleThemesUpdated();
}

void MigrationMediator::HandleLocaleUpdated()
{
    MigrationBehavior* view = _View.Get();
    Mvc::Facade* facade = GetFacade();
    const auto* texts = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    if (!view || !texts) {
        return;
    }
    // The facade cannot be null here, since texts would then be null and the method would have
    // returned.
    const auto* profile = facade->Retrieve<UserProfileProxy>();
    const UserSettingsVO* settings = profile ? profile->UserSettings.get() : nullptr;
    // The rule's own texts are shown as they come, without localisation.
    const std::string title = settings && !settings->MigratioTitle.empty() ? settings->MigratioTitle
                                                                           : texts->GetText("MIGRATIONTOV3_VIEW_TITLE");
    const std::string subtitle = settings && !settings->MigrationSubTitle.empty()
                                     ? settings->MigrationSubTitle
                                     : texts->GetText("MIGRATIONTOV3_VIEW_SUBTITLE");
    // An address the opener refuses leaves the store button hidden.
    const bool store = !settings || UrlOpener::IsPageAllowed(settings->MigrationAppUrl);
    // Without loaded settings both buttons are enabled. With them, a blocking rule takes away the
    // close button, while the store button depends on the address alone.
    const bool close = !settings || !settings->MigrationBlocking;
    view->SetUIData({{"title", {{"label", title}}},
                     {"subTitle", {{"label", subtitle}}},
                     {"buttonStore", {{"enabled", store ? "true" : "false"}}},
                     {"buttonClose", {{"enabled", close ? "true" : "false"}}}});
}

void MigrationMediator::OnStoreClick()
{
    PlayGenericButtonSound(false);
    const auto* profile = GetFacade() ? GetFacade()->Retrieve<UserProfileProxy>() : nullptr;
    // The address is read at the time of the click, not remembered from when the view was filled.
    if (profile && profile->UserSettings && !profile->UserSettings->MigrationAppUrl.empty()) {
        UrlOpener::OpenPage(profile->UserSettings->MigrationAppUrl);
    }
}

void MigrationMediator::OnCloseClick()
{
    if (auto* profile = GetFacade() ? GetFacade()->Retrieve<UserProfileProxy>() : nullptr;
        profile && profile->UserSettings) {
        // Saved so that it outlasts this run: CheckFirstStartCommand skips a closed notice unless
        // the rule blocks, and clears the flag itself when the notice has to return.
        profile->UserSettings->MigrationClosed = true;
        profile->SaveSettings();
    }
    PlayGenericButtonSound(false);
    ShowView(false);
}

void MigrationMediator::HandleCloseView()
{
    if (MigrationBehavior* view = _View.Get()) {
        Engine::Destroy(view);
        // Later handlers test this reference, so it must not keep pointing at the destroyed view.
        _View = nullptr;
    }
    BaseViewMediator::HandleCloseView();
}

} // namespace Bikeloft
