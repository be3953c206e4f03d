/*
 * Builds a drop-down list from row templates and animates it open and shut. A Populate call
 * replaces the rows, after which Expand and Collapse only set target sizes and a state that Update
 * moves towards frame by frame. A click on a row goes through ChooseRow to its blink animation,
 * and the end of that animation collapses the list, updates the label and reports the choice. Row
 * indexes, positions in _items and the value given to OnSelectionChanged are the same number, so
 * rows must be added in order.
 */
#include "src/shared/widgets/DropDownListBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "src/shared/animations/BlinkAnimation.h"
#include "src/shared/widgets/WidgetUtility.h"

#include <algorithm>
#include <cmath>

void DropDownListBehavior::Awake()
{
    // The open list lies over whatever stands below the bar; closed, its
    // middle section has no height and covers nothing.
    if (UI::Graphic* middle = MiddleSection ? MiddleSection->GetComponent<UI::Graphic>() : nullptr) {
        middle->SetOverlay(true);
    }
    // The listeners hold a Ref instead of this, so a click that comes after the list is gone finds
    // null and does nothing.
    Engine::Ref<DropDownListBehavior> self(this);
    if (UI::Button* expand = ExpandButton.Get()) {
        expand->GetOnClick().AddListener([self] {
            if (DropDownListBehavior* list = self.Get()) {
                list->Expand();
            }
        });
    }
    if (UI::Button* collapse = CollapseButton.Get()) {
        collapse->GetOnClick().AddListener([self] {
            if (DropDownListBehavior* list = self.Get()) {
                list->Collapse();
            }
        });
    }
}

// A list with at most one visible row cannot be enabled, whatever is asked. Size is read here, so
// it has to be up to date before the call. A disabled list hides its expand button, is drawn with
// DISABLED_ALPHA and ignores both Expand and Collapse.
void DropDownListBehavior::SetListEnabled(bool aEnabled)
{
    _enabled = Size > 1 ? aEnabled : false;
    if (UI::Button* expand = ExpandButton.Get()) {
        expand->GetGameObject()->SetActive(_enabled);
    }
    if (auto* group = GetComponent<UI::CanvasGroup>()) {
        group->SetAlpha(_enabled ? 1.0f : DISABLED_ALPHA);
    }
}

// The text also becomes the data of the last row, copied when that row is added, so it has to be
// set before Populate to reach it. The label changes at once, but _selected does not.
void DropDownListBehavior::SetPlaceholderText(const std::string& aText)
{
    _placeholderText = aText;
    if (UI::Text* label = SelectedLabel.Get()) {
        label->SetText(aText);
    }
}

float DropDownListBehavior::TemplateHeight() const
{
    return WidgetUtility::GetHeight(ItemTemplate.Get());
}

// Removes the rows but leaves _selected alone, so until a new choice it may point past the end of
// a shorter list. Code that indexes _items with it has to check the range.
void DropDownListBehavior::ClearRows()
{
    for (const LIST_ITEM& item : _items) {
        if (Engine::GameObject* row = item.itemObject.Get()) {
            // Out of sight at once; gone at the end of the frame.
            row->SetActive(false);
            Engine::Destroy(row);
        }
    }
    _items.clear();
    _lastItem.Reset();
}

// Copies a template into the list and puts it aPosition rows down. With a template height of 40,
// position 3 lands at y = -120. The step is the height of ItemTemplate even for the last row,
// whose own template may have another height. Returns null without a template, a list or a copy.
Engine::GameObject* DropDownListBehavior::PlaceRow(Engine::GameObject* aTemplate, int aPosition)
{
    Engine::GameObject* list = ItemList.Get();
    if (!aTemplate || !list) {
        return nullptr;
    }
    Engine::GameObject* row = Engine::Instantiate(aTemplate, list->GetTransform());
    if (!row) {
        return nullptr;
    }
    // The copy is switched on explicitly, as a template may itself be inactive.
    row->SetActive(true);
    if (UI::RectTransform* rect = WidgetUtility::RectOf(row)) {
        rect->SetAnchoredPosition(glm::vec2(0.0f, -TemplateHeight() * static_cast<float>(aPosition)));
        rect->SetSizeDelta(glm::vec2(0.0f));
        rect->SetLocalScale(glm::vec3(1.0f));
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, WidgetUtility::GetWidth(aTemplate));
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, WidgetUtility::GetHeight(aTemplate));
    }
    return row;
}

// Wires the row's click and records it. aIndex must equal the size of _items before the call,
// because ChooseRow later uses the captured number to index that vector.
void DropDownListBehavior::AddRow(Engine::GameObject* aRow, int aIndex, std::string aItemData)
{
    if (auto* button = aRow->GetComponentInChildren<UI::Button>(true)) {
        Engine::Ref<DropDownListBehavior> self(this);
        button->GetOnClick().AddListener([self, aIndex] {
            if (DropDownListBehavior* list = self.Get()) {
                list->ChooseRow(aIndex);
            }
        });
    }
    LIST_ITEM item;
    item.itemObject = Engine::Ref<Engine::GameObject>(aRow);
    item.itemData = std::move(aItemData);
    item.blinkAnimation = Engine::Ref<BlinkAnimation>(aRow->GetComponentInChildren<BlinkAnimation>(true));
    _items.push_back(std::move(item));
}

// Adds the optional closing row after the ordinary ones, with the placeholder text as its data.
// aIndex is the number of ordinary rows, so the row fits the next free place in _items. Returns
// null when the row is turned off or has no template.
Engine::GameObject* DropDownListBehavior::AddLastRow(int aIndex)
{
    if (!ShowLastItem || !LastItemTemplate) {
        return nullptr;
    }
    Engine::GameObject* row = PlaceRow(LastItemTemplate.Get(), aIndex);
    if (!row) {
        return nullptr;
    }
    _lastItem = Engine::Ref<Engine::GameObject>(row);
    AddRow(row, aIndex, _placeholderText);
    return row;
}

void DropDownListBehavior::FinishRows()
{
    // Counts the recorded rows, the last one included, so it has to run after they are all added.
    // Unlike Size this is not capped by MaxItems: 8 rows of 40 make the content 320 high even if
    // only 5 are shown.
    WidgetUtility::SetHeight(ItemList.Get(), TemplateHeight() * static_cast<float>(_items.size()));
}

void DropDownListBehavior::Populate(const std::vector<std::string>& aItems)
{
    if (!ItemList || !ItemTemplate) {
        return;
    }
    ClearRows();
    const int n = static_cast<int>(aItems.size());
    // Size is the number of rows visible when open: 8 items with a MaxItems of 5 give 5. It is set
    // before SetListEnabled, which reads it. The last row is not counted here.
    Size = std::min(MaxItems, n);
    SetListEnabled(n > 1);
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* row = PlaceRow(ItemTemplate.Get(), i);
        if (auto* text = row->GetComponentInChildren<UI::Text>(true)) {
            text->SetText(aItems[static_cast<std::size_t>(i)]);
        }
        AddRow(row, i, aItems[static_cast<std::size_t>(i)]);
    }
    AddLastRow(n);
    FinishRows();
}

void DropDownListBehavior::Populate(const std::vector<MULTI_COLUMN_ITEM>& aItems)
{
    if (!ItemList || !ItemTemplate) {
        return;
    }
    ClearRows();
    const int n = static_cast<int>(aItems.size());
    // Here the last row counts towards the visible rows: 4 items plus the last one give 5 if
    // MaxItems allows it. This overload does not call SetListEnabled, so the enabled state stays
    // as it was and the caller sets it afterwards.
    Size = std::min(MaxItems, ShowLastItem ? n + 1 : n);
    for (int i = 0; i < n; ++i) {
        const MULTI_COLUMN_ITEM& data = aItems[static_cast<std::size_t>(i)];
        Engine::GameObject* row = PlaceRow(ItemTemplate.Get(), i);
        for (std::size_t c = 0; c < data.ColumnText.size(); ++c) {
            // Column texts go to children named by position, "Column_0", "Column_1" and so on; a
            // column the template lacks is skipped.
            Engine::GameObject* column = WidgetUtility::FindChild(row, "Column_" + std::to_string(c));
            if (auto* text = column ? column->GetComponentInChildren<UI::Text>(true) : nullptr) {
                text->SetText(data.ColumnText[c]);
            }
        }
        AddRow(row, i, data.SelectedText);
    }
    // The extra texts are used only from two entries up; with fewer the row keeps its template's
    // texts. Two entries fill the first two paths, a third fills "Label", and further ones are
    // ignored.
    if (Engine::GameObject* last = AddLastRow(n); last && _lastItemTexts.size() > 1) {
        const char* paths[] = {"LeftLabel", "LeftLabel/RightLabel", "Label"};
        for (std::size_t t = 0; t < 3 && t < _lastItemTexts.size(); ++t) {
            if (auto* text = WidgetUtility::FindChildComponent<UI::Text>(last, paths[t])) {
                text->SetText(_lastItemTexts[t]);
            }
        }
    }
    FinishRows();
}

void DropDownListBehavior::Populate(const std::vector<std::string>& aNames, const std::vector<std::string>& aCodes,
                                    const std::vector<std::string>& aBikeImgFilePaths,
                                    const std::vector<std::shared_ptr<Render::Sprite>>& aBikeLogoSprites,
                                    Segments _segmentId)
{
    if (!ItemList || !ItemTemplate) {
        return;
    }
    ClearRows();
    const int n = static_cast<int>(aNames.size());
    Size = std::min(MaxItems, n);
    // The names decide how many rows there are. A shorter companion list yields an empty string or
    // a null sprite for the rows it does not reach, instead of an access past its end.
    const auto entry = [](const auto& aList, std::size_t aIndex) {
        return aIndex < aList.size() ? aList[aIndex] : typename std::decay_t<decltype(aList)>::value_type{};
    };
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const std::string code = entry(aCodes, index);
        Engine::GameObject* row = PlaceRow(ItemTemplate.Get(), i);
        if (auto* image = WidgetUtility::FindChildComponent<UI::Image>(row, "BikeImage")) {
            // The image is passed as a Ref because a later Populate can destroy the row while the
            // coroutine is still under way.
            StartCoroutine(
                LoadBikeImage(Engine::Ref<UI::Image>(image), entry(aBikeImgFilePaths, index), code, _segmentId));
        }
        if (auto* logo = WidgetUtility::FindChildComponent<UI::Image>(row, "BikeLogoName/Logo")) {
            logo->SetSprite(entry(aBikeLogoSprites, index));
        }
        if (auto* name = WidgetUtility::FindChildComponent<UI::Text>(row, "BikeLogoName/BikeName/Label")) {
            name->SetText(aNames[index]);
        }
        // The bar shows this text once the row is chosen; code "A1" and name "Road" give "A1 -
        // Road".
        AddRow(row, i, code + " - " + aNames[index]);
    }
    AddLastRow(n);
    FinishRows();
}

// Changes the selection and the bar's text without telling the listeners. -1 selects nothing and
// shows the placeholder; anything below -1 or past the last row is ignored, and with no rows so is
// -1.
void DropDownListBehavior::SetSelectedLabel(int aIndex)
{
    if (_items.empty() || aIndex < -1 || aIndex >= static_cast<int>(_items.size())) {
        return;
    }
    _selected = aIndex;
    if (UI::Text* label = SelectedLabel.Get()) {
        label->SetText(aIndex == -1 ? _placeholderText : _items[static_cast<std::size_t>(aIndex)].itemData);
    }
}

void DropDownListBehavior::SetSelected(int aIndex)
{
    SetSelectedLabel(aIndex);
    // Listeners get _selected and not aIndex, so after an ignored index they receive the selection
    // that still stands.
    OnSelectionChanged.Invoke(_selected);
}

void DropDownListBehavior::Expand()
{
    if (!ItemTemplate || !_enabled) {
        return;
    }
    // The open height is the visible rows plus half the bar and half the bottom section. With 5
    // rows of 40, a bar of 60 and a bottom of 20 that is 200 + 30 + 10 = 240, and the bottom
    // section heads for y = -240.
    _targetHeight = TemplateHeight() * static_cast<float>(Size) + WidgetUtility::GetHeight(GetGameObject()) * 0.5f +
                    WidgetUtility::GetHeight(BottomSection.Get()) * 0.5f;
    _targetPos = -_targetHeight;
    WidgetUtility::SetActive(ExpandButton ? ExpandButton->GetGameObject() : nullptr, false);
    WidgetUtility::SetActive(CollapseButton ? CollapseButton->GetGameObject() : nullptr, true);
    // Scrolls towards the current choice: row 0 gives 1, row 2 of 8 gives 0.75. The check for rows
    // also keeps the division from having a zero divisor.
    if (UI::ScrollRect* scroll = ScrollList.Get(); scroll && !_items.empty()) {
        scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(_selected) / static_cast<float>(_items.size()));
    }
    _state = STATES::EXPANDING;
    OnExpand.Invoke();
}

// Sends the list back to height 0. A disabled list returns early, so an open list has to be
// collapsed before it is disabled. OnCollapse fires at the start of the movement, and with
// aImmediately before the sizes jump.
void DropDownListBehavior::Collapse(bool aImmediately)
{
    if (!ItemTemplate || !_enabled) {
        return;
    }
    _targetHeight = 0.0f;
    _targetPos = 0.0f;
    WidgetUtility::SetActive(ExpandButton ? ExpandButton->GetGameObject() : nullptr, true);
    WidgetUtility::SetActive(CollapseButton ? CollapseButton->GetGameObject() : nullptr, false);
    _state = STATES::COLLAPSING;
    OnCollapse.Invoke();
    if (aImmediately) {
        WidgetUtility::SetHeight(MiddleSection.Get(), _targetHeight);
        if (UI::RectTransform* bottom = WidgetUtility::RectOf(BottomSection.Get())) {
            bottom->SetAnchoredPosition(glm::vec2(bottom->GetAnchoredPosition().x, _targetPos));
        }
        // With the targets already reached, IDLE keeps Update from working on them.
        _state = STATES::IDLE;
    }
}

void DropDownListBehavior::Update()
{
    if (_state != STATES::EXPANDING && _state != STATES::COLLAPSING) {
        return;
    }
    // Speed is in units per second: 1000 at a frame time of 0.016 s moves 16 units. Height and
    // bottom position use the same step and targets of equal size, so from a closed list the
    // bottom section keeps pace with the growing middle.
    const float step = Speed * Engine::Time::GetDeltaTime();
    if (Engine::GameObject* middle = MiddleSection.Get()) {
        WidgetUtility::SetHeight(middle,
                                 WidgetUtility::MoveTowards(WidgetUtility::GetHeight(middle), _targetHeight, step));
    }
    if (UI::RectTransform* bottom = WidgetUtility::RectOf(BottomSection.Get())) {
        const glm::vec2 position = bottom->GetAnchoredPosition();
        bottom->SetAnchoredPosition(glm::vec2(position.x, WidgetUtility::MoveTowards(position.y, _targetPos, step)));
    }
}

// Remembers the row and starts its blink; collapse, label and event wait for OnPulseEnded. A row
// without a BlinkAnimation therefore only changes _selected.
void DropDownListBehavior::ChooseRow(int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_items.size())) {
        return;
    }
    if (BlinkAnimation* pulse = _items[static_cast<std::size_t>(aIndex)].blinkAnimation.Get()) {
        Engine::Ref<DropDownListBehavior> self(this);
        // Set before Run, so the callback is in place whenever the animation ends.
        pulse->OnAnimationCompleted = [self] {
            if (DropDownListBehavior* list = self.Get()) {
                list->OnPulseEnded();
            }
        };
        pulse->Run();
    }
    _selected = aIndex;
}

void DropDownListBehavior::OnPulseEnded()
{
    Collapse();
    // The range is checked again because the rows may have been replaced while the blink ran. The
    // label is then left alone, but the listeners are still told.
    if (UI::Text* label = SelectedLabel.Get(); label && _selected >= 0 && _selected < static_cast<int>(_items.size())) {
        label->SetText(_items[static_cast<std::size_t>(_selected)].itemData);
    }
    OnSelectionChanged.Invoke(_selected);
}

void DropDownListBehavior::GetThemeableElements(Engine::GameObject*& aTop, Engine::GameObject*& aMiddle,
                                                Engine::GameObject*& aBottom, Engine::GameObject*& aUpButton,
                                                Engine::GameObject*& aDownButton,
                                                Engine::GameObject*& aLastItemTemplate) const
{
    // The bar is the component's own object. The up button is the one that collapses, the down
    // button the one that expands; parts that are not set come out as null.
    aTop = GetGameObject();
    aMiddle = MiddleSection.Get();
    aBottom = BottomSection.Get();
    aUpButton = CollapseButton ? CollapseButton->GetGameObject() : nullptr;
    aDownButton = ExpandButton ? ExpandButton->GetGameObject() : nullptr;
    aLastItemTemplate = LastItemTemplate.Get();
}

// Tells how many rows fit below the list, taking the bottom section's y as the room beneath it.
// With y = 700, a bottom height of 50, a clearance of 60 and rows of 40, (700 - 100 - 60) / 40 =
// 13.5 gives 13. The answer is never below 3, also when y = 200 leaves room for one row. MaxItems
// is not changed; that is up to the caller.
int DropDownListBehavior::GetMaxItemsUntilEdgeOfScreen(const DropDownListBehavior& aList, float aYClearence)
{
    constexpr int minimum = 3;
    Engine::GameObject* bottom = aList.BottomSection.Get();
    const float h = aList.TemplateHeight();
    // A row height of 0 would otherwise be the divisor below.
    if (!bottom || h <= 0.0f) {
        return minimum;
    }
    const float y = bottom->GetTransform()->GetPosition().y;
    const float b = WidgetUtility::GetHeight(bottom);
    return std::max(minimum, static_cast<int>(std::floor((y - 2.0f * b - aYClearence) / h)));
}

void DropDownListBehavior::DescribeProperties(Engine::PropertyTable<DropDownListBehavior> aTable)
{
    aTable.Reference("ExpandButton", &DropDownListBehavior::ExpandButton)
        .Reference("CollapseButton", &DropDownListBehavior::CollapseButton)
        .Reference("SelectedLabel", &DropDownListBehavior::SelectedLabel)
        .Reference("ScrollList", &DropDownListBehavior::ScrollList)
        .Reference("MiddleSection", &DropDownListBehavior::MiddleSection)
        .Reference("BottomSection", &DropDownListBehavior::BottomSection)
        .Reference("ItemList", &DropDownListBehavior::ItemList)
        .Reference("ItemTemplate", &DropDownListBehavior::ItemTemplate)
        .Reference("LastItemTemplate", &DropDownListBehavior::LastItemTemplate)
        .Field("ShowLastItem", &DropDownListBehavior::ShowLastItem)
        .Field("MaxItems", &DropDownListBehavior::MaxItems)
        .Field("Speed", &DropDownListBehavior::Speed)
        .Field("Size", &DropDownListBehavior::Size);
}
