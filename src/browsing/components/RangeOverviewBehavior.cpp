/*
 * Lays out a scrolling strip of bike cards that licence buttons dim and engine buttons reorder.
 * InstantiateBikesCarousel builds the cards through SetData and keeps them in _bikes in the order
 * they were made, while _indices holds the order in which they are shown. The filter handlers
 * change the selectable flags or _indices, and UpdateBikeItems turns these into alpha, info
 * buttons and target offsets. OnUpdate then eases the cards and the scroll position towards their
 * targets and moves the thumb. SetUIData should come before the cards are built, since they copy
 * its captions and units.
 */
#include "src/browsing/components/RangeOverviewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/shared/animations/BlinkAnimation.h"
#include "src/shared/themes/BaseThemer.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "src/shared/widgets/WidgetUtility.h"

#include <algorithm>
#include <deque>

namespace {

template <class T>
T* ComponentAt(Engine::GameObject* aRoot, const std::string& aPath)
{
    return aRoot ? WidgetUtility::FindChildComponent<T>(aRoot, aPath) : nullptr;
}

void ApplyThemer(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<BaseThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

// A card's figure with its unit; "N/A" stays alone.
std::string WithUnit(const std::string& aFigure, const std::string& aUnit)
{
    // Without a unit the figure is returned as it is, with no trailing space; "74" and "kW" give
    // "74 kW".
    if (aUnit.empty() || aFigure == FormatUtil::INVALID_VALUE_FORMAT) {
        return aFigure;
    }
    return aFigure + " " + aUnit;
}

void SetText(Engine::GameObject* aCard, const std::string& aPath, const std::string& aText, bool aZeroPlace)
{
    Engine::GameObject* object = WidgetUtility::FindChild(aCard, aPath);
    if (!object) {
        return;
    }
    // Zero position and zero size delta make the rectangle fill the area its anchors span,
    // whatever offsets the template carried. This happens even if the object has no text
    // component.
    if (aZeroPlace) {
        if (UI::RectTransform* rect = WidgetUtility::RectOf(object)) {
            rect->SetAnchoredPosition(glm::vec2(0.0f));
            rect->SetSizeDelta(glm::vec2(0.0f));
        }
    }
    if (auto* text = object->GetComponent<UI::Text>()) {
        text->SetText(aText);
    }
}

// Pivot at the left middle, stretched over the parent's height, aWidth wide.
void PlaceLeftAligned(UI::RectTransform* aRect, float aX, float aWidth)
{
    aRect->SetPivot(glm::vec2(0.0f, 0.5f));
    // The anchors pin the left edge and span the parent's full height, so a zero size delta means
    // exactly that height. They have to be set before the width, which is worked out against the
    // current anchors.
    aRect->SetAnchors(glm::vec2(0.0f, 0.0f), glm::vec2(0.0f, 1.0f));
    aRect->SetSizeDelta(glm::vec2(0.0f));
    aRect->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    aRect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, aWidth);
    aRect->SetAnchoredPosition(glm::vec2(aX, 0.0f));
}

std::string Label(const RangeOverviewBehavior::UIData& aData, const char* aElement)
{
    // A missing element and a missing label both give an empty string. Callers that must tell
    // these from a label that is present but empty ask HasLabel first.
    const auto element = aData.elements.find(aElement);
    if (element == aData.elements.end()) {
        return "";
    }
    const auto label = element->second.find("label");
    return label == element->second.end() ? "" : label->second;
}

bool HasLabel(const RangeOverviewBehavior::UIData& aData, const char* aElement)
{
    const auto element = aData.elements.find(aElement);
    return element != aData.elements.end() && element->second.count("label") > 0;
}

} // namespace

void RangeOverviewBehavior::DescribeProperties(Engine::PropertyTable<RangeOverviewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Field("ScrollSpeed", &RangeOverviewBehavior::ScrollSpeed)
        .Field("SortSpeed", &RangeOverviewBehavior::SortSpeed)
        .Reference("ItemTemplate", &RangeOverviewBehavior::ItemTemplate)
        .Reference("ItemList", &RangeOverviewBehavior::ItemList)
        .Reference("multiToggle", &RangeOverviewBehavior::multiToggle);
}

float RangeOverviewBehavior::LicenceButtonX(float aGroupWidth, int aCount, int aIndex)
{
    // The row is centred as a block: n buttons with n - 1 gaps. If buttons were 100 wide with gaps
    // of 20, two of them in a group of 500 would make a row of 220, starting at 140 and 260. A row
    // wider than the group starts at a negative x.
    const float row =
        static_cast<float>(aCount) * LICENCE_BUTTON_WIDTH + static_cast<float>(aCount - 1) * LICENCE_BUTTON_GAP;
    return (aGroupWidth - row) * 0.5f + static_cast<float>(aIndex) * (LICENCE_BUTTON_WIDTH + LICENCE_BUTTON_GAP);
}

std::vector<int> RangeOverviewBehavior::EngineOrder(const std::vector<int>& aFilterIndices, int aIndex)
{
    // Cards whose filter index matches go to the front, the others keep their order behind them.
    // Pushing to the front reverses the matches: filters {1, 0, 1, 2} with index 1 give {2, 0, 1,
    // 3}. When nothing matches, the order is simply 0, 1, 2 and so on. The result holds each card
    // number exactly once.
    std::deque<int> order;
    for (int card = 0; card < static_cast<int>(aFilterIndices.size()); ++card) {
        if (aFilterIndices[static_cast<std::size_t>(card)] == aIndex) {
            order.push_front(card);
        } else {
            order.push_back(card);
        }
    }
    return {order.begin(), order.end()};
}

float RangeOverviewBehavior::ScrollTargetFor(int aCount, float aPerScreen, int aPosition)
{
    // The scroll range covers just the cards that don't fit on the screen. With 10 cards and 4 per
    // screen, 6 are hidden, so position 3 gives 3 / 6 = 0.5. Position 8 would give 1.33 and is
    // clamped to 1, the end of the strip, where that card is in view without being leftmost.
    const float hidden = static_cast<float>(aCount) - aPerScreen;
    // All cards on one screen: there is nothing to scroll to.
    if (hidden <= 0.0f || aPosition < 0) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(aPosition) / hidden, 0.0f, 1.0f);
}

Engine::GameObject* RangeOverviewBehavior::FindObject(const std::string& aPath) const
{
    return WidgetUtility::FindChild(GetGameObject(), aPath);
}

void RangeOverviewBehavior::OnAwake()
{
    // All lookups come before the first SetSelected below, because the selection handlers use the
    // container and the scroll rectangle found here. A child that isn't found leaves its reference
    // empty, and the code that uses it checks for that.
    _closeButton = FindObject("CloseButton");
    _closeButtonCmp = _closeButton ? _closeButton->GetComponent<SmallIconButtonBehavior>() : nullptr;
    _headerText = ComponentAt<UI::Text>(GetGameObject(), "HeaderText");
    _headerBody = ComponentAt<UI::Text>(GetGameObject(), "HeaderText/HeaderBody");
    _licenseLabel = ComponentAt<UI::Text>(GetGameObject(), "LicenceButtonGroup/Label");
    _engineTypeLabel = ComponentAt<UI::Text>(GetGameObject(), "EngineButtonGroup/Label");
    _licenseButtonGroup = ComponentAt<RadioButtonGroupBehavior>(GetGameObject(), "LicenceButtonGroup");
    _engineButtonGroup = ComponentAt<RadioButtonGroupBehavior>(GetGameObject(), "EngineButtonGroup");
    _itemsContainer = FindObject("BikesCarousel/MaskedListContainer");
    _scrollRectCmp = _itemsContainer ? _itemsContainer->GetComponent<UI::ScrollRect>() : nullptr;
    _cursorBckg = FindObject("CursorBackground");
    _cursor = FindObject("Cursor");
    if (SmallIconButtonBehavior* close = _closeButtonCmp.Get()) {
        close->OnClick.AddListener([this](const std::string& aId) { Raise(OnClick, aId); });
    }
    if (RadioButtonGroupBehavior* licences = _licenseButtonGroup.Get()) {
        licences->OnSelectionChanged.AddListener([this](int aFrom, int aTo) { OnLicenseSelectionChanged(aFrom, aTo); });
        // Selected after the listener is added, so the handler can hear of this first choice.
        // There are no cards yet, so its loops over them have nothing to do.
        licences->SetSelected(0);
    }
    if (RadioButtonGroupBehavior* engines = _engineButtonGroup.Get()) {
        engines->OnSelectionChanged.AddListener([this](int aFrom, int aTo) { OnEngineSelectionChanged(aFrom, aTo); });
        engines->SetSelected(-1);
    }
}

void RangeOverviewBehavior::Raise(const FreshOnCopy<std::function<void(const std::string&)>>& aEvent,
                                  const std::string& aValue)
{
    // An event that nobody has set is skipped, so the handlers can raise it without checking.
    if (aEvent.Get()) {
        aEvent.Get()(aValue);
    }
}

void RangeOverviewBehavior::SetUIData(const UIData& aData)
{
    if (SmallIconButtonBehavior* close = _closeButtonCmp.Get()) {
        const auto element = aData.elements.find("closeButton");
        if (element != aData.elements.end()) {
            close->SetData(WidgetData(element->second.begin(), element->second.end()));
        }
        close->ApplyTheme();
    }
    // Texts are replaced only for elements that carry a label, so a partial update leaves the
    // other texts alone. A label that is present but empty does clear its text.
    if (HasLabel(aData, "headerBody") && _headerBody) {
        _headerBody->SetText(Label(aData, "headerBody"));
        ApplyThemer(_headerBody->GetGameObject());
    }
    ApplyThemer(_cursor.Get());
    if (HasLabel(aData, "headerText") && _headerText) {
        _headerText->SetText(Label(aData, "headerText"));
    }
    if (HasLabel(aData, "licenseLabel") && _licenseLabel) {
        _licenseLabel->SetText(Label(aData, "licenseLabel"));
    }
    if (HasLabel(aData, "engineLabel") && _engineTypeLabel) {
        _engineTypeLabel->SetText(Label(aData, "engineLabel"));
    }
    // Cards built from now on carry these.
    if (HasLabel(aData, "powerLabel")) {
        _powerLabelStr = Label(aData, "powerLabel");
    }
    if (HasLabel(aData, "ccLabel")) {
        _ccLabelStr = Label(aData, "ccLabel");
    }
    if (HasLabel(aData, "powerUnit")) {
        _powerUnitStr = Label(aData, "powerUnit");
    }
    if (HasLabel(aData, "ccUnit")) {
        _ccUnitStr = Label(aData, "ccUnit");
    }
    if (HasLabel(aData, "iPopup")) {
        _iPopupStr = Label(aData, "iPopup");
    }
    if (RadioButtonGroupBehavior* engines = _engineButtonGroup.Get()) {
        engines->SetLabels(aData.engineLabels);
        engines->ApplyTheme();
    }
}

void RangeOverviewBehavior::InstantiateBikesCarousel(const std::vector<std::shared_ptr<ModelVO>>& aModels)
{
    Engine::GameObject* container = ItemList.Get();
    Engine::GameObject* cardTemplate = ItemTemplate.Get();
    // Leaves before anything is destroyed: without a list or a template the cards already on show
    // stay.
    if (!container || !cardTemplate) {
        return;
    }
    for (const BikeItem& bike : _bikes) {
        if (Engine::GameObject* card = bike.item.Get()) {
            Engine::Destroy(card);
        }
    }
    _bikes.clear();
    _indices.clear();
    UI::RectTransform* list = WidgetUtility::RectOf(container);
    if (list) {
        // Stretched over its parent for now, so that the list's own width can be read below as the
        // visible width.
        list->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        list->SetOffsetMin(glm::vec2(0.0f));
        list->SetOffsetMax(glm::vec2(0.0f));
    }
    _itemSize = WidgetUtility::GetWidth(cardTemplate);
    const int count = static_cast<int>(aModels.size());
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* card = Engine::Instantiate(cardTemplate, container->GetTransform());
        if (UI::RectTransform* rect = WidgetUtility::RectOf(card)) {
            // Cards stand one width plus one gap apart: with cards of 300 and a spacing of 20 they
            // start at 0, 320 and 640.
            PlaceLeftAligned(rect, (_itemSize + ITEM_SPACING) * static_cast<float>(i), _itemSize);
        }
        const std::shared_ptr<ModelVO>& model = aModels[static_cast<std::size_t>(i)];
        // Named by its bike, so that scripts and dumps find each card.
        if (model) {
            card->SetName(model->Code);
        }
        // Has to follow the placing above, since SetData takes the card's present position as its
        // starting and target offset.
        SetData(model, card, i, model ? model->FilterIndex : -1);
        card->SetActive(true);
    }
    // Read before the list is resized to the whole strip, or every card would seem to fit on the
    // screen. The quotient below may be fractional: 1000 units with a pitch of 320 hold 3.125
    // cards.
    const float visible = list ? list->GetSize().x : 0.0f;
    _itemsPerScreen = visible / (_itemSize + ITEM_SPACING);
    if (list) {
        list->SetAnchoredPosition(glm::vec2(0.0f));
        list->SetAnchors(glm::vec2(0.0f, 0.0f), glm::vec2(0.0f, 1.0f));
        list->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        list->SetSizeDelta(glm::vec2(0.0f));
        // There is one gap fewer than there are cards: three cards of 300 with gaps of 20 take
        // 940. With no cards the sum is minus one gap, which the clamp below turns into 0.
        const float width = _itemSize * static_cast<float>(count) + static_cast<float>(count - 1) * ITEM_SPACING;
        list->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, std::max(0.0f, width));
    }
    if (_cursorBckg && _cursor) {
        // Without cards there is nothing for a thumb to stand for.
        const float track = WidgetUtility::GetWidth(_cursorBckg.Get());
        // The thumb takes one card's share of the track: 600 units and 5 cards give a thumb of 120
        // that can travel from 0 to 480.
        _cursorSize = count > 0 ? track / static_cast<float>(count) : 0.0f;
        _cursorXMin = 0.0f;
        _cursorXMax = track - _cursorSize;
        _cursor->SetActive(count > 0);
        WidgetUtility::SetWidth(_cursor.Get(), _cursorSize);
        if (_scrollRectCmp) {
            PlaceCursor();
        }
    }
    // The display order starts as the build order. It is filled before the groups are reset,
    // because their handlers walk _indices.
    for (int i = 0; i < count; ++i) {
        _indices.push_back(i);
    }
    // A rebuild starts from no engine choice and the first licence button,
    // reported as a user's choice would be.
    if (RadioButtonGroupBehavior* engines = _engineButtonGroup.Get()) {
        engines->SetSelected(-1);
    }
    if (RadioButtonGroupBehavior* licences = _licenseButtonGroup.Get()) {
        licences->SetSelected(0);
    }
    // Done after the two resets, whose handlers may have changed the flags, so a new carousel
    // opens with all its cards at full alpha. UpdateBikeItems then carries the flags over to the
    // cards.
    for (BikeItem& bike : _bikes) {
        bike.selectable = true;
    }
    UpdateBikeItems();
}

void RangeOverviewBehavior::SetData(const std::shared_ptr<ModelVO>& aModel, Engine::GameObject* aCard, int aIndex,
                                    int aFilterIndex)
{
    // A card without a model gets no texts, no listeners and no entry in _bikes. For the others
    // aIndex must be the slot the entry takes in _bikes, since the info button's listener looks
    // its card up by that number.
    if (!aModel || !aCard) {
        return;
    }
    // The details are optional: without them the name and the description are emptied, so that no
    // template text shows, and the rest is filled from the model itself.
    const ModelDetailsVO* details = aModel->ModelDetails.get();
    if (Engine::GameObject* image = WidgetUtility::FindChild(aCard, "ItemGroup/BikeImage")) {
        if (UI::RectTransform* rect = WidgetUtility::RectOf(image)) {
            rect->SetAnchoredPosition(glm::vec2(0.0f));
            rect->SetSizeDelta(glm::vec2(0.0f));
        }
        if (auto* picture = image->GetComponent<UI::Image>()) {
            picture->SetSprite(SpriteLoaderUtility::LoadSegmentSprite("bikeImage_" + aModel->Code, _segmentId));
        }
    }
    SetText(aCard, "ItemGroup/BikeName", details ? details->ProductName : "", true);
    SetText(aCard, "ItemGroup/Description", details ? details->OverviewHeader : "", false);
    SetText(aCard, "ItemGroup/PriceLabel", aModel->GetPriceString(std::nullopt, true), false);
    SetText(aCard, "ItemGroup/CCLabel1", _ccLabelStr, false);
    SetText(aCard, "ItemGroup/CCLabel1/CCLabel2", WithUnit(aModel->GetEngineSizeString(), _ccUnitStr), true);
    SetText(aCard, "ItemGroup/HPLabel1", _powerLabelStr, false);
    SetText(aCard, "ItemGroup/HPLabel1/HPLabel2", WithUnit(aModel->GetPowerString(), _powerUnitStr), true);
    BikeItem bike;
    bike.data = aModel;
    bike.item = aCard;
    bike.filterIndex = aFilterIndex;
    bike.iButtonCmp = ComponentAt<UI::Toggle>(aCard, "iButton");
    if (UI::Toggle* info = bike.iButtonCmp.Get()) {
        // The new toggle state is ignored here because OniButtonToggled reads it from the toggle.
        info->GetOnValueChanged().AddListener([this, aIndex](bool) { OniButtonToggled(aIndex); });
    }
    bike.popup = WidgetUtility::FindChild(aCard, "iButton/Popup");
    SetText(aCard, "iButton/Popup/Text", _iPopupStr, false);
    bike.canvasGroup = ComponentAt<UI::CanvasGroup>(aCard, "ItemGroup");
    if (UI::CanvasGroup* group = bike.canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    if (auto* input = ComponentAt<UI::Button>(aCard, "ItemGroup/InputButton")) {
        // The listener outlives this call, so it holds its own copy of the code instead of the
        // reference passed in.
        const std::string code = aModel->Code;
        input->GetOnClick().AddListener([this, code] { Raise(OnItemClicked, code); });
    }
    if (UI::RectTransform* rect = WidgetUtility::RectOf(aCard)) {
        // Target and current offset start equal, so the card rests where it was placed until a
        // filter gives it another target.
        bike.currentOffset = rect->GetAnchoredPosition();
        bike.targetOffset = bike.currentOffset;
    }
    _bikes.push_back(std::move(bike));
}

void RangeOverviewBehavior::SetLicenceVisibility(const std::vector<int>& aActive, const std::vector<int>& aInactive)
{
    Engine::GameObject* group = FindObject("LicenceButtonGroup");
    if (!group) {
        return;
    }
    // With no licence to offer the whole group goes, its caption included, and the single buttons
    // are left as they are.
    if (aActive.empty()) {
        group->SetActive(false);
        return;
    }
    group->SetActive(true);
    UI::RectTransform* groupRect = WidgetUtility::RectOf(group);
    const float width = groupRect ? groupRect->GetSizeDelta().x : 0.0f;
    // Buttons are found by number in their names. A button in neither list keeps its state and
    // place.
    for (int index : aInactive) {
        WidgetUtility::SetActive(WidgetUtility::FindChild(group, "RadioButton_" + std::to_string(index)), false);
    }
    const int count = static_cast<int>(aActive.size());
    // Slots are counted by k and not by button number, so the active buttons close up: with {0,
    // 2}, button 2 takes the second slot.
    for (int k = 0; k < count; ++k) {
        Engine::GameObject* button =
            WidgetUtility::FindChild(group, "RadioButton_" + std::to_string(aActive[static_cast<std::size_t>(k)]));
        if (UI::RectTransform* rect = WidgetUtility::RectOf(button)) {
            button->SetActive(true);
            PlaceLeftAligned(rect, LicenceButtonX(width, count, k), LICENCE_BUTTON_WIDTH);
        }
    }
}

void RangeOverviewBehavior::SetFiltersVisibility(const std::vector<int>& aIndices)
{
    RadioButtonGroupBehavior* engines = _engineButtonGroup.Get();
    if (!engines) {
        return;
    }
    // An empty list hides the whole group. Otherwise the listed buttons are shown, and those not
    // listed keep the visibility they had.
    engines->GetGameObject()->SetActive(!aIndices.empty());
    for (int index : aIndices) {
        engines->SetButtonVisible(index, true);
    }
}

void RangeOverviewBehavior::UpdateFilterButtonsPosition()
{
    if (RadioButtonGroupBehavior* engines = _engineButtonGroup.Get()) {
        engines->SetButtonEvenSpacing();
    }
}

void RangeOverviewBehavior::CloseInfoPopups()
{
    for (BikeItem& bike : _bikes) {
        WidgetUtility::SetActive(bike.popup.Get(), false);
        if (UI::Toggle* info = bike.iButtonCmp.Get()) {
            // Switched off without notifying, so that OniButtonToggled doesn't run for each card.
            // The info buttons are hidden too; both filter handlers call UpdateBikeItems
            // afterwards, which brings back those of the dimmed cards.
            info->SetIsOnWithoutNotify(false);
            info->GetGameObject()->SetActive(false);
        }
    }
}

void RangeOverviewBehavior::FilterItemsByLicense(int aIndex)
{
    std::string code;
    // The mapping from code to button number is asked first, and the segment's own list by
    // position second. If neither knows the index, as with an unmapped -1, the code stays empty
    // and all cards count as selectable.
    const auto mapped = std::find_if(_licenseMapping.begin(), _licenseMapping.end(),
                                     [aIndex](const auto& aEntry) { return aEntry.second == aIndex; });
    if (mapped != _licenseMapping.end()) {
        code = mapped->first;
    } else if (aIndex >= 0 && aIndex < static_cast<int>(_segmentLicenses.size())) {
        code = _segmentLicenses[static_cast<std::size_t>(aIndex)];
    }
    for (BikeItem& bike : _bikes) {
        // An exact match: "A" does not take the "A2" bikes.
        bike.selectable =
            code.empty() || (bike.data && std::find(bike.data->LicenseCodes.begin(), bike.data->LicenseCodes.end(),
                                                    code) != bike.data->LicenseCodes.end());
    }
}

void RangeOverviewBehavior::FilterItemsByEngine(int aIndex)
{
    std::vector<int> filters;
    filters.reserve(_bikes.size());
    for (const BikeItem& bike : _bikes) {
        filters.push_back(bike.filterIndex);
    }
    // An engine choice changes just the display order. _bikes isn't reordered, because the info
    // listeners and _indices refer to cards by their slot in it, and the selectable flags keep
    // what the licence filter set.
    _indices = EngineOrder(filters, aIndex);
}

void RangeOverviewBehavior::OnLicenseSelectionChanged(int, int aTo)
{
    CloseInfoPopups();
    FilterItemsByLicense(aTo);
    // Must come before the scrolling, because ScrollToFirstSelectable tells dimmed cards by the
    // info buttons that this call switches.
    UpdateBikeItems();
    BlinkAnimation* blink = _itemsContainer ? _itemsContainer->GetComponent<BlinkAnimation>() : nullptr;
    if (blink) {
        // Set before Run so that the animation has it when it ends. With a blink the scroll waits
        // for that end; without one it starts at once.
        blink->OnAnimationCompleted = [this] { ScrollToFirstSelectable(); };
        blink->Run();
    } else {
        ScrollToFirstSelectable();
    }
    Raise(OnSelectionChanged, "license");
}

void RangeOverviewBehavior::OnEngineSelectionChanged(int, int aTo)
{
    CloseInfoPopups();
    FilterItemsByEngine(aTo);
    UpdateBikeItems();
    // EngineOrder has put the matching cards in front, so the strip goes back to its start to show
    // them.
    _targetNormalizedPosition = 0.0f;
    _isScrolling = true;
    Raise(OnSelectionChanged, "filter");
}

void RangeOverviewBehavior::ScrollToFirstSelectable()
{
    int position = -1;
    for (int p = 0; p < static_cast<int>(_indices.size()); ++p) {
        const BikeItem& bike = _bikes[static_cast<std::size_t>(_indices[static_cast<std::size_t>(p)])];
        const Engine::GameObject* info = bike.iButtonCmp ? bike.iButtonCmp->GetGameObject() : nullptr;
        // A hidden info button marks a selectable card, as UpdateBikeItems shows it only on dimmed
        // ones; a card without that button counts as selectable too. The position is the place in
        // the display order, not the slot in _bikes. If no card qualifies it stays -1, which
        // scrolls to the start.
        if (!info || !info->IsActiveSelf()) {
            position = p;
            break;
        }
    }
    _targetNormalizedPosition = ScrollTargetFor(static_cast<int>(_bikes.size()), _itemsPerScreen, position);
    _isScrolling = true;
}

void RangeOverviewBehavior::UpdateBikeItems()
{
    for (int p = 0; p < static_cast<int>(_indices.size()); ++p) {
        const int card = _indices[static_cast<std::size_t>(p)];
        if (card < 0 || card >= static_cast<int>(_bikes.size())) {
            continue;
        }
        BikeItem& bike = _bikes[static_cast<std::size_t>(card)];
        if (UI::CanvasGroup* group = bike.canvasGroup.Get()) {
            group->SetAlpha(bike.selectable ? 1.0f : DIMMED_ALPHA);
        }
        if (UI::Toggle* info = bike.iButtonCmp.Get()) {
            // The info button appears just on dimmed cards, the reverse of the selectable flag.
            info->GetGameObject()->SetActive(!bike.selectable);
        }
        // Sets a goal only; OnUpdate does the moving. With _indices {2, 0, 1} and a pitch of 320,
        // card 2 heads for 0, card 0 for 320 and card 1 for 640.
        bike.targetOffset = glm::vec2((_itemSize + ITEM_SPACING) * static_cast<float>(p), 0.0f);
    }
}

void RangeOverviewBehavior::OniButtonToggled(int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_bikes.size())) {
        return;
    }
    BikeItem& opened = _bikes[static_cast<std::size_t>(aIndex)];
    if (Engine::GameObject* card = opened.item.Get()) {
        // Changes the card's sibling order only. Its slot in _bikes and its offset on the strip
        // stay the same.
        card->GetTransform()->SetAsLastSibling();
    }
    if (UI::Toggle* info = opened.iButtonCmp.Get()) {
        WidgetUtility::SetActive(opened.popup.Get(), info->IsOn());
    }
    for (int i = 0; i < static_cast<int>(_bikes.size()); ++i) {
        BikeItem& other = _bikes[static_cast<std::size_t>(i)];
        if (i == aIndex || !other.iButtonCmp) {
            continue;
        }
        // Without notifying, because the other card's listener would call this method again and
        // close the popup that was just opened. Thus at most one popup is open after a toggle.
        other.iButtonCmp->SetIsOnWithoutNotify(false);
        WidgetUtility::SetActive(other.popup.Get(), false);
    }
}

void RangeOverviewBehavior::PlaceCursor()
{
    UI::RectTransform* thumb = WidgetUtility::RectOf(_cursor.Get());
    if (!thumb || !_scrollRectCmp) {
        return;
    }
    // A strip that fits on the screen has nowhere to scroll: the thumb stays at the start.
    const bool fits = static_cast<float>(_bikes.size()) <= _itemsPerScreen;
    // The clamp holds the thumb on its track when the strip is pulled past an end. Scroll 0 to 1
    // maps onto the thumb's travel, so 0.5 on a travel of 0 to 480 puts it at 240; its height on
    // the screen is kept.
    const float scroll = fits ? 0.0f : std::clamp(_scrollRectCmp->GetHorizontalNormalizedPosition(), 0.0f, 1.0f);
    const glm::vec2 place = thumb->GetAnchoredPosition();
    thumb->SetAnchoredPosition(glm::vec2(_cursorXMin + scroll * (_cursorXMax - _cursorXMin), place.y));
}

void RangeOverviewBehavior::OnUpdate()
{
    if (_isScrolling && _scrollRectCmp) {
        const float current = _scrollRectCmp->GetHorizontalNormalizedPosition();
        // Covers a fixed share of the remaining way on each call, without regard to elapsed time:
        // with a speed of 0.1, going from 0 to 1 passes 0.1 and then 0.19. The steps shrink and
        // the target is never quite met, so the scroll ends once the rest is below the stop
        // distance.
        const float next = current + (_targetNormalizedPosition - current) * ScrollSpeed;
        _scrollRectCmp->SetHorizontalNormalizedPosition(next);
        if (std::abs(_targetNormalizedPosition - next) < MIN_SCROLLING_STOP_DISTANCE) {
            _isScrolling = false;
        }
    }
    // Clamped so that a card can't overshoot its target: 1 jumps there at once and 0 leaves it in
    // place. With 0.25, a card going from 640 to 0 passes 480 and then 360.
    const float share = std::clamp(SortSpeed, 0.0f, 1.0f);
    for (BikeItem& bike : _bikes) {
        UI::RectTransform* rect = WidgetUtility::RectOf(bike.item.Get());
        if (!rect) {
            continue;
        }
        bike.currentOffset += (bike.targetOffset - bike.currentOffset) * share;
        rect->SetAnchoredPosition(bike.currentOffset);
    }
    if (_cursor) {
        // Placed after the scroll step, so that the thumb shows the position set in this same
        // call.
        PlaceCursor();
    }
}

void RangeOverviewBehavior::Cleanup()
{
    for (const BikeItem& bike : _bikes) {
        if (Engine::GameObject* card = bike.item.Get()) {
            Engine::Destroy(card);
        }
    }
    _bikes.clear();
    _indices.clear();
    if (MultiToggleButtonBehavior* bar = multiToggle.Get()) {
        bar->Dispose();
    }
    // Emptied after Dispose, so a second Cleanup finds no bar to dispose of and no cards to
    // destroy.
    multiToggle = nullptr;
}
