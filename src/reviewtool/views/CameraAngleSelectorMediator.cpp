/*
 * Offers the camera angles for the current session item and turns a click into a camera request.
 * Showing the view wires it and calls SetData, which picks a default preset if none is chosen and
 * hands the list to the view. The choice lives in currentPresetID, is remembered across closing
 * and reopening, and is cleared when the session item changes or a view other than "review" opens.
 * Clicks lead either to the item's own camera or to a request by preset id.
 */
#include "src/reviewtool/views/CameraAngleSelectorMediator.h"

#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetParams.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/SessionItemDataCameraVO.h"
#include "src/reviewtool/records/SessionItemDataConfigurationVO.h"
#include "src/reviewtool/records/SessionItemDataVO.h"
#include "src/reviewtool/views/CameraAngleSelectorBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ReviewTool {

CameraAngleSelectorMediator::CameraAngleSelectorMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = SELECTOR_SIBLING_INDEX;
}

CameraAngleSelectorMediator::~CameraAngleSelectorMediator()
{
    Unwire();
}

void CameraAngleSelectorMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::CHANGE_VIEW, [this](const std::string& aView) { HandleViewChange(aView); })
        .On(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, [this](const bool& aVisible) { HandleViewVisibility(aVisible); })
        .On(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED,
            [this](const std::shared_ptr<SessionItem>&) { HandleSessionItemChange(); });
}

void CameraAngleSelectorMediator::Unwire()
{
    if (CameraAngleSelectorBehaviour* view = _View.Get())
        view->OnCameraButtonClick = nullptr;
}

void CameraAngleSelectorMediator::HandleViewChange(const std::string& aView)
{
    // An empty id means no choice yet, so the next SetData starts from the default again.
    if (aView != "review")
        currentPresetID.clear();
}

void CameraAngleSelectorMediator::HandleSessionItemChange()
{
    // Must come before SetData, which picks a default only for an empty id; otherwise the former
    // item's choice would carry over to the new one.
    currentPresetID.clear();
    SetData();
}

void CameraAngleSelectorMediator::HandleShowView()
{
    CameraAngleSelectorBehaviour* view = InstantiateView<CameraAngleSelectorBehaviour>();
    // A filled _View means this view is already wired, so showing it again neither rewires nor
    // refills it.
    if (!view || _View)
        return;
    _View = Engine::Ref<CameraAngleSelectorBehaviour>(view);
    // Captures a bare this; Unwire clears it on close, on removal and in the destructor.
    view->OnCameraButtonClick = [this](const std::string& aId) { OnCameraButtonClickHandler(aId); };
    SetData();
}

void CameraAngleSelectorMediator::HandleCloseView()
{
    // Unwire needs _View, and DestroyView empties it, so the order matters; the base then closes
    // the object.
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

std::shared_ptr<SessionItemDataVO> CameraAngleSelectorMediator::GetSessionItemData() const
{
    auto* client = Retrieve<ReviewManagementProxy>();
    return client ? client->GetCurrentSessionItemData() : nullptr;
}

std::string CameraAngleSelectorMediator::GetDefaultPreset() const
{
    const std::shared_ptr<SessionItemDataVO> data = GetSessionItemData();
    // Parsed as (data && data->camera) ? ARTIST : DEFAULT_PRESET, so both missing data and a
    // missing camera give the default preset.
    return data && data->camera ? ARTIST : DEFAULT_PRESET;
}

std::vector<CameraAngleSelectorParams> CameraAngleSelectorMediator::GetCameraAngleList() const
{
    std::vector<CameraAngleSelectorParams> angles;
    const std::shared_ptr<SessionItemDataVO> data = GetSessionItemData();
    // ARTIST is offered first, and only when the item has a camera of its own: six angles with
    // one, five without.
    if (data && data->camera)
        angles.emplace_back(ARTIST);
    for (const char* preset : {"top", "leftside", "rightside", "left3q", "right3q"})
        angles.emplace_back(preset);
    return angles;
}

void CameraAngleSelectorMediator::SetData()
{
    CameraAngleSelectorBehaviour* view = _View.Get();
    if (!view)
        return;
    if (currentPresetID.empty())
        currentPresetID = GetDefaultPreset();
    CameraAngleList = GetCameraAngleList();
    view->SetData(CameraAngleList, currentPresetID);
}

void CameraAngleSelectorMediator::OnCameraButtonClickHandler(const std::string& aPresetId)
{
    // Stored before the data check, so the choice is kept even when there is no item data and no
    // request is sent.
    currentPresetID = aPresetId;
    const std::shared_ptr<SessionItemDataVO> data = GetSessionItemData();
    if (!data)
        return;
    // ARTIST is not requested by preset id: its target comes from the camera stored with the item.
    // If there is no camera or it yields no target, the default target is requested with a null
    // parameter pointer, typed so that it matches the other CameraTargetParams requests.
    if (aPresetId == ARTIST) {
        if (std::shared_ptr<CameraTargetVO> target =
                data->camera ? data->camera->GetCameraTarget(ContentCameraLimits(Retrieve<CameraDataProxy>()).get())
                             : nullptr)
            SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, target);
        else
            SendNotification(CoreNotes::REQUEST_DEFAULT_CAMERA_TARGET, std::shared_ptr<CameraTargetParams>());
        // Keeps ARTIST from also going out as a preset request below.
        return;
    }
    auto params = std::make_shared<CameraTargetParams>();
    params->PresetID = aPresetId;
    // Without a configuration the model code is empty and the request is still sent; a click on
    // "top" then carries PresetID "top" and ModelCode "".
    params->ModelCode = data->configuration ? data->configuration->modelCode : std::string();
    SendNotification(CoreNotes::REQUEST_CAMERA_TARGET_BY_PRESET_ID, params);
}

} // namespace ReviewTool
