/*
 * Builds a column of feature rows from key and title pairs and keeps one key selected among them.
 * SetData clears the old rows, adds the new ones through AddItem and then selects the initial row
 * through UpdateList. Row clicks and UpdateList meet in OnClickHandler, which marks the entries in
 * _buttons and calls OnItemSelected, so a selection made by code is reported just like a click.
 */
#include "src/browsing/components/KeyFeaturesListMenuBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/browsing/components/KeyFeaturesListItem.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/formatting/UnicodeText.h"

void KeyFeaturesListMenuBehavior::DescribeProperties(Engine::PropertyTable<KeyFeaturesListMenuBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("ContentList", &KeyFeaturesListMenuBehavior::ContentList)
        .Reference("ButtonTemplate", &KeyFeaturesListMenuBehavior::ButtonTemplate)
        .Field("ButtonSpacing", &KeyFeaturesListMenuBehavior::ButtonSpacing);
}

void KeyFeaturesListMenuBehavior::OnAwake()
{
    _titleLabel = WidgetUtility::FindChildComponent<UI::Text>(GetGameObject(), "Title");
}

void KeyFeaturesListMenuBehavior::Clear()
{
    // The entries hold references to the rows, so the row objects are destroyed before the vector
    // that leads to them is emptied.
    for (const ButtonItem& button : _buttons) {
        if (KeyFeaturesListItem* row = button.item.Get()) {
            Engine::Destroy(row->GetGameObject());
        }
    }
    _buttons.clear();
}

void KeyFeaturesListMenuBehavior::SetData(const std::vector<Row>& aRows, int aInitialSelection)
{
    Clear();
    // A row without the asked key yields an empty string instead of failing.
    auto value = [](const Row& aRow, const char* aKey) {
        const auto found = aRow.find(aKey);
        return found == aRow.end() ? std::string() : found->second;
    };
    for (const Row& row : aRows) {
        // AddItem takes the row's place from the size of _buttons, so each entry must be stored
        // before the next row is built.
        _buttons.push_back(AddItem(value(row, "itemKey"), value(row, "title")));
    }
    currentIndex = aInitialSelection;
    // An index outside the list selects nothing and makes no callback, though currentIndex has
    // already taken it.
    UpdateList(aInitialSelection);
}

KeyFeaturesListMenuBehavior::ButtonItem KeyFeaturesListMenuBehavior::AddItem(const std::string& aKey,
                                                                             const std::string& aTitle)
{
    ButtonItem button;
    button.Key = aKey;
    Engine::GameObject* original = ButtonTemplate.Get();
    Engine::GameObject* list = ContentList.Get();
    if (!original || !list) {
        return button;
    }
    Engine::GameObject* copy = Engine::Instantiate(original);
    // Named by its feature, so that scripts and dumps find each row.
    copy->SetName(aKey);
    copy->GetTransform()->SetParent(list->GetTransform(), false);
    copy->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    // Activated before it is filled, because the row's SetData wires the button that its Awake
    // looks up.
    copy->SetActive(true);
    // Rows stack down from the top of the list, ButtonSpacing apart.
    if (UI::RectTransform* rect = WidgetUtility::RectOf(copy)) {
        // The height is read before the anchors change. This row isn't in _buttons yet, so the
        // size is its own index: with a height of 40 and a spacing of 50 the step is 90, and the
        // third row sits at -180.
        const float step = rect->GetSize().y + ButtonSpacing;
        rect->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
        rect->SetPivot(glm::vec2(0.5f, 1.0f));
        rect->SetAnchoredPosition(glm::vec2(0.0f, -step * static_cast<float>(_buttons.size())));
    }
    if (auto* row = copy->GetComponent<KeyFeaturesListItem>()) {
        row->SetData(currentColorTheme, aKey, UnicodeText::ToUpper(aTitle));
        row->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
        row->SetSelected(false);
        button.item = row;
    }
    return button;
}

bool KeyFeaturesListMenuBehavior::UpdateList(int aIndex)
{
    if (_buttons.empty() || aIndex < 0 || aIndex >= static_cast<int>(_buttons.size())) {
        return false;
    }
    int count = 0;
    for (const ButtonItem& button : _buttons) {
        KeyFeaturesListItem* row = button.item.Get();
        if (!row) {
            continue;
        }
        if (count == aIndex) {
            UI::RectTransform* content = WidgetUtility::RectOf(ContentList.Get());
            UI::RectTransform* rect = WidgetUtility::RectOf(row->GetGameObject());
            if (content && rect) {
                // Moves the content up by the row's depth less 20 units: a row at -180 puts the
                // content at -20 + 180 = 160. The horizontal position is kept.
                content->SetAnchoredPosition(
                    glm::vec2(content->GetAnchoredPosition().x, -20.0f - rect->GetAnchoredPosition().y));
            }
            break;
        }
        ++count;
    }
    const std::string key = _buttons[static_cast<std::size_t>(aIndex)].Key;
    OnClickHandler(key);
    // Read after OnClickHandler, which is what sets the flag.
    return _buttons[static_cast<std::size_t>(aIndex)].isSelected;
}

void KeyFeaturesListMenuBehavior::OnClickHandler(const std::string& aId)
{
    for (ButtonItem& button : _buttons) {
        // Matching goes by key, so entries that share a key are marked together, and a key that no
        // entry has clears the selection but is still reported.
        button.isSelected = button.Key == aId;
        if (KeyFeaturesListItem* row = button.item.Get()) {
            row->SetSelected(button.isSelected);
        }
    }
    if (OnItemSelected.Get()) {
        OnItemSelected.Get()(aId);
    }
}

void KeyFeaturesListMenuBehavior::SetUIData(const std::map<std::string, std::string>& aTitle)
{
    const auto label = aTitle.find("label");
    if (_titleLabel && label != aTitle.end()) {
        _titleLabel->SetText(label->second);
    }
}

void KeyFeaturesListMenuBehavior::ApplyTheme()
{
    for (const ButtonItem& button : _buttons) {
        if (KeyFeaturesListItem* row = button.item.Get()) {
            row->ApplyTheme();
        }
    }
}

void KeyFeaturesListMenuBehavior::SetColorTheme(const Render::Color& aColor)
{
    // AddItem hands this colour to rows built from now on. Selecting again below also scrolls the
    // list and calls OnItemSelected.
    currentColorTheme = aColor;
    UpdateList(currentIndex);
}
