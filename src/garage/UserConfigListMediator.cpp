/*
 * Runs the popup from two sides: application notes, and the callbacks the view receives when it is
 * created. The rows last handed over stay in _configs, so the list can be filled again when the
 * installed bikes change. Deleting is spread over time: the tap stores slot and row position, the
 * answer to the message box starts the request, and a later note removes the row, so those two
 * fields carry the state between the steps. The view may be gone by then, hence the null checks on
 * _View.
 */
#include "src/garage/UserConfigListMediator.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/garage/components/UserConfigListBehavior.h"
#include "src/garage/components/UserConfigListRows.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Replace.h"

namespace {

using Box = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

} // namespace

UserConfigListMediator::UserConfigListMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void UserConfigListMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // The last two use lambdas because their targets take no argument from the note. A changed API
    // list hides the popup without sending CLOSE_USER_CONFIG_LIST_POPUP, unlike a tap on close or
    // the deletion of the last row.
    aHandlers.On(Bikeloft::ViewNotes::SHOW_USER_CONFIG_LIST_POPUP, &UserConfigListMediator::ShowUserConfigListPopup)
        .On(BikeloftNotes::CONFIG_DELETE_COMPLETED, &UserConfigListMediator::HandleDeleteConfigCompleted)
        .On(ModelNotes::MODEL_ASSETS_UPDATED, [this](const auto&) { HandleModelAssetsUpdated(); })
        .On(BikeloftNotes::API_CONFIGS_UPDATED, [this](const std::optional<bool>&) { ShowView(false); });
}

UserConfigListBehavior* UserConfigListMediator::GetView() const
{
    return _View.Get();
}

void UserConfigListMediator::PlaySound(const char* aName)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aName, false, "", "Music", -1.0f));
}

void UserConfigListMediator::InstantiateComponent()
{
    // Taken before FindView, so it tells the state on entry. A repeated call returns early and
    // leaves the callbacks as they are.
    const bool created = !IsInstantiated;
    auto* view = FindView<UserConfigListBehavior>();
    if (!created || !GetViewObject()) {
        return;
    }
    // Drawn over the garage.
    BringViewToFront();
    _View = view;
    if (!view) {
        return;
    }
    view->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    view->OnBikeSelected = [this](const std::string& aId, int aSlot, bool aMissing) {
        OnBikeSelected(aId, aSlot, aMissing);
    };
    view->OnConfigDelete = [this](int aSlot, int aPosition) { OnConfigDelete(aSlot, aPosition); };
    view->OnConfigDownload = [this](int aSlot) { OnConfigDownload(aSlot); };
    // Fills in the texts, which needs _View to be set already.
    HandleLocaleUpdated();
}

void UserConfigListMediator::HandleCloseView()
{
    BaseViewMediator::HandleCloseView();
    // From here on the handlers find a null view and leave the list alone.
    _View.Reset();
}

void UserConfigListMediator::HandleLocaleUpdated()
{
    UserConfigListBehavior* view = _View.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!view || !texts) {
        return;
    }
    GarageUIData data;
    data.elements["title"] = {{"label", TextFor("USER_GARAGE_TITLE")}};
    // OnClickHandler reacts to this same id, so the two have to change together.
    data.elements["closeButton"] = {{"id", "close"}};
    view->SetUIData(data);
}

void UserConfigListMediator::ShowUserConfigListPopup(const std::shared_ptr<UserConfigListRows>& aRows)
{
    // Stored before the view is looked up; a null argument counts as an empty list.
    _configs = aRows ? aRows->Rows : DealerGarageViewBehavior::ConfigList();
    if (!IsInstantiated) {
        InstantiateComponent();
    }
    UserConfigListBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    view->PopulateConfigs(_configs);
    if (Engine::GameObject* ui = GetUI()) {
        view->GetTransform()->SetParent(ui->GetTransform(), false);
        // Set after the change of parent, so the scale is 1 relative to the UI object.
        view->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    }
    ShowView(true);
}

void UserConfigListMediator::HandleModelAssetsUpdated()
{
    UserConfigListBehavior* view = _View.Get();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    // A hidden popup is skipped because opening it brings new rows anyway.
    if (!view || !IsActive || !assets || _configs.empty()) {
        return;
    }
    for (auto& row : _configs) {
        // Decided anew for each row, so a finished download clears the mark while the popup stays
        // open.
        row.IsMissingAssets = !assets->IsBikeAvailable(CurrentSegmentId(), row.ModelId);
    }
    view->PopulateConfigs(_configs);
}

void UserConfigListMediator::OnClickHandler(const std::string& aId)
{
    if (aId != "close") {
        return;
    }
    PlayGenericButtonSound(false);
    ShowView(false);
    SendNotification(Bikeloft::ViewNotes::CLOSE_USER_CONFIG_LIST_POPUP);
}

void UserConfigListMediator::OnBikeSelected(const std::string&, int aSlot, bool aMissingAssets)
{
    // Without the bike's assets the popup stays open and the garage is told nothing; the user just
    // gets a message.
    if (aMissingAssets) {
        PlayGenericButtonSound(false);
        auto box = std::make_shared<MessageBoxParams>();
        box->Body = TextFor("USER_GARAGE_MISSING_ASSETS_MESSAGE_BOX");
        box->Mode = Box::BUTTONS_OK;
        box->ResizeByTextSize = true;
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        return;
    }
    PlaySound("CONFIGURATOR_DONE");
    ShowView(false);
    SendNotification(BikeloftNotes::USER_CONFIG_LIST_BIKE_SELECTED, aSlot);
}

void UserConfigListMediator::OnConfigDelete(int aSlot, int aPosition)
{
    PlaySound("CONFIGURATOR_GENERIC");
    // Two different numbers: the slot finds the stored configuration, the position finds the row
    // in the view. The configuration in slot 7 may well be shown in row 0. Both must last until
    // the deletion is reported.
    _configIndexToDelete = aSlot;
    _itemIndexToDelete = aPosition;
    const auto* profile = Retrieve<UserProfileProxy>();
    bool isDefault = false;
    // Without a profile proxy the name is empty and the {0} in the question simply disappears.
    const std::string name = profile ? profile->GetBikeName(aSlot, CurrentSegmentId(), isDefault) : "";
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = Text::ReplaceAll(TextFor("BIKE_OVERVIEW_DELETE_CONFIRM"), "{0}", name);
    box->Mode = Box::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    box->Callback = [this](const std::string& aId, std::uint32_t aCode) { OnDeleteMessageBoxResult(aId, aCode); };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void UserConfigListMediator::OnDeleteMessageBoxResult(const std::string&, std::uint32_t aCode)
{
    // Any answer but yes ends here; the stored indexes stay until the next delete tap overwrites
    // them.
    if (aCode != MessageBoxBehavior::RESULT_YES) {
        return;
    }
    // Loaded before the request goes out, because the SKU for the tracking event comes from the
    // configuration that is about to be deleted.
    const std::shared_ptr<ModelConfigVO> config = GetConfigByIndex(_configIndexToDelete);
    const std::string sku = config ? config->GetModelSKU() : "";
    const Segments segment = CurrentSegmentId();
    if (auto* api = Retrieve<WebApiProxy>()) {
        auto params = std::make_shared<SaveConfigurationParams>(
            nullptr, segment, nullptr, nullptr,
            SaveConfigurationParams::SAVE_ACTION::DELETE_CONFIG_FROM_GARAGE_MORE_LIST);
        params->DeleteConfig = true;
        api->deleteBikeConfiguration(_configIndexToDelete, segment, params);
    }
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(DELETE_LOADING_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0));
    TrackerUtil::TrackEvent(TrackerUtil::CAT_BIKE, TrackerUtil::ACTION_DELETE, sku);
}

void UserConfigListMediator::HandleDeleteConfigCompleted()
{
    // Comes before the view check, so the loading started under this tag ends even when the popup
    // has gone in the meantime.
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(DELETE_LOADING_TAG));
    UserConfigListBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    view->RemoveListItem(_itemIndexToDelete);
    if (view->GetConfigs().empty()) {
        ShowView(false);
        SendNotification(Bikeloft::ViewNotes::CLOSE_USER_CONFIG_LIST_POPUP);
    }
}

void UserConfigListMediator::OnConfigDownload(int aSlot)
{
    const std::shared_ptr<ModelConfigVO> config = GetConfigByIndex(aSlot);
    // A configuration that cannot be loaded, or that has no model data, offers no code to request,
    // so the tap does nothing.
    if (config && config->ModelData) {
        SendNotification(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW, config->ModelData->Code);
    }
}

std::shared_ptr<ModelConfigVO> UserConfigListMediator::GetConfigByIndex(int aSlot) const
{
    const auto* profile = Retrieve<UserProfileProxy>();
    // Loads the slot again on each call, for the segment current at that moment. The result can be
    // null, so callers check it.
    return profile ? profile->LoadConfigurationFromFile(aSlot, CurrentSegmentId()) : nullptr;
}
