// The dumps' "menu".
#include "src/menu/views/MainMenuMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Waits.h"
#include "platform/text/Utf8.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/text/Replace.h"
#include "src/shell/login/DeviceAuthorizationResponseParams.h"
#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/login/NewKorvaniAccountVO.h"
#include "src/shell/login/LoginEvent.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/core/notes/ModelNotes.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/assets/SegmentAssetsStatusVO.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/services/TrackerUtil.h"
#include "src/services/OfflineStorageStatusParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/SocialLoginVO.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"
#include "src/utilities/validation/DataValidationUtility.h"
#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace Bikeloft {

// Writes the mediator's own state first, because that exists without a view, then what the view
// and its animator show. It only reads, so a dump leaves the menu as it was.
nlohmann::json MainMenuMediator::Describe() const
{
    nlohmann::json menu;
    menu["state"] = MenuStates::Name(_currentMenuState);
    // Made an array up front so that an empty history dumps as [] and not as null. The order is
    // that of _menuStateHistory.
    nlohmann::json history = nlohmann::json::array();
    for (MenuState state : _menuStateHistory) {
        history.push_back(MenuStates::Name(state));
    }
    menu["history"] = history;
    const MainMenuBehavior* view = _menu.Get();
    const MainMenuAnimator* animator = view ? view->GetAnimator() : nullptr;
    // The rest needs both objects, so one missing ends the dump early. "view" is written only in
    // this case, as null; a full dump does not have the key at all.
    if (!view || !animator) {
        menu["view"] = nullptr;
        return menu;
    }
    menu["animatorState"] = animator->getState();
    menu["animState"] = animator->GetAnimState();
    menu["itemsAreaWidth"] = animator->GetItemsAreaWidth();
    menu["loginAreaWidth"] = animator->GetLoginAreaWidth();
    // If the area is missing its keys are left out, not set to null, so a reader of the dump must
    // allow for their absence. The same holds for the login area below.
    if (const UI::RectTransform* items = animator->ItemsArea.Get()) {
        menu["itemsAreaX"] = items->GetAnchoredPosition().x;
    }
    if (const UI::RectTransform* login = animator->LoginArea.Get()) {
        menu["loginAreaX"] = login->GetAnchoredPosition().x;
        // Measured from the rectangle itself, whereas "loginAreaWidth" above is the animator's
        // figure; the two are separate values and need not agree.
        menu["loginAreaCurrentWidth"] = login->GetRect().width;
    }
    nlohmann::json entries = nlohmann::json::array();
    for (const MainMenuBehavior::Entry& entry : view->ButtonData()) {
        // The label is looked for first because at() throws on a missing key. An entry without one
        // is still listed, with "" as its label.
        entries.push_back({{"id", EntryId(entry)}, {"label", entry->count("label") ? entry->at("label") : ""}});
    }
    menu["entries"] = entries;
    nlohmann::json layers = nlohmann::json::array();
    // Walks pointers to the animator's references, so none is copied. The names come out in the
    // order written here, not in the order of the scene.
    for (const Engine::Ref<Engine::GameObject>* layer :
         {&animator->LoginLayer, &animator->ProfileLayer, &animator->SettingsButtonLayer, &animator->SignInLayer,
          &animator->SettingsLayer, &animator->DownloadHubLayer}) {
        const Engine::GameObject* object = layer->Get();
        const auto* group = object ? object->GetComponent<UI::CanvasGroup>() : nullptr;
        // A layer counts as active only if it and all its parents are switched on and its canvas
        // group takes input. One that is still switched on but no longer blocks raycasts is left
        // out, as is a layer without a canvas group. More than one name can therefore appear, or
        // none.
        if (object && object->IsActiveInHierarchy() && group && group->GetBlocksRaycasts()) {
            layers.push_back(object->GetName());
        }
    }
    menu["activeLayers"] = layers;
    // Keyed by element, so a second text for the same element would replace the first. Starting
    // from an object makes "no errors" dump as {} and not as null.
    nlohmann::json errors = nlohmann::json::object();
    for (const auto& [element, text] : view->GetShownSignInErrors()) {
        errors[element] = text;
    }
    // Never the typed texts: a password field could be among them.
    menu["signIn"] = {
        {"page", view->GetActiveSignInPage()},
        {"errors", errors},
        {"deviceAnswer", _hasReceivedDeviceResponse},
        {"accountResult",
         view->NewAccountResultMessageLabel ? view->NewAccountResultMessageLabel->GetText() : std::string()},
        {"resetResult",
         view->ForgotPasswordResultMessageLabel ? view->ForgotPasswordResultMessageLabel->GetText() : std::string()},
        {"deviceDescription",
         view->DeviceAuthorizationDescription ? view->DeviceAuthorizationDescription->GetText() : std::string()},
        {"deviceCode",
         view->DeviceAuthorizationCodeField ? view->DeviceAuthorizationCodeField->GetText() : std::string()}};
    // As with the sign-in labels above, a missing label and an empty one both give "", so the dump
    // does not tell them apart.
    menu["version"] = view->VersionNumberLabel ? view->VersionNumberLabel->GetText() : std::string();
    return menu;
}

} // namespace Bikeloft
