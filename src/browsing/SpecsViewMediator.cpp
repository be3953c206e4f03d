/*
 * Shows the specification chapters of the current model in two columns and leads back to bike
 * select. Two events can fill the view, the state update that shows it and the note that the
 * specifications feed has loaded; both go through CheckSpecsLoaded, which does nothing until the
 * model has chapters, so either may come first. The model is asked from ConfiguratorProxy each
 * time and not kept here. The close button, going back and the in-store time-out all end in
 * RequestBikeSelect, which requests a state change and does not close the view itself.
 */
#include "src/browsing/SpecsViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/browsing/components/SpecsViewBehavior.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/CoreNotes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Bikeloft {

SpecsViewMediator::SpecsViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void SpecsViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(CoreNotes::ADDITIONAL_DATA_LOADED, [this](FeedTypes aFeed) {
        // A feed that arrives while the view is closed needs no action, since the next showing
        // checks the model again.
        if (IsActive && aFeed == FeedTypes::SPECIFICATIONS) {
            CheckSpecsLoaded();
        }
    });
}

SpecsViewMediator::Place SpecsViewMediator::PlaceOfRow(int aRow, int aRows)
{
    const int half = aRows / 2;
    return aRow <= half ? Place{false, aRow} : Place{true, aRow - half - 1};
}

std::string SpecsViewMediator::JoinValues(const std::vector<std::string>& aValues)
{
    std::string text;
    for (std::size_t i = 0; i < aValues.size(); ++i) {
        // The line break goes in front of every value but the first, so the text neither starts
        // nor ends with an added one. An empty list gives an empty text.
        text += (i == 0 ? "" : "\n") + aValues[i];
    }
    return text;
}

std::shared_ptr<ModelVO> SpecsViewMediator::GetCurrentModel() const
{
    const auto* configurator = Retrieve<ConfiguratorProxy>();
    // Null without a configurator, so callers check the result before use.
    return configurator ? configurator->GetCurrentModelData() : nullptr;
}

void SpecsViewMediator::InstantiateComponent()
{
    _SpecsView = FindView<SpecsViewBehavior>();
    if (SpecsViewBehavior* behavior = _SpecsView.Get()) {
        behavior->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    }
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

void SpecsViewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    ShowView(aState->State == ApplicationState::BIKE_SELECT && aState->SubState == ApplicationSubState::BIKE_SPECS);
    // The menu button is switched off as soon as there is a view and a model, even if the
    // specifications are still to come.
    if (IsActive && _SpecsView && GetCurrentModel()) {
        CheckSpecsLoaded();
        SendNotification(BikeloftNotes::SHOW_MENU_BUTTON, false);
    }
}

void SpecsViewMediator::CheckSpecsLoaded()
{
    // Without the specifications feed the list is empty: the view waits for it.
    const std::shared_ptr<ModelVO> model = GetCurrentModel();
    if (model && !model->Specs.empty()) {
        // A model without details still shows its chapters, under an empty title.
        PopulateSpecs(model->Specs, model->ModelDetails ? model->ModelDetails->ProductName : "");
    }
}

void SpecsViewMediator::PopulateSpecs(const std::vector<std::shared_ptr<ModelSpecsVO>>& aSpecs,
                                      const std::string& aName)
{
    SpecsViewBehavior* view = _SpecsView.Get();
    if (!view) {
        return;
    }
    // The view can be filled more than once while open, by a further state update or by the feed;
    // without clearing it first the chapters would pile up.
    view->Cleanup();
    view->SetTitleForBike(aName);
    for (const std::shared_ptr<ModelSpecsVO>& chapter : aSpecs) {
        if (!chapter) {
            continue;
        }
        const int index = view->AddChapter(chapter->Description);
        if (index < 0) {
            // A negative index means there is no chapter to put rows into, so its rows are left
            // out.
            continue;
        }
        const int rows = static_cast<int>(chapter->Specs.size());
        const int half = rows / 2;
        for (int i = 0; i < rows; ++i) {
            const std::shared_ptr<ModelSpecsItemVO>& row = chapter->Specs[static_cast<std::size_t>(i)];
            const Place place = PlaceOfRow(i, rows);
            // A null row is added with empty texts, so it keeps its place and the rows after it do
            // not move up.
            view->AddSpecToChapter(index, place.line, half, row ? row->Label : "", row ? JoinValues(row->Values) : "",
                                   place.right);
        }
        // The height is counted in lines of the left column, which is never the shorter one: 5
        // rows give 3 lines. A chapter without rows still gets 1.
        view->UpdateChapterContentHeight(index, half + 1);
    }
    view->UpdateChapterSeparators();
    // The first chapter is opened last, once all chapters have their rows and heights.
    view->OnExpandChapter(0);
}

void SpecsViewMediator::HandleLocaleUpdated()
{
    SpecsViewBehavior* view = _SpecsView.Get();
    if (!view) {
        return;
    }
    view->SetUIData({{"closeButton", {{"id", "close"}}},
                     {"title", {{"label", TextFor("SPECS_TITLE")}}},
                     {"subtitle", {{"label", TextFor("SPECS_SUBTITLE")}}}});
}

void SpecsViewMediator::OnClickHandler(const std::string& aId)
{
    static constexpr Bikeloft::ButtonRoute<SpecsViewMediator> kRoutes[] = {
        {"close", &SpecsViewMediator::OnCloseClick},
        {"expand_chapter", &SpecsViewMediator::OnChapterClick},
        {"collapse_chapter", &SpecsViewMediator::OnChapterClick}};
    Bikeloft::RouteButton(*this, kRoutes, aId);
}

void SpecsViewMediator::OnCloseClick()
{
    PlayGenericButtonSound(false);
    RequestBikeSelect();
}

void SpecsViewMediator::OnChapterClick()
{
    // Just the sound is made for both chapter ids; the mediator keeps no record of which chapters
    // are open.
    PlayGenericButtonSound(false);
}

void SpecsViewMediator::HandleGoBack(std::shared_ptr<AppStateVO>)
{
    PlayGenericButtonSound(false);
    RequestBikeSelect();
}

void SpecsViewMediator::HandleInStoreTimeOutTriggered(bool)
{
    // Without this check a time-out during another view would pull the application to bike select.
    // No button sound is played, unlike in the two handlers above.
    if (IsActive) {
        RequestBikeSelect();
    }
}

void SpecsViewMediator::HandleCloseView()
{
    if (SpecsViewBehavior* view = _SpecsView.Get()) {
        Engine::Destroy(view);
    }
    _SpecsView = nullptr;
    BaseViewMediator::HandleCloseView();
}

void SpecsViewMediator::RequestBikeSelect()
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
}

} // namespace Bikeloft
