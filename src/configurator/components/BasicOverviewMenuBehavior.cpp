/*
 * Lays out an accordion by hand from two flat lists, categories and parts, joined by categoryKey.
 * SetData builds the rows and stores each one's position for the closed list; UpdateCategoryList
 * then shows the parts of one category and shifts the rows below it. ChangeCategory wraps that
 * step and tells the outside through callbacks, each tested before it is called. Entry 0 of the
 * categories has no row, so visible categories start at index 1.
 */
#include "src/configurator/components/BasicOverviewMenuBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/components/CategoryListItem.h"
#include "src/configurator/components/CategoryListItemLevelOne.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>

namespace {

// Changes y only and keeps x. A null row, or one without a RectTransform, is skipped.
void SetVerticalPosition(CategoryListItem* aRow, float aY)
{
    auto* rect = aRow ? aRow->GetGameObject()->GetComponent<UI::RectTransform>() : nullptr;
    if (rect) {
        rect->SetAnchoredPosition(glm::vec2(rect->GetAnchoredPosition().x, aY));
    }
}

} // namespace

void BasicOverviewMenuBehavior::DescribeProperties(Engine::PropertyTable<BasicOverviewMenuBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("BackButton", &BasicOverviewMenuBehavior::BackButton)
        .Reference("CategoryTitle", &BasicOverviewMenuBehavior::CategoryTitle)
        .Reference("ContentList", &BasicOverviewMenuBehavior::ContentList)
        .Reference("ButtonTemplate", &BasicOverviewMenuBehavior::ButtonTemplate)
        .Reference("SubButtonTemplate", &BasicOverviewMenuBehavior::SubButtonTemplate)
        .Field("ButtonSpacing", &BasicOverviewMenuBehavior::ButtonSpacing)
        .Field("SubButtonSpacing", &BasicOverviewMenuBehavior::SubButtonSpacing)
        .Field("HasColorPanel", &BasicOverviewMenuBehavior::HasColorPanel)
        .InternalReference("_titleLabel", &BasicOverviewMenuBehavior::_titleLabel);
}

void BasicOverviewMenuBehavior::OnAwake()
{
    Engine::Transform* title = TransformFindRecursiveExtension::FindRecursive(GetTransform(), "Title");
    _titleLabel = Engine::Ref<UI::Text>(title ? title->GetGameObject()->GetComponent<UI::Text>() : nullptr);
}

// A missing "title" entry or "label" leaves the present title in place.
void BasicOverviewMenuBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    const auto entry = aData.find("title");
    if (entry == aData.end() || !_titleLabel) {
        return;
    }
    if (const auto label = entry->second.find("label"); label != entry->second.end()) {
        _titleLabel->SetText(label->second);
    }
}

void BasicOverviewMenuBehavior::Clear()
{
    for (auto* list : {&_buttons, &_subButtons}) {
        for (ButtonItem& item : *list) {
            if (CategoryListItem* row = item.component.Get()) {
                // Hidden before it is destroyed, so an old row can't show beside the new ones even
                // if destruction takes effect later.
                row->GetGameObject()->SetActive(false);
                Engine::Destroy(row->GetGameObject());
            }
        }
        list->clear();
    }
}

// Returns null only when there is no template. Without a ContentList the row is still made but
// gets no parent.
Engine::GameObject* BasicOverviewMenuBehavior::MakeRow(Engine::GameObject* aTemplate, const std::string& aName)
{
    if (!aTemplate) {
        return nullptr;
    }
    Engine::GameObject* row = Engine::Instantiate(aTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    row->SetName(aName);
    if (Engine::GameObject* content = ContentList.Get()) {
        row->GetTransform()->SetParent(content->GetTransform(), false);
    }
    // Sets the scale back to 1 once the parent is set, whatever scale the template had.
    row->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    row->SetActive(true);
    return row;
}

// Positions are distances down from the top. With made-up sizes, category height 80 and
// ButtonSpacing 10, the first row is at 0 and the second at 90. With part height 50 and
// SubButtonSpacing 5, the first category's parts are at 90 and 145, overlapping the second row
// until UpdateCategoryList moves it down.
void BasicOverviewMenuBehavior::SetData(const std::vector<CategoryData>& aEntries, int aInitialSelection)
{
    Clear();
    float sum = 0.0f;
    for (std::size_t i = 0; i < aEntries.size(); ++i) {
        const CategoryData& data = aEntries[i];
        ButtonItem entry;
        entry.categoryKey = data.categoryKey;
        if (i == 0) {
            // The main screen's category selection: an entry without a row.
            _buttons.push_back(std::move(entry));
            // Skips the layout, so sum stays 0 and the first visible row lands at the top. The
            // entry keeps its key but not its part types.
            continue;
        }
        entry.partTypes = data.partTypes;
        // Rows are named after their category and part, so a script can click them.
        Engine::GameObject* object = MakeRow(ButtonTemplate.Get(), data.categoryKey);
        CategoryListItem* row = object ? object->GetComponent<CategoryListItem>() : nullptr;
        if (row) {
            row->SetData(currentColorTheme, data.categoryKey,
                         UnicodeText::ToUpper(data.category) + " (" + std::to_string(data.partCount) + ")",
                         data.edited);
            row->OnClick.AddListener([this](const std::string& aId, bool) { OnCategoryRowClick(aId); });
            entry.height = static_cast<float>(row->ItemHeight());
        }
        entry.component = Engine::Ref<CategoryListItem>(row);
        entry.originalVPos = sum;
        sum += entry.height + ButtonSpacing;
        // Parts count on their own from the bottom of their category. They don't add to sum, which
        // describes the list with everything closed.
        float partPosition = sum;
        for (const auto& part : data.partsData) {
            if (!part) {
                continue;
            }
            ButtonItem item;
            item.categoryKey = data.categoryKey;
            item.partID = part->ID;
            Engine::GameObject* partObject = MakeRow(SubButtonTemplate.Get(), part->ID);
            auto* partRow = partObject ? partObject->GetComponent<CategoryListItemLevelOne>() : nullptr;
            if (partRow) {
                partRow->SetData(currentColorTheme, part->ID, part->Name, part->GetPriceString(), false);
                partRow->OnClick.AddListener([this](const std::string& aId, bool aAdded) {
                    // Tested at the time of the click, so the callback may be assigned after
                    // SetData.
                    if (OnPartClick) {
                        OnPartClick(aId, aAdded);
                    }
                });
                item.height = static_cast<float>(partRow->ItemHeight());
            }
            item.component = Engine::Ref<CategoryListItem>(partRow);
            item.originalVPos = partPosition;
            partPosition += item.height + SubButtonSpacing;
            _subButtons.push_back(std::move(item));
        }
        _buttons.push_back(std::move(entry));
    }
    // Must be a valid index: the update below also gives the rows their first positions and hides
    // the parts of the other categories, and it returns early on an index out of range.
    currentCategoryIndex = aInitialSelection;
    // Opens the initial category without raising a selection.
    UpdateCategoryList(aInitialSelection, false);
}

// Returns true only if the category ends up open. Closing it raises OnDeselectCategory and returns
// false; an index out of range or an empty list returns false with no callback. aForceOpen keeps
// an open category open instead of toggling it.
bool BasicOverviewMenuBehavior::UpdateCategoryList(int aIndex, bool aForceOpen)
{
    if (_buttons.empty() || aIndex < 0 || aIndex >= static_cast<int>(_buttons.size())) {
        return false;
    }
    ButtonItem& updated = _buttons[static_cast<std::size_t>(aIndex)];
    updated.isSelected = aForceOpen ? true : !updated.isSelected;
    const bool open = updated.isSelected;
    float partsHeight = 0.0f;
    for (ButtonItem& item : _subButtons) {
        CategoryListItem* row = item.component.Get();
        if (!row) {
            continue;
        }
        Engine::GameObject* object = row->GetGameObject();
        object->SetActive(open && item.categoryKey == updated.categoryKey);
        // Part rows are placed and counted only if their parents are active too, so the list must
        // be active for the open category to get its space.
        if (object->IsActiveInHierarchy()) {
            SetVerticalPosition(row, -item.originalVPos);
            partsHeight += item.height + SubButtonSpacing;
        }
    }
    float contentHeight = 0.0f;
    for (std::size_t j = 0; j < _buttons.size(); ++j) {
        ButtonItem& item = _buttons[j];
        CategoryListItem* row = item.component.Get();
        if (!row) {
            continue;
        }
        // Rows below the updated entry make room for its open part list.
        const float y = item.originalVPos + (static_cast<int>(j) > aIndex ? partsHeight : 0.0f);
        // Stored distances grow downward while the anchored y grows upward, hence the minus sign.
        // In the example at SetData, two open parts give a partsHeight of 2 * 55 = 110, and the
        // second category moves from 90 to 200.
        SetVerticalPosition(row, -y);
        // Clears the flag on the other category rows, so one category at a time is open.
        item.isSelected = open && item.categoryKey == updated.categoryKey;
        row->SetSelected(item.isSelected);
        // Overwritten by each row, so the last one decides: 110 + 90 + 80 + 10 = 290 in the same
        // example.
        contentHeight = partsHeight + item.originalVPos + item.height + ButtonSpacing;
    }
    if (Engine::GameObject* content = ContentList.Get()) {
        if (auto* rect = content->GetComponent<UI::RectTransform>()) {
            rect->SetSizeDelta(glm::vec2(rect->GetSizeDelta().x, contentHeight));
            // When opening, the content moves up by the category's closed position, which brings
            // its row to the top. That position still holds because rows up to the opened one
            // aren't shifted.
            rect->SetAnchoredPosition(glm::vec2(0.0f, open ? updated.originalVPos : contentHeight));
        }
    }
    if (open) {
        return true;
    }
    if (OnDeselectCategory) {
        OnDeselectCategory();
    }
    return false;
}

// Refuses entry 0, which SetCategory and Reset handle through UpdateCategoryList directly. When
// the call closes the category, it returns before any selection callback and currentCategoryIndex
// keeps its value.
void BasicOverviewMenuBehavior::ChangeCategory(int aIndex, bool aForceOpen)
{
    if (aIndex <= 0 || aIndex >= static_cast<int>(_buttons.size())) {
        return;
    }
    if (!UpdateCategoryList(aIndex, aForceOpen)) {
        return;
    }
    currentCategoryIndex = aIndex;
    const ButtonItem& entry = _buttons[static_cast<std::size_t>(aIndex)];
    // Index 1, the first visible category, is the special case: with HasColorPanel set it raises
    // the color callbacks in place of OnCategorySelected. Other categories turn the color options
    // off before they report their selection.
    if (aIndex != 1) {
        if (OnShowColorOptions) {
            OnShowColorOptions(false);
        }
        if (OnCategorySelected) {
            OnCategorySelected(entry.categoryKey, entry.partTypes, aIndex, false);
        }
    } else if (HasColorPanel) {
        if (OnColorCategoryChanged) {
            OnColorCategoryChanged();
        }
        if (OnShowColorOptions) {
            OnShowColorOptions(true);
        }
    } else if (OnCategorySelected) {
        OnCategorySelected(entry.categoryKey, entry.partTypes, 1, false);
    }
}

void BasicOverviewMenuBehavior::OnCategoryRowClick(const std::string& aId)
{
    // An unknown key yields the list's size, which ChangeCategory rejects as out of range. Passing
    // false lets a tap on the open category close it.
    ChangeCategory(GetCategoryIndex(aId), false);
}

void BasicOverviewMenuBehavior::HandleConfigChanged(const std::vector<std::string>& aEditedCategories,
                                                    const std::vector<std::shared_ptr<PartVO>>& aConfiguredParts)
{
    for (ButtonItem& item : _subButtons) {
        CategoryListItem* row = item.component.Get();
        if (!row) {
            continue;
        }
        // isAdded has two meanings: on a part row, that the part is in the configuration; on a
        // category row further down, that the category was edited. Null parts in the configuration
        // are passed over.
        item.isAdded = std::any_of(aConfiguredParts.begin(), aConfiguredParts.end(),
                                   [&item](const auto& aPart) { return aPart && aPart->ID == item.partID; });
        row->SetAdded(item.isAdded);
    }
    for (ButtonItem& item : _buttons) {
        CategoryListItem* row = item.component.Get();
        if (!row) {
            continue;
        }
        item.isAdded =
            std::find(aEditedCategories.begin(), aEditedCategories.end(), item.categoryKey) != aEditedCategories.end();
        row->SetAdded(item.isAdded);
    }
}

// Entry 0 takes its own path because ChangeCategory refuses it. Other indices are forced open, so
// repeating the call keeps the category open and raises its callbacks again.
void BasicOverviewMenuBehavior::SetCategory(int aIndex)
{
    if (aIndex == 0) {
        UpdateCategoryList(0, false);
    } else {
        ChangeCategory(aIndex, true);
    }
}

void BasicOverviewMenuBehavior::Reset()
{
    // Entry 0 shares its key with no other category, provided keys are unique, so either result of
    // the toggle leaves the visible categories closed. currentCategoryIndex isn't changed.
    UpdateCategoryList(0, false);
}

void BasicOverviewMenuBehavior::SetColorTheme(const Render::Color& aColor)
{
    // Rows receive this color in SetData, so it must be set before they are built to reach them.
    currentColorTheme = aColor;
    // As the original list does: this toggles the current category like a tap.
    UpdateCategoryList(currentCategoryIndex, false);
}

void BasicOverviewMenuBehavior::ApplyTheme()
{
    if (BigIconButtonBehavior* back = BackButton.Get()) {
        back->ApplyTheme();
    }
    for (const auto* list : {&_buttons, &_subButtons}) {
        for (const ButtonItem& item : *list) {
            if (CategoryListItem* row = item.component.Get()) {
                row->ApplyTheme();
            }
        }
    }
}

// Returns the number of entries, not -1, when the key isn't found: 5 for a list of five. Callers
// must check the range before indexing. With duplicate keys the first one wins.
int BasicOverviewMenuBehavior::GetCategoryIndex(const std::string& aKey) const
{
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i].categoryKey == aKey) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(_buttons.size());
}

// Null for an unknown key, an empty list for entry 0. The pointer leads into _buttons and is valid
// only until the next Clear or SetData.
const std::vector<std::string>* BasicOverviewMenuBehavior::GetCategoryPartTypes(const std::string& aKey) const
{
    for (const ButtonItem& item : _buttons) {
        if (item.categoryKey == aKey) {
            return &item.partTypes;
        }
    }
    return nullptr;
}

// The result has the same limited lifetime as that of GetCategoryPartTypes. Index 0 is accepted
// here and gives the entry without a row, so its component is empty.
const BasicOverviewMenuBehavior::ButtonItem* BasicOverviewMenuBehavior::GetCategoryButtonItemByIndex(int aIndex) const
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_buttons.size())) {
        return nullptr;
    }
    return &_buttons[static_cast<std::size_t>(aIndex)];
}
