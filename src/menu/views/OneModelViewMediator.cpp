/*
 * Runs the dealer-only picker of a single model, from the button that asks for it to the switch
 * that turns one-model mode on or off. A click only requests the credentials popup; the matching
 * note that comes back either opens the picker or ends the mode. A pick sends out the segment,
 * model and state requests and sets a flag, and the next asset result consumes that flag, closes
 * the picker and turns the mode on. The rows are built from the asset status joined with the
 * catalogue, and are rebuilt whenever model assets change.
 */
#include "src/menu/views/OneModelViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/assets/BikeAssetsStatusVO.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/menu/components/OneModelViewBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Bikeloft {

OneModelViewMediator::OneModelViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{
    SiblingIndex = DEFAULT_SIBLING_INDEX;
    // A root canvas of its own (its template's), so the world map's overlay stays below it.
    AddToUILayer = false;
}

OneModelViewMediator::~OneModelViewMediator()
{
    Unwire();
}

void OneModelViewMediator::OnRemove()
{
    // The destructor runs this again; clearing callbacks that are already empty changes nothing.
    Unwire();
    BaseViewMediator::OnRemove();
}

// Both callbacks capture this mediator by raw pointer, so they have to be cleared before it goes
// away, or a later click in a surviving view would call into a destroyed object. With no view
// found there is nothing to clear.
void OneModelViewMediator::Unwire()
{
    if (OneModelViewBehavior* view = _Behavior.Get()) {
        view->OnClick = nullptr;
        view->OnModelSelected = nullptr;
    }
}

void OneModelViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    // Button ids reach OnClickHandler by two ways: this notification and the picker's own OnClick,
    // wired in InstantiateComponent.
    aHandlers.On(ViewNotes::CUSTOM_BUTTON, &OneModelViewMediator::OnClickHandler)
        .On(BikeloftNotes::DEALER_CREDENTIALS_MATCHED, &OneModelViewMediator::HandleCredentialsMatched)
        .On(ModelNotes::MODEL_ASSETS_UPDATED, [this] { PopulateComponent(); })
        .On(AssetManagerNotes::ASSET_REQUESTS_COMPLETE, &OneModelViewMediator::HandleAssetRequestResult);
}

void OneModelViewMediator::InstantiateComponent()
{
    if (IsInstantiated) {
        return;
    }
    AppLogger::Log("Instantiate OneModelViewMeditator");
    _Behavior = FindView<OneModelViewBehavior>();
    OneModelViewBehavior* picker = _Behavior.Get();
    // Without the view, no callback is wired and no row is built; PopulateComponent also returns
    // early on the empty reference.
    if (!picker) {
        return;
    }
    picker->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    // Stays hidden until matched credentials call ShowView(true).
    GetViewObject()->SetActive(false);
    picker->SetUIData({{"closeButton", {{"id", "close"}, {"label", TextFor("ONE_UNIT_MODE_CLOSE")}}},
                       {"notDownloadedLabel", {{"label", TextFor("ONE_UNIT_MODE_NOT_DOWNLOADED")}}},
                       {"showLabel", {{"label", TextFor("ONE_UNIT_MODE_SHOW")}}}});
    HandleThemesUpdated();
    PopulateComponent();
    picker->OnModelSelected = [this](Segments aSegment, const std::string& aCode) { OnModelSelected(aSegment, aCode); };
    _SettingsProxy = Retrieve<SettingsProxy>();
}

void OneModelViewMediator::ShowView(bool aShow)
{
    // A repeated request to open stops here, so it neither reorders the view nor sends the menu
    // note again. A request to hide is never stopped.
    if (aShow && IsActive) {
        return;
    }
    BaseViewMediator::ShowView(aShow);
    if (aShow) {
        if (Engine::GameObject* view = GetViewObject()) {
            view->GetTransform()->SetAsLastSibling();
        }
    }
    // Goes out on hiding as well as on showing.
    SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
}

bool OneModelViewMediator::OnAnimationCompleted(bool aShowing)
{
    // The object is deactivated only here, once hiding has finished, so it remains active while
    // the animation plays.
    if (!aShowing) {
        if (Engine::GameObject* view = GetViewObject()) {
            view->SetActive(false);
        }
    }
    return true;
}

void OneModelViewMediator::OnClickHandler(const std::string& aId)
{
    AppLogger::Log("OnClickHandler::" + aId);
    PlayGenericButtonSound(false);
    static constexpr ButtonRoute<OneModelViewMediator> kRoutes[] = {
        {"close", &OneModelViewMediator::OnCloseClick}, {"one_model_mode", &OneModelViewMediator::OnOneModelModeClick}};
    RouteButton(*this, kRoutes, aId);
}

void OneModelViewMediator::OnCloseClick()
{
    ShowView(false);
}

void OneModelViewMediator::OnOneModelModeClick()
{
    // The picker belongs to dealers: their credentials come first, and
    // only a match opens it (HandleCredentialsMatched).
    SendNotification(ViewNotes::SHOW_CREDENTIALS_POPUP,
                     static_cast<std::int32_t>(CredentialsViewBehavior::OpenOneUnitMode));
}

void OneModelViewMediator::HandleCredentialsMatched(std::int32_t aAction)
{
    // Actions other than these two fall through without effect.
    if (aAction == CredentialsViewBehavior::OpenOneUnitMode) {
        ShowView(true);
    } else if (aAction == CredentialsViewBehavior::CloseOneUnitMode) {
        AppLogger::Log("Set 1U FALSE");
        // The mode goes off before the state change is requested, so whoever handles that request
        // and reads the mode from ApplicationStateProxy already finds it false.
        SetMode(false);
        SendNotification(
            BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
            std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_RETURN_FROM_MENU));
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
    }
}

void OneModelViewMediator::OnModelSelected(Segments aSegment, const std::string& aCode)
{
    SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, aSegment);
    SendNotification(ModelNotes::REQUEST_LOAD_MODEL, aCode);
    SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, aCode);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
    // Marked once the requests are out: a segment change served from the
    // cache answers within its own send, and the mode must not start before
    // the bike selection has been asked for.
    _ModelSelected = true;
}

void OneModelViewMediator::HandleAssetRequestResult()
{
    // The first result of any request after a pick: the bike's own load may
    // come later, but the pick has been made.
    if (!_ModelSelected) {
        return;
    }
    // Cleared before the calls below, since both send notifications: an asset result raised from
    // inside them returns at the check above, and one pick turns the mode on once.
    _ModelSelected = false;
    ShowView(false);
    SetMode(true);
}

// Stores the mode before announcing it, so receivers that read the proxy see the new value. If the
// proxy is missing, the announcement still goes out.
void OneModelViewMediator::SetMode(bool aOn)
{
    if (auto* states = Retrieve<ApplicationStateProxy>()) {
        states->SetOneModelMode(aOn);
    }
    SendNotification(BikeloftNotes::SET_ONE_MODEL_MODE, aOn);
}

void OneModelViewMediator::PopulateComponent()
{
    OneModelViewBehavior* picker = _Behavior.Get();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!picker || !assets) {
        return;
    }
    auto* catalogue = Retrieve<ProductDataProxy>();
    auto* themes = Retrieve<ThemesProxy>();
    // Every call rebuilds the whole list, so without this each asset update would append the rows
    // again. It comes after the check above, which leaves the existing rows in place when the
    // asset proxy is missing.
    picker->Clear();
    for (const std::shared_ptr<SegmentAssetsStatusVO>& status : assets->GetSegmentsStatus()) {
        if (!status) {
            continue;
        }
        // A missing catalogue gives a null segment for each status, so the list ends up empty; a
        // missing themes proxy costs only the colour.
        const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetSegmentByEnum(status->Segment) : nullptr;
        if (!segment || segment->Models.empty()) {
            continue;
        }
        const std::shared_ptr<ColorThemeVO> theme =
            themes ? themes->GetSegmentColorTheme(status->Segment, "SEGMENT_COLOR_THEME") : nullptr;
        // Rows of a segment without its colour theme stay white.
        const Render::Color color = theme ? theme->color : Render::Color{1.0f, 1.0f, 1.0f, 1.0f};
        picker->AddSegmentItem(status->LongName, color);
        for (const std::shared_ptr<ModelVO>& model : segment->Models) {
            if (!model) {
                continue;
            }
            // The first bike entry that lists the code decides. If a code is in two entries, the
            // first not downloaded and the second downloaded, the row shows it as not downloaded.
            // A code in no entry also stays false.
            bool downloaded = false;
            for (const auto& bike : status->SegmentBikes) {
                if (bike && std::find(bike->ModelCodes.begin(), bike->ModelCodes.end(), model->Code) !=
                                bike->ModelCodes.end()) {
                    downloaded = bike->Downloaded;
                    break;
                }
            }
            // The code stands in as the label only when the model has no details; an empty product
            // name is passed on as it is.
            picker->AddModelItem(status->Segment, model->ModelDetails ? model->ModelDetails->ProductName : model->Code,
                                 model->Code, downloaded, color);
        }
    }
}

// Reads the rows back from the scene objects rather than from the catalogue, so the report shows
// what the picker really holds. Without a picker or container, "rows" is an empty array.
nlohmann::json OneModelViewMediator::Describe() const
{
    const auto* states = Retrieve<ApplicationStateProxy>();
    nlohmann::json report = {{"oneModelMode", states && states->GetOneModelMode()},
                             {"pickerOpen", IsActive},
                             {"modelSelected", _ModelSelected}};
    nlohmann::json rows = nlohmann::json::array();
    const OneModelViewBehavior* picker = _Behavior.Get();
    if (const Engine::GameObject* list = picker ? picker->container.Get() : nullptr) {
        for (int i = 0; i < list->GetTransform()->GetChildCount(); ++i) {
            const Engine::GameObject* row = list->GetTransform()->GetChild(i)->GetGameObject();
            const Engine::Transform* label = row->GetTransform()->Find("label");
            const Engine::Transform* show = row->GetTransform()->Find("showButton");
            const auto* text = label ? label->GetGameObject()->GetComponent<UI::Text>() : nullptr;
            // A row lacking a "label" child or its text reports an empty string, and one lacking
            // "showButton" reports false, the same as an inactive button.
            rows.push_back({{"row", row->GetName()},
                            {"label", text ? text->GetText() : std::string()},
                            {"showButton", show && show->GetGameObject()->IsActiveSelf()}});
        }
    }
    report["rows"] = rows;
    return report;
}

} // namespace Bikeloft
