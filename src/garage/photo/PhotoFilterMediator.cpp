/*
 * Runs the photo filter screen: it fills the view with filter names and thumbnails, puts the
 * chosen filter's lookup table on the main camera's colour grading effect, and sends the share
 * request. InstantiateComponent connects a view and takes the effect,
 * HandleApplicationStateUpdated prepares both on entering PHOTO_FILTERS, and HandleCloseView
 * clears the effect and drops both references. One filter index serves labels, thumbnails and
 * selection, with 0 meaning no lookup table.
 */
#include "src/garage/photo/PhotoFilterMediator.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/Texture2D.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/garage/photo/ShareImageParams.h"
#include "src/garage/photo/components/PhotoFilterBehavior.h"
#include "src/services/UserProfileProxy.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

PhotoFilterMediator::PhotoFilterMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void PhotoFilterMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // The slot is only remembered here. It is read when PHOTO_FILTERS is entered, to look up the
    // bike's name, so this note has to come before that state change.
    aHandlers.On(BikeloftNotes::PHOTO_MODE_BIKE_SET, [this](int aSlot) { _slotIndex = aSlot; });
}

std::string PhotoFilterMediator::ThumbnailPath(const std::string& aSegment, int aIndex)
{
    return "Segments/" + aSegment + "/Resources/UI/Filters/filter" + std::to_string(aIndex);
}

// Filter 0 is the unfiltered picture and has no table, so the table files are numbered one behind
// the filters: filter 3 loads filter_2, while its thumbnail is filter3. An empty path means no
// table.
std::string PhotoFilterMediator::TablePath(const std::string& aSegment, int aIndex)
{
    if (aIndex <= 0) {
        return {};
    }
    return "Segments/" + aSegment + "/Resources/PhotoFilterPresets/filter_" + std::to_string(aIndex - 1);
}

std::string PhotoFilterMediator::CurrentSegmentName() const
{
    Mvc::Facade* facade = GetFacade();
    auto* products = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    return products ? ProductDataProxy::GetSegmentNameByEnum(products->GetCurrentSegmentByEnum()) : std::string();
}

void PhotoFilterMediator::InstantiateComponent()
{
    auto* view = FindView<PhotoFilterBehavior>();
    // Meeting the same view again must do nothing, or its listeners would be added twice and each
    // tap would be handled twice.
    if (!view || _PhotoFilterView.Get() == view) {
        return;
    }
    // Set before the texts and theme are filled in below, since both handlers work on this
    // reference and return or skip when it is empty.
    _PhotoFilterView = Engine::Ref<PhotoFilterBehavior>(view);
    view->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
    view->OnApplyFilter.AddListener([this](int aIndex) { OnApplyFilter(aIndex); });
    // Before the effect is taken: filling the texts selects filter 0 silently.
    HandleLocaleUpdated();
    HandleThemesUpdated();
    Render::Camera* camera = Render::Camera::GetMain();
    _filterEffectCmp = Engine::Ref<Render::ColorGradingEffect>(
        camera ? camera->GetGameObject()->GetComponent<Render::ColorGradingEffect>() : nullptr);
}

// The effect sits on the camera, not on the view, so destroying the view would leave the last look
// on the picture; it is switched off and its table removed here. Resetting both references lets
// InstantiateComponent connect the next view from scratch.
void PhotoFilterMediator::HandleCloseView()
{
    if (PhotoFilterBehavior* view = _PhotoFilterView.Get()) {
        Engine::Destroy(view);
    }
    _PhotoFilterView.Reset();
    if (Render::ColorGradingEffect* effect = _filterEffectCmp.Get()) {
        effect->SetEnabled(false);
        effect->SetLookupTexture(nullptr);
    }
    _filterEffectCmp.Reset();
    BaseViewMediator::HandleCloseView();
}

// Every state passes through here, and any state other than PHOTO_FILTERS hides the view and ends
// early. The view reference is read after ShowView so that it reflects what that call did.
void PhotoFilterMediator::HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    const bool show = aState && aState->State == Bikeloft::ApplicationState::PHOTO_FILTERS;
    ShowView(show);
    PhotoFilterBehavior* view = _PhotoFilterView.Get();
    Mvc::Facade* facade = GetFacade();
    if (!show || !view || !facade || !facade->HasProxy(LocalizationProxy::NAME)) {
        return;
    }
    auto* profile = facade->Retrieve<UserProfileProxy>();
    auto* configurator = facade->Retrieve<ConfiguratorProxy>();
    auto* products = facade->Retrieve<ProductDataProxy>();
    // The name and the logo need these two proxies. Products may be missing, in which case the
    // segment is NONE.
    if (!profile || !configurator) {
        return;
    }
    const Segments segment = products ? products->GetCurrentSegmentByEnum() : Segments::NONE;
    bool isDefault = false;
    const std::string name = profile->GetBikeName(_slotIndex, segment, isDefault);
    const std::shared_ptr<ModelConfigVO> config = configurator->GetCurrentConfig();
    _bikeLogoPath = config ? config->GetBikeLogoPath() : std::string();
    view->SetBikeLogo(SpriteLoaderUtility::LoadSegmentSprite(_bikeLogoPath, segment), name);
    // Each entry starts unfiltered, whatever was chosen on the last visit.
    view->SetSelectedFilter(0);
    // The framing chosen in the studio stays.
    if (Render::Camera* camera = Render::Camera::GetMain()) {
        if (auto* orbit = camera->GetGameObject()->GetComponent<CameraMotionBehavior>()) {
            orbit->SetEnabled(false);
        }
    }
    // InstantiateComponent only takes the reference to the effect; it is switched on here, and
    // HandleCloseView switches it off.
    if (Render::ColorGradingEffect* effect = _filterEffectCmp.Get()) {
        effect->SetEnabled(true);
    }
}

// The back note goes out ahead of the state request, so that the studio already knows it is a
// return when its state is set.
void PhotoFilterMediator::HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    BaseViewMediator::HandleGoBack(aState);
    // The studio skips its intro overlay on the way back.
    SendNotification(Bikeloft::ViewNotes::PHOTO_MODE_BACK_FROM_FILTERS);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>(Bikeloft::ApplicationState::PHOTO_STUDIO,
                                                            Bikeloft::ApplicationSubState::DEFAULT));
}

// Runs on a locale change and also from InstantiateComponent, which covers a view that appears
// after the texts were loaded. While the locale is incomplete the view is left as it is.
void PhotoFilterMediator::HandleLocaleUpdated()
{
    BaseViewMediator::HandleLocaleUpdated();
    Mvc::Facade* facade = GetFacade();
    auto* locale = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    PhotoFilterBehavior* view = _PhotoFilterView.Get();
    if (!view || !locale || !locale->IsComplete()) {
        return;
    }
    const std::string segment = CurrentSegmentName();
    std::vector<PhotoFilterBehavior::Filter> filters;
    // The place in this list is the filter's index, so the order must match what OnApplyFilter and
    // TablePath expect, starting with the unfiltered entry at 0.
    for (int i = 0; i < PhotoFilterBehavior::FILTER_COUNT; ++i) {
        filters.push_back({TextFor("PHOTO_FILTER_" + std::to_string(i)), ThumbnailPath(segment, i)});
    }
    // OnClickHandler compares against the id "done" given here, so the two must change together.
    view->SetUIData({{"doneButton", {{"id", "done"}, {"label", TextFor("CONFIGURATOR_DONE")}}}}, filters);
}

void PhotoFilterMediator::HandleThemesUpdated()
{
    if (PhotoFilterBehavior* view = _PhotoFilterView.Get()) {
        view->ApplyTheme();
    }
}

// The sound plays for any id, but only "done" shares. Without a current configuration the request
// is still sent, with the logo path and SKU left at their initial values.
void PhotoFilterMediator::OnClickHandler(const std::string& aId)
{
    PlayGenericButtonSound(false);
    if (aId != "done") {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* configurator = facade ? facade->Retrieve<ConfiguratorProxy>() : nullptr;
    auto* products = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    const std::shared_ptr<ModelConfigVO> config = configurator ? configurator->GetCurrentConfig() : nullptr;
    auto params = std::make_shared<ShareImageParams>();
    params->SegmentId = products ? products->GetCurrentSegmentByEnum() : Segments::NONE;
    if (config) {
        params->BikeLogoPath = config->GetShareBikeLogoPath();
        params->ModelSKU = config->GetModelSKU();
    }
    // The state stays: the user may share again or go back.
    SendNotification(BikeloftNotes::REQUEST_SHARE_IMAGE, params);
}

// Returning before the sound when there is no effect is what keeps the first selection during
// InstantiateComponent silent. After that, index 2 plays the sound and loads filter_1, and index 0
// plays it and removes the table.
void PhotoFilterMediator::OnApplyFilter(int aIndex)
{
    Render::ColorGradingEffect* effect = _filterEffectCmp.Get();
    if (!effect) {
        return;
    }
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("PHOTO_MODE_SELECT_FILTER", false, "", "Music", -1.0f));
    const std::string path = TablePath(CurrentSegmentName(), aIndex);
    // A missing table clears the look as filter 0 does.
    effect->SetLookupTexture(path.empty() ? nullptr : Engine::Resources::Load<Render::Texture2D>(path));
}
