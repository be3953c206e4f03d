/*
 * Handles the picking of one or two bikes for a comparison around a single shared request object.
 * A COMPARE_REQUEST_SELECT_BIKE note stores the request, a state update shows or hides the view
 * and fills its list, and a click writes the chosen bike into the side the request names. A
 * request for both sides goes through the same note a second time with its side turned to Right
 * before COMPARE_REQUEST is sent. backToFirstList marks that second step, so that going back
 * returns to the first list instead of leaving the picker.
 */
#include "src/browsing/SelectBikeCompareMediator.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/CompareParams.h"
#include "src/browsing/CompareProxy.h"
#include "src/browsing/components/SelectCompareBikeBehavior.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/SegmentVO.h"

#include "platform/engine/GameObject.h"

#include <map>

namespace Bikeloft {

SelectBikeCompareMediator::SelectBikeCompareMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void SelectBikeCompareMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE,
                 &SelectBikeCompareMediator::HandleCompareRequestSelectBike);
}

void SelectBikeCompareMediator::HandleCompareRequestSelectBike(const std::shared_ptr<CompareParams>& aParams)
{
    // The object is shared, not copied: the picks made below change it for everyone who holds this
    // request.
    compareParams = aParams;
    if (IsActive && _BikesList) {
        _BikesList->CreateSelectionList(compareParams, backToFirstList);
    }
}

void SelectBikeCompareMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    const bool shown = aState && aState->State == ApplicationState::COMPARE_BIKES &&
                       aState->SubState == ApplicationSubState::BIKE_SELECTION_COMPARE;
    // The second step of a request for both ends with the picker; a later
    // request for the right side alone must not go back to a first list.
    if (!shown) {
        backToFirstList = false;
    }
    ShowView(shown);
    // Each state update that leaves the view active builds the list again from the stored request,
    // which may still be null.
    if (_BikesList && IsActive) {
        _BikesList->CreateSelectionList(compareParams, backToFirstList);
    }
}

void SelectBikeCompareMediator::InstantiateComponent()
{
    _BikesList = FindView<SelectCompareBikeBehavior>(ViewLookup::Root);
    if (SelectCompareBikeBehavior* list = _BikesList.Get()) {
        list->SetSegmentId(CurrentSegmentId());
        list->OnClick = [this](const std::string& aId) { OnSimpleButtonClicked(aId); };
        list->OnItemClicked = [this](const std::shared_ptr<ModelConfigVO>& aConfig) { OnBikeItemClicked(aConfig); };
        list->BikesSource = [this](Segments aSegment) -> std::optional<SelectCompareBikeBehavior::ConfigList> {
            auto* proxy = Retrieve<CompareProxy>();
            if (!proxy) {
                // No proxy gives nullopt, which keeps a missing source apart from an empty list of
                // bikes.
                return std::nullopt;
            }
            return proxy->GetAllBikesList(aSegment);
        };
    }
    // Runs after the lookup above, because HandleLocaleUpdated returns early while _BikesList is
    // unset.
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

void SelectBikeCompareMediator::HandleLocaleUpdated()
{
    SelectCompareBikeBehavior* list = _BikesList.Get();
    // The proxy is fetched only to see that it exists; the labels themselves come through TextFor.
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!list || !texts) {
        return;
    }
    auto label = [this](const char* aKey) { return std::map<std::string, std::string>{{"label", TextFor(aKey)}}; };
    list->SetUIData({
        {"title", label("COMPARE_VIEW_TITLE")},
        {"subTitleGeneric", label("COMPARE_VIEW_SUBTITLE_GENERIC")},
        {"subTitleFirstBike", label("COMPARE_VIEW_SUBTITLE_FIRST_BIKE")},
        {"subTitleSecondBike", label("COMPARE_VIEW_SUBTITLE_SECOND_BIKE")},
    });
}

void SelectBikeCompareMediator::HandleCloseView()
{
    if (SelectCompareBikeBehavior* list = _BikesList.Get()) {
        // The list is emptied while the reference still reaches it.
        list->ClearBikesList();
    }
    _BikesList = nullptr;
    BaseViewMediator::HandleCloseView();
}

void SelectBikeCompareMediator::RequestState(const std::string& aState, const char* aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, std::make_shared<AppStateVO>(aState, aSubState));
}

void SelectBikeCompareMediator::SendCompareRequest()
{
    backToFirstList = false;
    // The request goes out ahead of the state change, so the chosen bikes are announced before the
    // comparison view is asked for.
    SendNotification(BikeloftNotes::COMPARE_REQUEST, compareParams);
    RequestState(ApplicationState::COMPARE_BIKES, ApplicationSubState::DEFAULT);
}

void SelectBikeCompareMediator::OnBikeItemClicked(const std::shared_ptr<ModelConfigVO>& aModelConfig)
{
    PlayGenericButtonSound(false);
    if (!compareParams) {
        // Without a request there is no side to fill, so the click makes its sound and nothing
        // else.
        return;
    }
    switch (compareParams->Side) {
    case CompareSides::Right:
        compareParams->RightBike = aModelConfig;
        SendCompareRequest();
        break;
    case CompareSides::Both:
        // Set before the note goes out, because its handler passes the flag on to
        // CreateSelectionList. For a request for both, a click on bike A stores it as left and
        // turns the side to Right; the next click, on bike B, lands in the Right case and sends
        // the request with A and B.
        backToFirstList = true;
        compareParams->LeftBike = aModelConfig;
        compareParams->Side = CompareSides::Right;
        SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE, compareParams);
        break;
    default:
        compareParams->LeftBike = aModelConfig;
        SendCompareRequest();
        break;
    }
}

void SelectBikeCompareMediator::HandleGoBack(std::shared_ptr<AppStateVO>)
{
    if (!compareParams) {
        return;
    }
    switch (compareParams->Side) {
    case CompareSides::Both:
        RequestState(compareParams->GoBackToState, ApplicationSubState::DEFAULT);
        break;
    case CompareSides::Right:
        // Right is reached by a request for that side alone or as the second step of Both; the
        // flag tells the two apart.
        if (backToFirstList) {
            // Undoes the first pick and shows the first list again. Going back once more then
            // takes the Both case, which leaves for GoBackToState.
            compareParams->Side = CompareSides::Both;
            compareParams->LeftBike = nullptr;
            compareParams->RightBike = nullptr;
            SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE, compareParams);
        } else if (compareParams->RightBike) {
            // A right bike that is already set is kept, and the comparison is shown again as it
            // was.
            RequestState(ApplicationState::COMPARE_BIKES, ApplicationSubState::DEFAULT);
        } else {
            RequestState(compareParams->GoBackToState, ApplicationSubState::DEFAULT);
        }
        break;
    default:
        RequestState(ApplicationState::COMPARE_BIKES, ApplicationSubState::DEFAULT);
        break;
    }
}

void SelectBikeCompareMediator::OnSimpleButtonClicked(const std::string&)
{
    PlayGenericButtonSound(false);
}

} // namespace Bikeloft
