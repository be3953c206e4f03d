/*
 * Drives the card view of the current segment's bikes, shown while the state is BIKE_SELECT with
 * substate BIKE_FILTER. On entry it turns off the camera's motion, refills the category bar and
 * rebuilds the carousel with no category set; a later toggle on the bar rebuilds it for one
 * category. Segment data is fetched from ProductDataProxy at each rebuild and handed to the
 * behavior held in _behavior. Clicking a card, clicking close and the in-store timeout all leave
 * through RequestBikeSelect.
 */
#include "src/browsing/RangeOverviewMediator.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/browsing/BikeSelectViewMediator.h"
#include "src/browsing/SegmentCategories.h"
#include "src/browsing/components/RangeOverviewBehavior.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelFilterVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/text/Ascii.h"

#include <algorithm>

namespace Bikeloft {

RangeOverviewMediator::RangeOverviewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

const std::map<std::string, int>& RangeOverviewMediator::LicenseMapping()
{
    // Built once on first use, so the returned reference stays valid for the rest of the run.
    static const std::map<std::string, int> mapping = {{"A", 0}, {"A1", 1}, {"A2", 2}, {"AM", 3}};
    return mapping;
}

// Each mapped licence lands in exactly one of the two lists. Segment codes {"A2", "A"} give active
// {0, 2} and inactive {1, 3}. A segment code that the mapping doesn't hold appears in neither, and
// an empty segment list makes all four buttons inactive.
void RangeOverviewMediator::SplitLicences(const std::vector<std::string>& aSegmentCodes, std::vector<int>& aActive,
                                          std::vector<int>& aInactive)
{
    // The lists are output only: whatever the caller left in them is dropped.
    aActive.clear();
    aInactive.clear();
    // Mapping order is button order, whatever order the map keeps its keys in.
    std::vector<std::pair<std::string, int>> ordered(LicenseMapping().begin(), LicenseMapping().end());
    std::sort(ordered.begin(), ordered.end(), [](const auto& aA, const auto& aB) { return aA.second < aB.second; });
    for (const auto& [code, button] : ordered) {
        const bool offered = std::find(aSegmentCodes.begin(), aSegmentCodes.end(), code) != aSegmentCodes.end();
        (offered ? aActive : aInactive).push_back(button);
    }
}

std::vector<int> RangeOverviewMediator::FilterButtons(const SegmentVO& aSegment)
{
    std::vector<int> buttons;
    // Several filters may share a button, so an index is added at its first appearance only:
    // indices 2, 0, 2 give {2, 0}. Null entries are skipped.
    for (const std::shared_ptr<ModelFilterVO>& filter : aSegment.ModelFilterMap) {
        if (filter && std::find(buttons.begin(), buttons.end(), filter->Index) == buttons.end()) {
            buttons.push_back(filter->Index);
        }
    }
    return buttons;
}

// aTexts runs parallel to ModelFilterMap, while the result is indexed by button. Filters with
// Index 2 and 0 and texts "x" and "y" give {"y", "", "x"}; the gap at 1 stays an empty string.
std::vector<std::string> RangeOverviewMediator::EngineButtonLabels(const SegmentVO& aSegment,
                                                                   const std::vector<std::string>& aTexts)
{
    // A segment holds only some of the filters: each text goes on the button
    // its filter names, so a shown button never carries another's text.
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < aSegment.ModelFilterMap.size() && i < aTexts.size(); ++i) {
        const std::shared_ptr<ModelFilterVO>& filter = aSegment.ModelFilterMap[i];
        // A negative index would turn into a huge size in the cast below, so it is dropped here
        // along with null filters.
        if (!filter || filter->Index < 0) {
            continue;
        }
        const auto button = static_cast<std::size_t>(filter->Index);
        if (labels.size() <= button) {
            labels.resize(button + 1);
        }
        // When two filters name the same button, the first non-empty text stays.
        if (labels[button].empty()) {
            labels[button] = aTexts[i];
        }
    }
    return labels;
}

void RangeOverviewMediator::InstantiateComponent()
{
    // The callbacks capture this, so the mediator has to outlive any call the view makes through
    // them.
    _behavior = FindView<RangeOverviewBehavior>(ViewLookup::Root);
    if (RangeOverviewBehavior* behavior = _behavior.Get()) {
        behavior->SetSegmentId(CurrentSegmentId());
        behavior->OnClick = [this](const std::string& aId) { OnButtonClick(aId); };
        behavior->OnItemClicked = [this](const std::string& aCode) { OnBikeItemClicked(aCode); };
        behavior->OnSelectionChanged = [this](const std::string& aWhich) { OnSelectionChanged(aWhich); };
        if (MultiToggleButtonBehavior* bar = behavior->GetCategoryBar()) {
            // Starts hidden; FillBar turns the bar on once a segment with enough categories is
            // current.
            bar->GetGameObject()->SetActive(false);
            bar->OnToggled.AddListener([this](int aIndex, const std::string& aId) { OnFilterToggle(aIndex, aId); });
        }
    }
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

void RangeOverviewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    ShowView(aState->State == ApplicationState::BIKE_SELECT && aState->SubState == ApplicationSubState::BIKE_FILTER);
    // IsActive is read after ShowView, so the setup below is skipped when another state is
    // current. Every state update that passes rebuilds the carousel without a category.
    if (!IsActive) {
        return;
    }
    // The strip has no 3D to turn; bike select switches the camera on again.
    if (Render::Camera* camera = Render::Camera::GetMain()) {
        if (auto* orbit = camera->GetGameObject()->GetComponent<CameraMotionBehavior>()) {
            orbit->SetEnabled(false);
        }
    }
    UpdateCategoryFilterButton();
    InitializeBikesCarousel(std::nullopt);
    SendNotification(BikeloftNotes::SHOW_MENU_BUTTON, false);
}

void RangeOverviewMediator::HandleInStoreTimeOutTriggered(bool)
{
    // Without this check a timeout would request bike select from whatever state the application
    // is in, even with this view hidden.
    if (IsActive) {
        RequestBikeSelect();
    }
}

void RangeOverviewMediator::HandleLocaleUpdated()
{
    RangeOverviewBehavior* behavior = _behavior.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    // Nothing is written until the texts are complete, so the call from InstantiateComponent may
    // have no effect and a later locale update fills the labels.
    if (!behavior || !texts || !texts->IsComplete()) {
        return;
    }
    RangeOverviewBehavior::UIData data;
    data.elements["headerText"]["label"] = TextFor("BIKE_FILTER_TITLE");
    data.elements["headerBody"]["label"] = TextFor("BIKE_FILTER_CAPTION");
    data.elements["licenseLabel"]["label"] = TextFor("BIKE_FILTER_LICENCE");
    data.elements["engineLabel"]["label"] = TextFor("BIKE_FILTER_ENGINE");
    data.elements["powerLabel"]["label"] = TextFor("BIKE_FILTER_POWER");
    data.elements["ccLabel"]["label"] = TextFor("BIKE_FILTER_CC");
    data.elements["powerUnit"]["label"] = TextFor("COMPARE_BIKES_POWER_MEASURE_UNIT", "");
    data.elements["ccUnit"]["label"] = TextFor("COMPARE_BIKES_ENGINE_CC", "");
    data.elements["iPopup"]["label"] = TextFor("BIKE_FILTER_I_POPUP");
    // This is the id OnButtonClick compares against; the two strings must stay equal.
    data.elements["closeButton"]["id"] = "close";
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetCurrentSegment() : nullptr) {
        std::vector<std::string> filterTexts;
        for (const std::shared_ptr<ModelFilterVO>& filter : segment->ModelFilterMap) {
            // A null filter still adds an entry, because EngineButtonLabels pairs texts with
            // filters by position. Skipping it would shift each following text onto the wrong
            // filter.
            filterTexts.push_back(filter ? texts->GetText(filter->Label, filter->Label) : "");
        }
        data.engineLabels = EngineButtonLabels(*segment, filterTexts);
    }
    behavior->SetUIData(data);
}

void RangeOverviewMediator::HandleCustomButton(const std::string& aButtonId)
{
    OnButtonClick(aButtonId);
}

void RangeOverviewMediator::HandleCloseView()
{
    if (RangeOverviewBehavior* behavior = _behavior.Get()) {
        // Cleanup needs the behavior still alive, so it comes before Destroy. Clearing the
        // reference afterwards makes later locale updates and carousel rebuilds return early.
        behavior->Cleanup();
        Engine::Destroy(behavior);
    }
    _behavior = nullptr;
    BaseViewMediator::HandleCloseView();
}

void RangeOverviewMediator::UpdateCategoryFilterButton()
{
    MultiToggleButtonBehavior* bar = _behavior ? _behavior->GetCategoryBar() : nullptr;
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (bar) {
        // A missing catalogue or segment is passed on as null, and FillBar then hides the bar.
        SegmentCategories::FillBar(*bar, catalogue ? catalogue->GetCurrentSegment() : nullptr, catalogue,
                                   Retrieve<ThemesProxy>(), Retrieve<LocalizationProxy>());
    }
}

void RangeOverviewMediator::InitializeBikesCarousel(const std::optional<std::string>& aCategory)
{
    RangeOverviewBehavior* behavior = _behavior.Get();
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (!behavior || !catalogue) {
        return;
    }
    const std::shared_ptr<SegmentVO> segment = catalogue->GetCurrentSegment();
    behavior->SetSegmentLicenses(segment ? segment->LicenseCodes : std::vector<std::string>{});
    behavior->InstantiateBikesCarousel(BikeSelectViewMediator::GetBikes(segment, aCategory));
    // Stands in when there is no current segment, so both setters can take a reference and still
    // refresh the buttons instead of leaving the previous segment's state.
    static const SegmentVO none;
    SetLicenseData(segment ? *segment : none);
    SetFilterData(segment ? *segment : none);
}

// Uses _behavior unchecked, as does SetFilterData: InitializeBikesCarousel calls them after
// testing it.
void RangeOverviewMediator::SetLicenseData(const SegmentVO& aSegment)
{
    std::vector<int> active;
    std::vector<int> inactive;
    SplitLicences(aSegment.LicenseCodes, active, inactive);
    _behavior->SetLicenseMapping(LicenseMapping());
    _behavior->SetLicenceVisibility(active, inactive);
}

void RangeOverviewMediator::SetFilterData(const SegmentVO& aSegment)
{
    _behavior->SetFiltersVisibility(FilterButtons(aSegment));
    _behavior->UpdateFilterButtonsPosition();
}

void RangeOverviewMediator::OnFilterToggle(int aIndex, const std::string& aId)
{
    Engine::Log::Info("OnFilterToggle: " + std::to_string(aIndex) + " " + aId);
    // FillBar adds the ALL entry first, so index 0 means no category. For other entries the id is
    // the category name as the catalogue gives it.
    InitializeBikesCarousel(aIndex == 0 ? std::nullopt : std::optional<std::string>(aId));
}

void RangeOverviewMediator::OnSelectionChanged(const std::string&)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(SELECT_SOUND, false, "", "Music", -1.0f));
}

void RangeOverviewMediator::OnButtonClick(const std::string& aId)
{
    // Other ids are ignored without a sound.
    if (aId != "close") {
        return;
    }
    PlayGenericButtonSound(false);
    RequestBikeSelect();
}

void RangeOverviewMediator::OnBikeItemClicked(const std::string& aCode)
{
    PlayGenericButtonSound(true);
    // The chosen code goes out before the state change is requested; the order matters to whoever
    // selects the bike.
    SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, aCode);
    RequestBikeSelect();
}

void RangeOverviewMediator::RequestBikeSelect()
{
    // DEFAULT differs from the substate this view shows for, so the resulting state update hides
    // it.
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
}

} // namespace Bikeloft
