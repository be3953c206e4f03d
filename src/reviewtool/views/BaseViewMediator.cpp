/*
 * Gives the review tool's view mediators their shared behaviour on top of CoreViewMediator: the
 * prefab path, two notification hooks, a close that renames the view, and text lookup.
 * Notifications reach the virtual hooks through the handlers registered here, and HandleViewState
 * turns a flag into show or close.
 */
#include "src/reviewtool/views/BaseViewMediator.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/reviewtool/locale/ReviewToolTexts.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/views/ReviewToolComponents.h"

namespace ReviewTool {

BaseViewMediator::BaseViewMediator(const std::string& aMediatorName) : CoreViewMediator(aMediatorName)
{
    // Runs for each mediator that is built, not once per process.
    ReviewToolComponents::Register();
    SetPrefabPath(VIEWS_PATH);
}

void BaseViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    CoreViewMediator::RegisterHandlers(aHandlers);
    aHandlers
        .On(BikeloftReviewToolNotes::APPLICATION_STATE_UPDATED,
            [this](const std::shared_ptr<AppStateVO>& aState) { HandleApplicationStateUpdated(aState); })
        .On(LocalizationNotes::LOCALE_UPDATED, [this] { HandleLocaleUpdated(); });
}

void BaseViewMediator::HandleCloseView()
{
    // Done before the base close, while the view object can still be reached; "Panel" becomes
    // "Panel (closed)".
    if (Engine::GameObject* object = GetViewObject())
        object->SetName(object->GetName() + " (closed)");
    CoreViewMediator::HandleCloseView();
}

void BaseViewMediator::OnRemove()
{
    // The virtual call reaches the subclass's Unwire here because the object is still whole. In
    // this base's destructor it no longer would, which is why subclasses call it from their own.
    Unwire();
    CoreViewMediator::OnRemove();
}

void BaseViewMediator::HandleViewState(bool aShow)
{
    if (aShow)
        HandleShowView();
    else
        HandleCloseView();
}

std::string BaseViewMediator::Text(const std::string& aKey, const std::string& aFallback) const
{
    auto* locale = Retrieve<LocalizationProxy>();
    return locale ? locale->GetText(aKey, aFallback) : aFallback;
}

std::string BaseViewMediator::Text(const std::string& aKey) const
{
    // The English text goes in as the fallback, so it serves both a missing locale proxy and a key
    // the locale lacks.
    return Text(aKey, ReviewToolTexts::EnglishOf(aKey));
}

void BaseViewMediator::PlayGenericButtonSound(bool aBig)
{
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>(aBig ? "MAIN_MENU_GENERIC" : "CONFIGURATOR_GENERIC", false, "",
                                                       "Music", -1.0f));
}

} // namespace ReviewTool
