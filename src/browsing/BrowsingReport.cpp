/*
 * Turns the browsing screens' live views into JSON without changing them. Describe asks the facade
 * for each screen's mediator and hands those that have a view to one helper per screen. The
 * helpers read widgets directly, so the report shows what the objects hold now, not what the model
 * would put there. Lookups go through WidgetUtility by child name, so renaming an object in a view
 * changes the report without a compile error. A missing widget mostly gives a stand-alone default
 * such as "", 0 or -1, so one incomplete view does not stop the dump.
 */
#include "src/browsing/BrowsingReport.h"

#include "src/browsing/BikesCompareMediator.h"
#include "src/shell/model/CompareParams.h"
#include "src/browsing/KeyFeaturesMediator.h"
#include "src/browsing/RangeOverviewMediator.h"
#include "src/browsing/SelectBikeCompareMediator.h"
#include "src/browsing/SpecsViewMediator.h"
#include "src/browsing/components/BikesCompareBehavior.h"
#include "src/browsing/components/CompareAccessoriesBehavior.h"
#include "src/browsing/components/CompareSpecsBehavior.h"
#include "src/browsing/components/KeyFeaturesBehavior.h"
#include "src/browsing/components/KeyFeaturesListItem.h"
#include "src/browsing/components/KeyFeaturesListMenuBehavior.h"
#include "src/browsing/components/RangeOverviewBehavior.h"
#include "src/browsing/components/SelectCompareBikeBehavior.h"
#include "src/browsing/components/SpecsViewBehavior.h"
#include "src/shell/model/CompareParams.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using Bikeloft::KeyFeaturesMediator;
using Bikeloft::RangeOverviewMediator;
using Bikeloft::SelectBikeCompareMediator;
using Bikeloft::SpecsViewMediator;

// Builds the range overview's part. Cards follow GetIndices, whose values are positions in
// GetBikes: with indices 2, 0, 1 the first card reported is bikes[2].
nlohmann::json Overview(const RangeOverviewBehavior& aView)
{
    nlohmann::json cards = nlohmann::json::array();
    for (int card : aView.GetIndices()) {
        const RangeOverviewBehavior::BikeItem& bike = aView.GetBikes()[static_cast<std::size_t>(card)];
        const UI::RectTransform* rect = WidgetUtility::RectOf(bike.item.Get());
        // A card without data has an empty code, and one without a rect sits at 0 with width 0.
        // Without a canvas group nothing dims the card, so its alpha reads 1. The info flag needs
        // a button that exists and is itself switched on.
        cards.push_back({{"code", bike.data ? bike.data->Code : ""},
                         {"x", rect ? rect->GetAnchoredPosition().x : 0.0f},
                         {"width", rect ? rect->GetSize().x : 0.0f},
                         {"alpha", bike.canvasGroup ? bike.canvasGroup->GetAlpha() : 1.0f},
                         {"info", bike.iButtonCmp && bike.iButtonCmp->GetGameObject()->IsActiveSelf()}});
    }
    // The hierarchy check also leaves out buttons whose parent is hidden. The numbers stay
    // positions in the group: if buttons 0 and 2 show, the result is [0, 2], not [0, 1].
    nlohmann::json licences = nlohmann::json::array();
    if (const RadioButtonGroupBehavior* group = aView.GetLicenceGroup()) {
        for (int i = 0; i < group->GetButtonCount(); ++i) {
            if (group->GetButton(i)->IsActiveInHierarchy()) {
                licences.push_back(i);
            }
        }
    }
    // Same filter as for the licences, but each entry carries its label too, so an engine choice
    // can be told by its text as well as by its position.
    nlohmann::json engines = nlohmann::json::array();
    if (const RadioButtonGroupBehavior* group = aView.GetEngineGroup()) {
        for (int i = 0; i < group->GetButtonCount(); ++i) {
            if (group->GetButton(i)->IsActiveInHierarchy()) {
                auto* label = WidgetUtility::FindChildComponent<UI::Text>(group->GetButton(i), "Label");
                engines.push_back({{"index", i}, {"label", label ? label->GetText() : ""}});
            }
        }
    }
    // Here -1 stands in for the selection when the view has no such group; otherwise the group's
    // own value is passed on unchanged.
    return {
        {"cards", cards},
        {"licenceButtons", licences},
        {"licence", aView.GetLicenceGroup() ? aView.GetLicenceGroup()->GetSelected() : -1},
        {"engineButtons", engines},
        {"engine", aView.GetEngineGroup() ? aView.GetEngineGroup()->GetSelected() : -1},
        {"scrollTarget", aView.GetScrollTarget()},
        {"thumb", {{"width", aView.GetCursorSize()}, {"min", aView.GetCursorXMin()}, {"max", aView.GetCursorXMax()}}}};
}

// Combines the mediator's state (selected index, number of lit renderers) with what the list menu
// shows. Without a view or a menu the rows stay empty and the menu counts as closed, while the
// mediator's values are still reported.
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
    // Whether the menu is open is judged from its position, not from a flag: an x above -1 counts
    // as open, so -0.5 is open and -300 is closed. While it slides in from the left it reads as
    // closed until the last unit.
    return {
        {"selected", aMediator.GetSelectedIndex()},
        {"highlighted", aMediator.GetHighlighted().size()},
        {"rows", rows},
        {"menuOpen", view && view->GetListMenu() &&
                         WidgetUtility::RectOf(view->GetListMenu()->GetGameObject())->GetAnchoredPosition().x > -1.0f}};
}

// Reports the chapters in the view's own order. The title is read from the "Title" child's text,
// so it is the text on display.
nlohmann::json Specs(const SpecsViewBehavior& aView)
{
    nlohmann::json chapters = nlohmann::json::array();
    for (const auto& chapter : aView.GetChapters()) {
        // The top comes from the rect's world corners, so it follows scrolling and parent
        // movement, unlike an anchored position. A chapter without a rect reads 0.
        const UI::RectTransform* rect = WidgetUtility::RectOf(chapter.gameObject.Get());
        chapters.push_back({{"title", chapter.title},
                            {"open", chapter.open},
                            {"contentHeight", chapter.contentHeight},
                            {"top", rect ? rect->GetWorldCorners()[1].y : 0.0f}});
    }
    auto* title = WidgetUtility::FindChildComponent<UI::Text>(aView.GetGameObject(), "Title");
    return {{"title", title ? title->GetText() : ""}, {"rowHeight", aView.GetRowHeight()}, {"chapters", chapters}};
}

// Channels go out in the order r, g, b, a as plain numbers: half-transparent white becomes [1, 1,
// 1, 0.5].
nlohmann::json Colour(const Render::Color& aColor)
{
    return nlohmann::json::array({aColor.r, aColor.g, aColor.b, aColor.a});
}

// The default branch covers every value other than Left and Right, so an enumerator added later
// would be reported as "Both" until it gets a case here.
const char* SideName(CompareSides aSide)
{
    switch (aSide) {
    case CompareSides::Left:
        return "Left";
    case CompareSides::Right:
        return "Right";
    default:
        return "Both";
    }
}

// Describes the compare picker. The item objects and GetItemEntries run in parallel, so position i
// must mean the same bike in both. The caller has checked that the mediator has a behavior, which
// is dereferenced at once.
nlohmann::json ComparePicker(const SelectBikeCompareMediator& aMediator)
{
    const SelectCompareBikeBehavior& view = *aMediator.GetBehavior();
    nlohmann::json items = nlohmann::json::array();
    const std::vector<Engine::GameObject*> objects = view.GetItems();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Engine::GameObject* item = objects[i];
        const ModelConfigVO& entry = *view.GetItemEntries()[i];
        // An item without an object gives no row, but i still advances, so the later objects stay
        // paired with their own entries.
        if (!item) {
            continue;
        }
        // An index of 0 or more is a storage slot and -1 a plain catalogue model, as CompareProxy
        // sets them.
        nlohmann::json row = {{"object", item->GetName()}, {"index", entry.index}, {"modelId", entry.ModelId}};
        if (const UI::RectTransform* rect = WidgetUtility::RectOf(item)) {
            row["y"] = rect->GetAnchoredPosition().y;
        }
        // Without a picture object the "image" key is left out. A picture without a sprite keeps
        // the key, with an empty name and zero sizes, so the two cases can be told apart.
        if (const auto* image = WidgetUtility::FindChildComponent<UI::Image>(item, "BikeImage")) {
            const auto& sprite = image->GetSprite();
            row["image"] = {{"sprite", sprite ? sprite->GetName() : ""},
                            {"width", sprite ? sprite->GetRect().width : 0.0f},
                            {"height", sprite ? sprite->GetRect().height : 0.0f},
                            {"color", Colour(image->GetColor())}};
            // The lock is searched for below the picture, so an item without a picture has no
            // "lock" key either. A lock object without an image of its own has a null colour.
            if (const Engine::GameObject* lock = WidgetUtility::FindChild(image->GetGameObject(), "LockImage")) {
                const auto* lockImage = lock->GetComponent<UI::Image>();
                row["lock"] = {{"active", lock->IsActiveSelf()},
                               {"color", lockImage ? Colour(lockImage->GetColor()) : nlohmann::json()}};
            }
        }
        // The "name" key is missing when the item has no name object, and empty when that object
        // is hidden or has no text.
        if (const Engine::GameObject* name = WidgetUtility::FindChild(item, "BikeLogoName/bikeName")) {
            const auto* text = WidgetUtility::FindChildComponent<UI::Text>(name, "Text");
            row["name"] = name->IsActiveSelf() && text ? text->GetText() : "";
        }
        items.push_back(std::move(row));
    }
    nlohmann::json report = {{"populated", view.IsPopulated()},
                             {"entries", view.GetBikes().size()},
                             {"backToFirstList", aMediator.IsBackToFirstList()},
                             {"title", view.GetTitleLabel() ? view.GetTitleLabel()->GetText() : ""},
                             {"subTitle", view.GetSubTitleLabel() ? view.GetSubTitleLabel()->GetText() : ""},
                             {"items", items}};
    // The request appears once the mediator holds compare parameters. A side with no bike becomes
    // null instead of an object with empty fields.
    if (const auto& params = aMediator.GetCompareParams()) {
        auto bike = [](const std::shared_ptr<ModelConfigVO>& aBike) {
            return aBike ? nlohmann::json{{"index", aBike->index}, {"modelId", aBike->ModelId}} : nlohmann::json();
        };
        report["request"] = {{"side", SideName(params->Side)},
                             {"left", bike(params->LeftBike)},
                             {"right", bike(params->RightBike)},
                             {"goBackToState", params->GoBackToState}};
    }
    return report;
}

// Compares exactly, alpha included: a white at alpha 0.99 does not count. That suits colours that
// are set directly, not ones caught halfway through a fade.
bool IsWhite(const Render::Color& aColor)
{
    return aColor.r == 1.0f && aColor.g == 1.0f && aColor.b == 1.0f && aColor.a == 1.0f;
}

// A missing label and an empty one both read as "", so callers that must tell them apart have to
// look up the object themselves, as Compare does for chapter rows.
std::string TextAt(const Engine::GameObject* aParent, const std::string& aPath)
{
    auto* text = WidgetUtility::FindChildComponent<UI::Text>(aParent, aPath);
    return text ? text->GetText() : "";
}

// Describes one side of the comparison. The name lies under a separate logo object and the rest
// under the panel, so both are passed in. A missing panel makes the whole side null.
nlohmann::json CompareSide(const Engine::GameObject* aPanel, const Engine::GameObject* aLogoName)
{
    if (!aPanel) {
        return nullptr;
    }
    auto* power = WidgetUtility::FindChildComponent<UI::Slider>(aPanel, "powerLabel/powerSlider");
    auto* engine = WidgetUtility::FindChildComponent<UI::Slider>(aPanel, "engineSizeLabel/engineSlider");
    auto* image = WidgetUtility::FindChildComponent<UI::Image>(aPanel, "bikeImage");
    Engine::GameObject* lock = WidgetUtility::FindChild(aPanel, "bikeImage/LockImage");
    Engine::GameObject* name = WidgetUtility::FindChild(aLogoName, "bikeName");
    Engine::GameObject* parts = WidgetUtility::FindChild(aPanel, "accessoriesAddedButton");
    // Name and parts are blank when their objects are hidden, even if old text is still in them. A
    // bar of -1 means there is no slider, which keeps it apart from an empty bar at 0. Alpha and
    // scale fall to 0 without a picture.
    return {{"name", name && name->IsActiveSelf() ? TextAt(name, "Text") : ""},
            {"price", TextAt(aPanel, "priceLabel")},
            {"power", TextAt(aPanel, "powerLabel")},
            {"powerBar", power ? power->GetValue() : -1.0f},
            {"engineSize", TextAt(aPanel, "engineSizeLabel")},
            {"engineBar", engine ? engine->GetValue() : -1.0f},
            {"parts", parts && parts->IsActiveSelf() ? TextAt(parts, "accessoriesValue") : ""},
            {"image",
             {{"sprite", image && image->GetSprite() ? image->GetSprite()->GetName() : ""},
              {"alpha", image ? image->GetColor().a : 0.0f},
              {"scale", image ? image->GetTransform()->GetLocalScale().x : 0.0f},
              {"locked", lock && lock->IsActiveSelf()}}}};
}

// Describes the comparison from its two lists and its two side panels. The lists belong to the
// mediator and may be absent, which gives empty arrays; the behavior must exist, as Describe
// checks.
nlohmann::json Compare(const Bikeloft::BikesCompareMediator& aMediator)
{
    const BikesCompareBehavior& view = *aMediator.GetBehavior();
    nlohmann::json accessories = nlohmann::json::array();
    if (const CompareAccessoriesBehavior* list = aMediator.GetAccessoriesList()) {
        for (const auto& item : list->GetPartItems()) {
            const Engine::GameObject* row = item.Get();
            if (!row) {
                continue;
            }
            // The row's side is told by which label it contains. The side word then completes the
            // three child names, so a left row is read from "partAccessorieLeftLabel",
            // "partAccessorieLeftNumber" and "partAccessorieLeftPrice".
            const bool left = WidgetUtility::FindChild(row, "partAccessorieLeftLabel") != nullptr;
            const std::string side = left ? "Left" : "Right";
            accessories.push_back({{"side", left ? "left" : "right"},
                                   {"row", row->GetName()},
                                   {"name", TextAt(row, "partAccessorie" + side + "Label")},
                                   {"number", TextAt(row, "partAccessorie" + side + "Number")},
                                   {"price", TextAt(row, "partAccessorie" + side + "Price")}});
        }
    }
    nlohmann::json specs = nlohmann::json::array();
    if (const CompareSpecsBehavior* list = aMediator.GetSpecificationsList()) {
        for (const auto& item : list->GetItems()) {
            const Engine::GameObject* row = item.Get();
            if (!row) {
                continue;
            }
            // A row without a "valueLeft" child is a chapter heading and gives just its label.
            // Headings and value rows share one array, so a value row belongs to the nearest
            // heading before it.
            if (!WidgetUtility::FindChild(row, "valueLeft")) {
                specs.push_back({{"chapter", TextAt(row, "label")}});
                continue;
            }
            auto* left = WidgetUtility::FindChildComponent<UI::Text>(row, "valueLeft");
            Engine::GameObject* line = WidgetUtility::FindChild(row, "lineLeft");
            // Colour and line are sampled on the left side only; the right side contributes its
            // text.
            specs.push_back({{"label", TextAt(row, "label")},
                             {"left", TextAt(row, "valueLeft")},
                             {"right", TextAt(row, "valueRight")},
                             {"white", left && IsWhite(left->GetColor())},
                             {"lines", line && line->IsActiveSelf()}});
        }
    }
    const std::shared_ptr<CompareParams>& params = aMediator.GetCompareParams();
    return {{"populated", view.IsPopulated()},
            {"goBackToState", params ? params->GoBackToState : ""},
            {"left", CompareSide(view.leftBike.Get(), view.leftBikeLogoName.Get())},
            {"right", CompareSide(view.rightBike.Get(), view.rightBikeLogoName.Get())},
            {"accessories", accessories},
            {"specs", specs}};
}

} // namespace

// Adds a key only for a screen whose mediator is registered and has a view. A missing key
// therefore means that the screen does not exist, while an empty list inside a key means that it
// exists but shows nothing.
nlohmann::json BrowsingReport::Describe(const Mvc::Facade& aFacade)
{
    // Starts as an object so that a run with none of these screens gives {} and not null.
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
    const auto* picker = aFacade.RetrieveMediator<SelectBikeCompareMediator>(SelectBikeCompareMediator::NAME);
    if (picker && picker->GetBehavior()) {
        report["comparePicker"] = ComparePicker(*picker);
    }
    const auto* compare =
        aFacade.RetrieveMediator<Bikeloft::BikesCompareMediator>(Bikeloft::BikesCompareMediator::NAME);
    if (compare && compare->GetBehavior()) {
        report["compare"] = Compare(*compare);
    }
    return report;
}
