#include "src/browsing/BrowsingReport.h"

#include "src/browsing/KeyFeaturesMediator.h"
#include "src/browsing/RangeOverviewMediator.h"
#include "src/browsing/SpecsViewMediator.h"
#include "src/browsing/components/KeyFeaturesBehavior.h"
#include "src/browsing/components/KeyFeaturesListItem.h"
#include "src/browsing/components/KeyFeaturesListMenuBehavior.h"
#include "src/browsing/components/RangeOverviewBehavior.h"
#include "src/browsing/components/SpecsViewBehavior.h"
#include "src/catalogue/ModelVO.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using Bikeloft::KeyFeaturesMediator;
using Bikeloft::RangeOverviewMediator;
using Bikeloft::SpecsViewMediator;

nlohmann::json Overview(const RangeOverviewBehavior& aView)
{
    nlohmann::json cards = nlohmann::json::array();
    for (int card : aView.GetIndices()) {
        const RangeOverviewBehavior::BikeItem& bike = aView.GetBikes()[static_cast<std::size_t>(card)];
        const UI::RectTransform* rect = WidgetUtility::RectOf(bike.item.Get());
        cards.push_back({{"code", bike.data ? bike.data->Code : ""},
                         {"x", rect ? rect->GetAnchoredPosition().x : 0.0f},
                         {"width", rect ? rect->GetSize().x : 0.0f},
                         {"alpha", bike.canvasGroup ? bike.canvasGroup->GetAlpha() : 1.0f},
                         {"info", bike.iButtonCmp && bike.iButtonCmp->GetGameObject()->IsActiveSelf()}});
    }
    nlohmann::json licences = nlohmann::json::array();
    if (const RadioButtonGroupBehavior* group = aView.GetLicenceGroup()) {
        for (int i = 0; i < group->GetButtonCount(); ++i) {
            if (group->GetButton(i)->IsActiveInHierarchy()) {
                licences.push_back(i);
            }
        }
    }
    nlohmann::json engines = nlohmann::json::array();
    if (const RadioButtonGroupBehavior* group = aView.GetEngineGroup()) {
        for (int i = 0; i < group->GetButtonCount(); ++i) {
            if (group->GetButton(i)->IsActiveInHierarchy()) {
                auto* label = WidgetUtility::FindChildComponent<UI::Text>(group->GetButton(i), "Label");
                engines.push_back({{"index", i}, {"label", label ? label->GetText() : ""}});
            }
        }
    }
    return {
        {"cards", cards},
        {"licenceButtons", licences},
        {"licence", aView.GetLicenceGroup() ? aView.GetLicenceGroup()->GetSelected() : -1},
        {"engineButtons", engines},
        {"engine", aView.GetEngineGroup() ? aView.GetEngineGroup()->GetSelected() : -1},
        {"scrollTarget", aView.GetScrollTarget()},
        {"thumb", {{"width", aView.GetCursorSize()}, {"min", aView.GetCursorXMin()}, {"max", aView.GetCursorXMax()}}}};
}

nlohmann::json KeyFeatures(const KeyFeaturesMediator& aMediator)
{
    nlohmann::json rows = nlohmann::json::array();
    const KeyFeaturesBehavior* view = aMediator.GetView();
    if (const KeyFeaturesListMenuBehavior* menu = view ? view->GetListMenu() : nullptr) {
        for (const auto& button : menu->GetButtons()) {
            const KeyFeaturesListItem* row = button.item.Get();
            rows.push_back({{"key", button.Key},
                            {"title", row && row->labelName ? row->labelName->GetText() : ""},
                            {"selected", button.isSelected}});
        }
    }
    return {
        {"selected", aMediator.GetSelectedIndex()},
        {"highlighted", aMediator.GetHighlighted().size()},
        {"rows", rows},
        {"menuOpen", view && view->GetListMenu() &&
                         WidgetUtility::RectOf(view->GetListMenu()->GetGameObject())->GetAnchoredPosition().x > -1.0f}};
}

nlohmann::json Specs(const SpecsViewBehavior& aView)
{
    nlohmann::json chapters = nlohmann::json::array();
    for (const auto& chapter : aView.GetChapters()) {
        const UI::RectTransform* rect = WidgetUtility::RectOf(chapter.gameObject.Get());
        chapters.push_back({{"title", chapter.title},
                            {"open", chapter.open},
                            {"contentHeight", chapter.contentHeight},
                            {"top", rect ? rect->GetWorldCorners()[1].y : 0.0f}});
    }
    auto* title = WidgetUtility::FindChildComponent<UI::Text>(aView.GetGameObject(), "Title");
    return {{"title", title ? title->GetText() : ""}, {"rowHeight", aView.GetRowHeight()}, {"chapters", chapters}};
}

} // namespace

nlohmann::json BrowsingReport::Describe(const Mvc::Facade& aFacade)
{
    nlohmann::json report = nlohmann::json::object();
    const auto* overview = aFacade.RetrieveMediator<RangeOverviewMediator>(RangeOverviewMediator::NAME);
    if (overview && overview->GetBehavior()) {
        report["rangeOverview"] = Overview(*overview->GetBehavior());
    }
    const auto* features = aFacade.RetrieveMediator<KeyFeaturesMediator>(KeyFeaturesMediator::NAME);
    if (features && features->GetView()) {
        report["keyFeatures"] = KeyFeatures(*features);
    }
    const auto* specs = aFacade.RetrieveMediator<SpecsViewMediator>(SpecsViewMediator::NAME);
    if (specs && specs->GetView()) {
        report["specs"] = Specs(*specs->GetView());
    }
    return report;
}
