/*
 * Builds a list of bike groups to download or delete and keeps three things in step: each row's
 * check box, the group's Selected flag and the state of the action button. SetUIData stores the
 * texts, then Init takes the params, picks the wording for the mode and has PopulateList make the
 * rows through AddItem. A tick on a row or on the all-box ends in SelectItem, which paints, and
 * UpdateButtons, which recounts. Row i, _items[i] and the group at index i belong together, and
 * the handlers rely on that shared index.
 */
#include "src/menu/components/DownloadDeleteModelsBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/text/Replace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/assets/BikeAssetsStatusVO.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <charconv>

namespace {

const Render::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

std::string SizeText(std::int64_t aBytes)
{
    return FormatUtil::BytesToString(static_cast<double>(aBytes), true, true);
}

template <class C>
C* ChildOf(Engine::GameObject* aObject, const char* aPath)
{
    return WidgetUtility::FindChildComponent<C>(aObject, aPath);
}

// Accepts null because callers pass the result of a child lookup, which may have found nothing.
void SetColor(UI::Graphic* aGraphic, const Render::Color& aColor)
{
    if (aGraphic) {
        aGraphic->SetColor(aColor);
    }
}

} // namespace

// Connects the fixed controls once; the controls inside the rows are connected in AddItem, since
// they are made anew with each list.
void DownloadDeleteModelsBehavior::OnStart()
{
    Engine::Ref<DownloadDeleteModelsBehavior> self(this);
    auto report = [self](const std::string& aId) {
        if (DownloadDeleteModelsBehavior* view = self.Get()) {
            view->OnButtonClick(aId);
        }
    };
    for (SmallIconButtonBehavior* button : {BackButton.Get(), DownloadButton.Get(), DeleteButton.Get()}) {
        if (button) {
            button->OnClick.AddListener(report);
        }
    }
    if (UI::Toggle* all = AllCheckbox.Get()) {
        // The new value is ignored here because OnAllToggled reads the state from the box itself.
        all->GetOnValueChanged().AddListener([self](bool) {
            if (DownloadDeleteModelsBehavior* view = self.Get()) {
                view->OnAllToggled();
            }
        });
    }
}

void DownloadDeleteModelsBehavior::OnButtonClick(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

// Call this before Init: the titles, headers and the rows' available text are copied from the
// stored strings when Init runs, so later changes do not reach a list already built.
void DownloadDeleteModelsBehavior::SetUIData(const TextTable& aData)
{
    const std::pair<const char*, SmallIconButtonBehavior*> buttons[] = {{"backButton", BackButton.Get()},
                                                                        {"downloadButton", DownloadButton.Get()},
                                                                        {"deleteButton", DeleteButton.Get()}};
    for (const auto& [key, button] : buttons) {
        if (!button) {
            continue;
        }
        if (const auto it = aData.find(key); it != aData.end()) {
            button->SetData(it->second);
        }
    }
    // Only the back button takes its theme here. The download and delete buttons get their colours
    // from ApplyButtonLook, which depends on the selection.
    if (SmallIconButtonBehavior* back = BackButton.Get()) {
        back->ApplyTheme();
    }
    const std::pair<const char*, std::string*> labels[] = {
        {"downloadTitle", &_downloadTitle},   {"deleteTitle", &_deleteTitle},
        {"downloadHeader", &_downloadHeader}, {"downloadExtraHeader", &_downloadExtraHeader},
        {"deleteHeader", &_deleteHeader},     {"availableLabel", &_availableLabel}};
    for (const auto& [key, field] : labels) {
        if (aData.contains(key)) {
            *field = WidgetLabel(aData, key);
        }
    }
    const std::pair<const char*, UI::Text*> texts[] = {{"allLabel", AllLabel.Get()},
                                                       {"noBikesAvailableLabel", NoBikesAvailableLabel.Get()}};
    for (const auto& [key, text] : texts) {
        if (text && aData.contains(key)) {
            text->SetText(WidgetLabel(aData, key));
        }
    }
}

bool DownloadDeleteModelsBehavior::IsDownloadMode() const
{
    // Without params the view counts as being in download mode, so callers need no null check of
    // their own.
    return !_initData || _initData->Mode == MODE::MODE_DOWNLOAD_MODELS;
}

bool DownloadDeleteModelsBehavior::IsSelectable(const BikeAssetsStatusVO& aGroup) const
{
    return IsDownloadMode() ? !aGroup.Downloaded : aGroup.Downloaded;
}

// The pointer is borrowed: the shared_ptr inside _initData owns the group, so do not keep it past
// the next Init.
BikeAssetsStatusVO* DownloadDeleteModelsBehavior::GroupAt(int aIndex) const
{
    if (!_initData || aIndex < 0 || aIndex >= static_cast<int>(_initData->BikeAssetsStatus.size())) {
        return nullptr;
    }
    return _initData->BikeAssetsStatus[static_cast<std::size_t>(aIndex)].get();
}

void DownloadDeleteModelsBehavior::Init(std::shared_ptr<DownloadDeleteModelsParams> aParams)
{
    // Stored before anything else because IsDownloadMode, GroupAt and ApplyCheckboxTheme all read
    // _initData. Null params end the call here, with the texts and rows left untouched.
    _initData = std::move(aParams);
    if (!_initData) {
        return;
    }
    if (UI::Text* name = SegmentName.Get()) {
        name->SetText(UnicodeText::ToUpper(_initData->SegmentName));
        name->SetColor(_initData->SegmentColor);
    }
    const bool download = IsDownloadMode();
    if (UI::Text* title = Title.Get()) {
        title->SetText(download ? _downloadTitle : _deleteTitle);
    }
    if (UI::Text* header = Header.Get()) {
        // Deleting names the total size of the shared content. Downloading names the size still
        // needed, and uses the plain header with no number when that is zero or less.
        if (!download) {
            header->SetText(Text::ReplaceAll(_deleteHeader, "{0}", SizeText(_initData->TotalAdditionalDownloadSize)));
        } else if (_initData->AdditionalDownloadSize <= 0) {
            header->SetText(_downloadHeader);
        } else {
            header->SetText(Text::ReplaceAll(_downloadExtraHeader, "{0}", SizeText(_initData->AdditionalDownloadSize)));
        }
    }
    // Exactly one of the two action buttons is shown, according to the mode.
    WidgetUtility::SetActive(DownloadButton ? DownloadButton->GetGameObject() : nullptr, download);
    WidgetUtility::SetActive(DeleteButton ? DeleteButton->GetGameObject() : nullptr, !download);
    if (UI::Toggle* all = AllCheckbox.Get()) {
        // Set quietly because _items still holds the previous rows while GroupAt already reads the
        // new params; a notification would run OnAllToggled across that mismatch and clear
        // Selected flags.
        all->SetIsOnWithoutNotify(false);
        ApplyCheckboxTheme(all, false);
    }
    PopulateList();
    // Has to follow PopulateList, as the count is taken from the new rows' boxes.
    UpdateButtons();
}

// Rebuilds the list from scratch. The template lives among the rows as a child of the list, so it
// is spared when the old ones are removed.
void DownloadDeleteModelsBehavior::PopulateList()
{
    Engine::GameObject* list = ItemList.Get();
    Engine::GameObject* rowTemplate = ItemTemplate.Get();
    // Cleared before the early return and before the rows are destroyed, so no entry outlives its
    // row.
    _items.clear();
    if (!list || !rowTemplate) {
        return;
    }
    // Runs from the last child down so that removing one does not shift the indices still to be
    // visited.
    for (int i = list->GetTransform()->GetChildCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = list->GetTransform()->GetChild(i)->GetGameObject();
        if (child != rowTemplate) {
            Engine::DestroyImmediate(child);
        }
    }
    const float height = WidgetUtility::GetHeight(rowTemplate);
    const int count = _initData ? static_cast<int>(_initData->BikeAssetsStatus.size()) : 0;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* row = Engine::Instantiate(rowTemplate, list->GetTransform());
        row->SetName("Row_" + std::to_string(i));
        row->SetActive(true);
        if (UI::RectTransform* rect = WidgetUtility::RectOf(row)) {
            // The pivot and anchors tie the row to the list's top edge and stretch it to the full
            // width. Row i then hangs i heights down: with a height of 80, row 2 sits at -160 and
            // three rows make a list 240 high. The height is set after the anchors because it is
            // computed against them.
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetAnchoredPosition({0.0f, -height * static_cast<float>(i)});
            rect->SetLocalScale(glm::vec3(1.0f));
            rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, height);
        }
        AddItem(row, i);
    }
    WidgetUtility::SetHeight(list, height * static_cast<float>(count));
    WidgetUtility::SetActive(NoBikesAvailableLabel ? NoBikesAvailableLabel->GetGameObject() : nullptr, count == 0);
}

// Fills one row and appends it to _items. The listeners use aIndex both for _items and for
// GroupAt, so rows must be added in list order, starting from an empty _items.
void DownloadDeleteModelsBehavior::AddItem(Engine::GameObject* aRow, int aIndex)
{
    const BikeAssetsStatusVO* group = GroupAt(aIndex);
    if (!aRow || !group) {
        return;
    }
    const bool download = IsDownloadMode();
    const bool selectable = IsSelectable(*group);
    ListItem item;
    item.Item = Engine::Ref<Engine::GameObject>(aRow);
    item.Background = Engine::Ref<UI::Image>(ChildOf<UI::Image>(aRow, "Background"));
    // Starts hidden; SelectItem shows it when the row is ticked.
    WidgetUtility::SetActive(WidgetUtility::FindChild(aRow, "Background"), false);

    item.Checkbox = Engine::Ref<UI::Toggle>(ChildOf<UI::Toggle>(aRow, "Checked"));
    if (UI::Toggle* box = item.Checkbox.Get()) {
        // In download mode a group already stored appears ticked and cannot be changed. Its tick
        // is display only: IsSelectable rejects the group, so CountSelected and the all-box pass
        // over it.
        const bool locked = download && group->Downloaded;
        box->SetIsOnWithoutNotify(locked || (selectable && group->Selected));
        box->SetInteractable(!locked);
        ApplyCheckboxTheme(box, box->IsOn());
        Engine::Ref<DownloadDeleteModelsBehavior> self(this);
        box->GetOnValueChanged().AddListener([self, aIndex](bool) {
            if (DownloadDeleteModelsBehavior* view = self.Get()) {
                view->OnItemToggled(aIndex);
            }
        });
    }
    item.BikeName = Engine::Ref<UI::Text>(ChildOf<UI::Text>(aRow, "BikeName"));
    if (UI::Text* name = item.BikeName.Get()) {
        name->SetText(group->Name);
        // A selectable name starts in the unselected grey and turns white in SelectItem once
        // ticked; a locked row takes the darker disabled colour.
        name->SetColor(selectable ? UNSELECTED_TEXT_COLOR : (download && group->Downloaded ? DISABLED_COLOR : WHITE));
    }
    item.SizeLabel = Engine::Ref<UI::Text>(ChildOf<UI::Text>(aRow, "SizeLabel"));
    if (UI::Text* size = item.SizeLabel.Get()) {
        // Deleting frees what the group has stored; downloading fetches what it lacks.
        const std::vector<std::int64_t>& stored = _initData->StoredSizes;
        const auto index = static_cast<std::size_t>(aIndex);
        // StoredSizes may be shorter than the list; a row beyond its end falls back to the group's
        // Size.
        size->SetText(SizeText(!download && index < stored.size() ? stored[index] : group->Size));
        if (!group->Downloaded) {
            size->SetColor(UNSELECTED_TEXT_COLOR);
        }
    }
    item.AvailableLabel = Engine::Ref<UI::Text>(ChildOf<UI::Text>(aRow, "AvailableLabel"));
    if (UI::Text* available = item.AvailableLabel.Get()) {
        available->SetText(_availableLabel);
        available->GetGameObject()->SetActive(download && group->Downloaded);
    }
    const int count = static_cast<int>(_initData->BikeAssetsStatus.size());
    // Separators stand between rows, so the last has none: of three rows, index 2 fails the test 3
    // < 3.
    WidgetUtility::SetActive(WidgetUtility::FindChild(aRow, "Separator"), aIndex + 1 < count);
    if (Engine::GameObject* input = WidgetUtility::FindChild(aRow, "InputButton")) {
        // The row-wide button exists for selectable rows alone and is hidden on the others. Its id
        // is the row index as decimal text, which OnItemButtonClicked parses back.
        auto* button = selectable ? input->GetComponent<SmallIconButtonBehavior>() : nullptr;
        if (button) {
            button->SetData({{"id", std::to_string(aIndex)}});
            Engine::Ref<DownloadDeleteModelsBehavior> self(this);
            button->OnClick.AddListener([self](const std::string& aId) {
                if (DownloadDeleteModelsBehavior* view = self.Get()) {
                    view->OnItemButtonClicked(aId);
                }
            });
        }
        input->SetActive(button != nullptr);
    }
    _items.push_back(item);
    // A group selected earlier is painted as ticked straight away, without a report through
    // OnClick. Locked rows are left out and keep their disabled text colour.
    if (selectable && item.Checkbox && item.Checkbox->IsOn()) {
        SelectItem(_items.back());
    }
}

// Turns a click anywhere on the row into a tick. The whole id must be a number within the list:
// "2" is taken when there are at least three rows, while "", "2x" and "-1" are ignored.
void DownloadDeleteModelsBehavior::OnItemButtonClicked(const std::string& aId)
{
    int index = -1;
    const auto [end, error] = std::from_chars(aId.data(), aId.data() + aId.size(), index);
    if (error != std::errc() || end != aId.data() + aId.size() || index < 0 ||
        index >= static_cast<int>(_items.size())) {
        return;
    }
    if (UI::Toggle* box = _items[static_cast<std::size_t>(index)].Checkbox.Get()) {
        // The box's own listener runs the toggle handler for this row.
        box->SetIsOn(!box->IsOn());
    }
}

void DownloadDeleteModelsBehavior::OnItemToggled(int aIndex)
{
    // The report goes out before Selected is written, so a callback that reads the groups at this
    // point finds the state from before the tick.
    OnButtonClick("checkbox_toggled");
    if (aIndex < 0 || aIndex >= static_cast<int>(_items.size())) {
        return;
    }
    const ListItem& item = _items[static_cast<std::size_t>(aIndex)];
    if (BikeAssetsStatusVO* group = GroupAt(aIndex); group && item.Checkbox) {
        group->Selected = item.Checkbox->IsOn();
    }
    SelectItem(item);
    UpdateButtons();
}

// Gives every selectable row the all-box's state. Locked rows and those that do not fit the mode
// keep theirs, and OnClick gets one report for the whole change.
void DownloadDeleteModelsBehavior::OnAllToggled()
{
    OnButtonClick("checkbox_toggled");
    UI::Toggle* all = AllCheckbox.Get();
    const bool on = all && all->IsOn();
    ApplyCheckboxTheme(all, on);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        BikeAssetsStatusVO* group = GroupAt(static_cast<int>(i));
        if (!group || !IsSelectable(*group)) {
            continue;
        }
        if (UI::Toggle* box = _items[i].Checkbox.Get()) {
            // Set quietly, as a notification would run OnItemToggled for each changed row, with a
            // report and a recount every time.
            box->SetIsOnWithoutNotify(on);
        }
        group->Selected = on;
        SelectItem(_items[i]);
    }
    UpdateButtons();
}

// Paints a row to match its box and changes no data, so the box must already hold its new state. A
// row without a box is painted as unticked.
void DownloadDeleteModelsBehavior::SelectItem(const ListItem& aItem)
{
    const bool on = aItem.Checkbox && aItem.Checkbox->IsOn();
    SetColor(aItem.BikeName.Get(), on ? WHITE : UNSELECTED_TEXT_COLOR);
    if (UI::Image* background = aItem.Background.Get()) {
        background->GetGameObject()->SetActive(on);
    }
    ApplyCheckboxTheme(aItem.Checkbox.Get(), on);
}

void DownloadDeleteModelsBehavior::ApplyCheckboxTheme(UI::Toggle* aToggle, bool aOn)
{
    // The ticked colour comes from the params, so there is nothing to paint with until Init has
    // stored them.
    if (!aToggle || !_initData) {
        return;
    }
    Engine::GameObject* object = aToggle->GetGameObject();
    SetColor(ChildOf<UI::Image>(object, "Background"), aOn ? _initData->SegmentColor : DISABLED_COLOR);
    SetColor(ChildOf<UI::Image>(object, "Background/Checkmark"), aOn ? WHITE : DISABLED_COLOR);
}

// Counts the boxes, not the Selected flags, and leaves out locked ticks: in download mode, two
// stored groups and one newly ticked group give 1.
int DownloadDeleteModelsBehavior::CountSelected() const
{
    int count = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const BikeAssetsStatusVO* group = GroupAt(static_cast<int>(i));
        if (group && IsSelectable(*group) && _items[i].Checkbox && _items[i].Checkbox->IsOn()) {
            ++count;
        }
    }
    return count;
}

// Refreshes both action buttons, although one is hidden, so neither depends on the mode here. Call
// it after any change to the boxes.
void DownloadDeleteModelsBehavior::UpdateButtons()
{
    const bool enabled = CountSelected() > 0;
    ApplyButtonLook(DownloadButton.Get(), enabled);
    ApplyButtonLook(DeleteButton.Get(), enabled);
}

void DownloadDeleteModelsBehavior::ApplyButtonLook(SmallIconButtonBehavior* aButton, bool aEnabled)
{
    auto* button = aButton ? aButton->GetComponent<UI::Button>() : nullptr;
    if (!button) {
        return;
    }
    button->SetEnabled(aEnabled);
    button->SetInteractable(aEnabled);
    // The segment colour is used only when the button is enabled and params exist; otherwise the
    // accent falls back to the disabled grey.
    const Render::Color accent = aEnabled && _initData ? _initData->SegmentColor : DISABLED_COLOR;
    const Render::Color content = aEnabled ? WHITE : DISABLED_CONTENT_COLOR;
    SmallIconButtonBehavior::ApplyColor(button, accent, content, content, true);
}

// Registers the base class's properties first, then the references to this view's fixed controls.
// The rows in _items are not listed, as PopulateList makes them at run time.
void DownloadDeleteModelsBehavior::DescribeProperties(Engine::PropertyTable<DownloadDeleteModelsBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("ItemList", &DownloadDeleteModelsBehavior::ItemList)
        .Reference("ItemTemplate", &DownloadDeleteModelsBehavior::ItemTemplate)
        .Reference("Title", &DownloadDeleteModelsBehavior::Title)
        .Reference("Header", &DownloadDeleteModelsBehavior::Header)
        .Reference("SegmentName", &DownloadDeleteModelsBehavior::SegmentName)
        .Reference("AllCheckbox", &DownloadDeleteModelsBehavior::AllCheckbox)
        .Reference("BackButton", &DownloadDeleteModelsBehavior::BackButton)
        .Reference("DownloadButton", &DownloadDeleteModelsBehavior::DownloadButton)
        .Reference("DeleteButton", &DownloadDeleteModelsBehavior::DeleteButton)
        .Reference("AllLabel", &DownloadDeleteModelsBehavior::AllLabel)
        .Reference("NoBikesAvailableLabel", &DownloadDeleteModelsBehavior::NoBikesAvailableLabel);
}
