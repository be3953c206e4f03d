/*
 * Compares two configured bikes side by side, with their figures, accessories and specifications.
 * COMPARE_REQUEST only stores the pair; the view is filled once it is active and both models have
 * their specifications, whichever of the state change and the feed comes last. CheckSpecsLoaded is
 * the gate for both and PopulateView does the filling. Choosing another bike sends the shared
 * CompareParams on to the selection sub-state, which hides this view until the state returns to
 * DEFAULT.
 */
#include "src/browsing/BikesCompareMediator.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/CompareParams.h"
#include "src/browsing/components/BikesCompareBehavior.h"
#include "src/browsing/components/CompareAccessoriesBehavior.h"
#include "src/browsing/components/CompareSpecsBehavior.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Bikeloft {

BikesCompareMediator::BikesCompareMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

// A request does not redraw anything, so it has to arrive before the state change that shows the
// view. A null request clears both bikes, after which CheckSpecsLoaded lets nothing through. Feeds
// other than the specifications are ignored.
void BikesCompareMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers
        .On(BikeloftNotes::COMPARE_REQUEST,
            [this](const std::shared_ptr<CompareParams>& aParams) {
                compareParams = aParams;
                leftBike = aParams ? aParams->LeftBike : nullptr;
                rightBike = aParams ? aParams->RightBike : nullptr;
            })
        .On(CoreNotes::ADDITIONAL_DATA_LOADED, [this](FeedTypes aFeed) {
            if (aFeed == FeedTypes::SPECIFICATIONS) {
                CheckSpecsLoaded();
            }
        });
}

// Both lists are components of the one "ScrollView" child and either may be missing; later code
// checks each by itself. The texts, theme and segment look are applied last, as they need the
// references found here.
void BikesCompareMediator::InstantiateComponent()
{
    _BikesCompare = FindView<BikesCompareBehavior>();
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    // Hidden until the show fades it in.
    view->SetActive(false);
    if (BikesCompareBehavior* behavior = _BikesCompare.Get()) {
        behavior->SetSegmentId(CurrentSegmentId());
        behavior->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    }
    Engine::GameObject* scroll = WidgetUtility::FindChild(view, "ScrollView");
    _specificationsList = scroll ? scroll->GetComponent<CompareSpecsBehavior>() : nullptr;
    _accessoriesList = scroll ? scroll->GetComponent<CompareAccessoriesBehavior>() : nullptr;
    SetSegmentSpecificUI();
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

void BikesCompareMediator::SetSegmentSpecificUI()
{
    BaseViewMediator::SetSegmentSpecificUI();
    BikesCompareBehavior* behavior = _BikesCompare.Get();
    auto* image = behavior ? behavior->GetComponent<UI::Image>() : nullptr;
    // Without a segment folder the path would point at no segment's background, so the present
    // sprite is left in place.
    if (image && !GetSegmentFolder().empty()) {
        image->SetSprite(Engine::Resources::Load<Render::Sprite>("Segments/" + GetSegmentFolder() + BACKGROUND));
    }
}

// Only the DEFAULT sub-state belongs to this view. Coming back from the bike selection therefore
// passes through here and fills the view again with the pair then stored.
void BikesCompareMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    ShowView(aState && aState->State == ApplicationState::COMPARE_BIKES &&
             aState->SubState == ApplicationSubState::DEFAULT);
    if (_BikesCompare && IsActive) {
        CheckSpecsLoaded();
    }
}

// Called on show and on arrival of the specifications feed, and may run several times. It returns
// quietly while something is missing; the later of the two events then finds everything present.
void BikesCompareMediator::CheckSpecsLoaded()
{
    if (!IsActive || !leftBike || !rightBike || !leftBike->ModelData || !rightBike->ModelData) {
        return;
    }
    // The lists come with the specifications feed; until then the view waits.
    if (leftBike->ModelData->Specs.empty() || rightBike->ModelData->Specs.empty()) {
        return;
    }
    PopulateView();
}

// The accessories are built before the specifications because their height is needed for the first
// chapter. Without a catalogue both maxima are passed as 0.
void BikesCompareMediator::PopulateView()
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const float maxPower = catalogue ? catalogue->GetMaxPower() : 0.0f;
    const float maxEngineSize = catalogue ? catalogue->GetMaxEngineSize() : 0.0f;
    if (!leftBike || !rightBike) {
        return;
    }
    if (BikesCompareBehavior* behavior = _BikesCompare.Get()) {
        behavior->InitializeBikesCompare(leftBike, rightBike, maxPower, maxEngineSize);
    }
    float accessoriesHeight = 0.0f;
    if (CompareAccessoriesBehavior* accessories = _accessoriesList.Get()) {
        accessoriesHeight =
            accessories->CreateAccessoriesList(leftBike->Parts, rightBike->Parts, leftBike->Bundle, rightBike->Bundle);
        // One bike with accessories is enough for the header; it is hidden only when neither has
        // any.
        if (!leftBike->Parts.empty() || !rightBike->Parts.empty()) {
            accessories->ShowAccessoriesHeader();
        } else {
            accessories->HideAccessoriesHeader();
        }
    }
    CompareSpecsBehavior* specs = _specificationsList.Get();
    if (!specs || !leftBike->ModelData || !rightBike->ModelData) {
        return;
    }
    // Emptied before the chapter counts are compared, so a pair that cannot be matched leaves an
    // empty list and not the rows of the pair before.
    specs->ClearSpecifications();
    const auto& left = leftBike->ModelData->Specs;
    const auto& right = rightBike->ModelData->Specs;
    // Chapters pair by position; a right model with fewer chapters shows none.
    if (right.size() < left.size()) {
        return;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Only the first chapter gets the accessories' height: a height of 240 gives 240, 0, 0 for
        // three chapters. The heading comes from the left model and is empty if that chapter is
        // null.
        specs->AddBikeSpecifications(left[i], right[i], left[i] ? left[i]->Description : "",
                                     i == 0 ? accessoriesHeight : 0.0f);
    }
}

// The four buttons get ids, the other entries get texts. The two slide button ids are compared by
// name in OnClickHandler, so both places have to change together.
void BikesCompareMediator::HandleLocaleUpdated()
{
    BikesCompareBehavior* behavior = _BikesCompare.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!behavior || !texts) {
        return;
    }
    WidgetTable data{
        {"leftBikeSlideButton", {{"id", "leftBikeSlideButton"}}},
        {"rightBikeSlideButton", {{"id", "rightBikeSlideButton"}}},
        {"leftBikeSelectButton", {{"id", "leftBikeSelectButton"}}},
        {"rightBikeSelectButton", {{"id", "rightBikeSelectButton"}}},
        {"title", {{"label", TextFor("COMPARE_VIEW_TITLE")}}},
        {"subTitle", {{"label", TextFor("COMPARE_VIEW_SUBTITLE")}}},
        {"powerLabel", {{"label", TextFor("COMPARE_BIKES_POWER_MEASURE_UNIT")}}},
        {"ccLabel", {{"label", TextFor("COMPARE_BIKES_ENGINE_CC")}}},
        {"accessoriesAdded", {{"label", TextFor("CONFIGURATOR_ACCESSORIES_ADDED_2")}}},
        {"addedAccessories", {{"label", TextFor("CONFIGURATOR_ACCESSORIES_ADDED_3")}}},
        {"techSpecs", {{"label", TextFor("COMPARE_VIEW_TECHNICAL_SPECIFICATIONS")}}},
        {"disclaimer", {{"label", TextFor("COMPARE_SPECS_DISCLAIMER")}}},
    };
    // Segments shown side by side use another icon on the slide buttons. It is added to the
    // existing entries, so their ids stay, and must be in the table before it is handed over.
    if (SegmentTables::IsSideBySide(CurrentSegmentId())) {
        data["leftBikeSlideButton"]["buttonIcon"] = "compare2-rv";
        data["rightBikeSlideButton"]["buttonIcon"] = "compare2-rv";
    }
    behavior->SetUIData(data);
}

// Marks which side is to be replaced and writes the bike of the opposite side into the parameters,
// so it is still there after the selection. The object is shared, so whoever else holds this
// pointer sees the change too.
void BikesCompareMediator::OnClickHandler(const std::string& aID)
{
    PlayGenericButtonSound(false);
    if (!compareParams) {
        return;
    }
    if (aID == "leftBikeSlideButton") {
        compareParams->Side = CompareSides::Left;
        compareParams->RightBike = rightBike;
    } else if (aID == "rightBikeSlideButton") {
        compareParams->Side = CompareSides::Right;
        compareParams->LeftBike = leftBike;
    }
    // The parameters go out before the state change, so the selection knows its side by the time
    // its sub-state is entered.
    SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE, compareParams);
    SendNotification(
        BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
        std::make_shared<AppStateVO>(ApplicationState::COMPARE_BIKES, ApplicationSubState::BIKE_SELECTION_COMPARE));
}

// Returns to the state named by whoever asked for the comparison, not to the one passed in.
// Without parameters there is no such state and the call does nothing.
void BikesCompareMediator::HandleGoBack(std::shared_ptr<AppStateVO>)
{
    if (!IsActive || !compareParams) {
        return;
    }
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(compareParams->GoBackToState, ApplicationSubState::DEFAULT));
}

// Each component is emptied before it is destroyed, while it can still remove the rows it created.
// The references are then cleared so that late notifications find no view. The two bikes and the
// parameters are kept for the next opening.
void BikesCompareMediator::HandleCloseView()
{
    if (BikesCompareBehavior* behavior = _BikesCompare.Get()) {
        behavior->Reset();
        Engine::Destroy(behavior);
    }
    if (CompareSpecsBehavior* specs = _specificationsList.Get()) {
        specs->ClearSpecifications();
        Engine::Destroy(specs);
    }
    if (CompareAccessoriesBehavior* accessories = _accessoriesList.Get()) {
        accessories->ClearAccessoriesList();
        Engine::Destroy(accessories);
    }
    _BikesCompare = nullptr;
    _specificationsList = nullptr;
    _accessoriesList = nullptr;
    BaseViewMediator::HandleCloseView();
}

// Wraps a bare catalogue model so that it can stand in a comparison that expects configurations;
// the parts are left as constructed. A null model gives an empty id and no ModelData, and
// CheckSpecsLoaded does not let such a bike through.
std::shared_ptr<ModelConfigVO> BikesCompareMediator::CreateModelConfig(const std::shared_ptr<ModelVO>& aModelData)
{
    auto config = std::make_shared<ModelConfigVO>();
    config->ModelId = aModelData ? aModelData->Code : "";
    config->ModelData = aModelData;
    config->ModelName = "Default bike";
    return config;
}

} // namespace Bikeloft
