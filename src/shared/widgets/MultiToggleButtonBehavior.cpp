/*
 * Builds a row of text items and slides a cursor to the selected one. AddItem clones the template,
 * connects the clone's button to Tap and lays out the row again; Init finds the cursor and places
 * it without a slide. Taps and SetIndex both go through SetState, which recolours the labels and
 * restarts the slide, but only Tap raises OnToggled. Add the items before Init, because each
 * layout puts the cursor back on the first item.
 */
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>

namespace {

// A missing item or text counts as width 0, so UpdateWidth still reserves the space after it and
// the later items keep their order.
float PreferredTextWidth(const Engine::GameObject* aItem)
{
    auto* text = aItem ? aItem->GetComponent<UI::Text>() : nullptr;
    return text ? text->GetPreferredWidth() : 0.0f;
}

} // namespace

void MultiToggleButtonBehavior::SetIndex(int aIndex)
{
    // Stored here as well because SetState returns early without a cursor; an index set before
    // Init is then applied by Init.
    _index = aIndex;
    SetState(aIndex);
}

void MultiToggleButtonBehavior::AddItem(const std::string& aLabel, const std::string& aID)
{
    Engine::GameObject* itemTemplate = ItemTemplate.Get();
    Engine::GameObject* container = ItemContainer.Get();
    if (!itemTemplate || !container) {
        return;
    }
    Engine::GameObject* item = Engine::Instantiate(itemTemplate, container->GetTransform());
    if (!item) {
        return;
    }
    if (auto* text = item->GetComponent<UI::Text>()) {
        text->SetText(UnicodeText::ToUpper(aLabel));
    }
    // Taken before the push, so it equals the item's position in Items: the third item gets 2. The
    // listener keeps this number, so items must not be reordered or removed one by one.
    const int index = static_cast<int>(Items.size());
    if (auto* button = WidgetUtility::FindChildComponent<UI::Button>(item, "Button")) {
        Engine::Ref<MultiToggleButtonBehavior> self(this);
        button->GetOnClick().AddListener([self, index, aID] {
            if (MultiToggleButtonBehavior* bar = self.Get()) {
                bar->Tap(index, aID);
            }
        });
    }
    item->SetActive(true);
    Items.push_back(Engine::Ref<Engine::GameObject>(item));
    UpdateWidth();
}

void MultiToggleButtonBehavior::UpdateWidth()
{
    // The items stand in a row, each as wide as its text, so that their
    // places are known at once (the slide aims at them in the same frame).
    float x = ItemPadding;
    for (const auto& ref : Items) {
        Engine::GameObject* item = ref.Get();
        const float width = PreferredTextWidth(item);
        if (UI::RectTransform* rect = WidgetUtility::RectOf(item)) {
            rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, width);
            rect->SetAnchoredPosition(glm::vec2(x, rect->GetAnchoredPosition().y));
        }
        x += width + ItemSpace;
    }
    // The loop adds a space after the last item too, which is taken back here. With padding 30,
    // space 40 and texts 100 and 60 wide, the items stand at 30 and 170, x ends at 270 and the bar
    // is 260 wide.
    const float width = x - ItemSpace + ItemPadding;
    if (UI::RectTransform* bar = WidgetUtility::RectOf(GetGameObject())) {
        bar->SetAnchoredPosition(glm::vec2(0.0f));
        bar->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, width);
    }
    UI::RectTransform* cursor = WidgetUtility::RectOf(_cursor.Get());
    if (cursor && !Items.empty()) {
        // The cursor covers the first item and its padding on both sides, hence its left edge at
        // 0, whatever _index is.
        cursor->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal,
                                          WidgetUtility::GetWidth(Items.front().Get()) + 2.0f * ItemPadding);
        cursor->SetAnchoredPosition(glm::vec2(0.0f, cursor->GetAnchoredPosition().y));
    }
}

void MultiToggleButtonBehavior::Init()
{
    _cursor = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(GetGameObject(), "Cursor"));
    if (auto* image = _cursor ? _cursor->GetComponent<UI::Image>() : nullptr) {
        image->SetColor(ThemeColor);
    }
    UpdateWidth();
    // Runs after UpdateWidth, which sets the item places this call reads and leaves the cursor on
    // the first item.
    SetState(_index, true);
}

void MultiToggleButtonBehavior::SetState(int aNewIndex, bool aImmediately)
{
    if (!_cursor) {
        return;
    }
    _index = aNewIndex;
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        Engine::GameObject* item = Items[static_cast<std::size_t>(i)].Get();
        if (auto* text = item ? item->GetComponent<UI::Text>() : nullptr) {
            // An index outside the row matches no item, so every label takes the off colour and
            // the cursor stays where it is.
            text->SetColor(i == _index ? OnLabelColor : OffLabelColor);
        }
    }
    if (IsActiveAndEnabled()) {
        // The running slide is stopped first, otherwise two routines would move the cursor towards
        // different items.
        StopCoroutine(ANIMATE_ROUTINE);
        StartCoroutine(ANIMATE_ROUTINE, AnimatePosition(aImmediately ? 0.0f : ToggleSpeed));
    }
}

// Moves and resizes the cursor together, starting from wherever it stands, so a slide that was
// interrupted continues without a jump. A duration of 0 skips the loop and goes straight to the
// final placement.
Engine::Routine MultiToggleButtonBehavior::AnimatePosition(float aDuration)
{
    UI::RectTransform* cursor = WidgetUtility::RectOf(_cursor.Get());
    if (!cursor || _index < 0 || _index >= static_cast<int>(Items.size())) {
        co_return;
    }
    Engine::GameObject* item = Items[static_cast<std::size_t>(_index)].Get();
    UI::RectTransform* itemRect = WidgetUtility::RectOf(item);
    if (!itemRect) {
        co_return;
    }
    float x = cursor->GetAnchoredPosition().x;
    float width = cursor->GetRect().width;
    // An immediate set lands where the slide would end.
    const float targetX = itemRect->GetAnchoredPosition().x - ItemPadding;
    // For an item at 170 with width 60 and padding 30, the cursor ends at 140 with width 120.
    const float targetWidth = itemRect->GetRect().width + 2.0f * ItemPadding;
    float t = 0.0f;
    while (t < aDuration) {
        const float fraction = std::clamp(t / aDuration, 0.0f, 1.0f);
        // The result is fed back as the next start, so each frame eases from the place just
        // reached and not from the slide's origin.
        x = WidgetUtility::SmoothStep(x, targetX, fraction);
        width = WidgetUtility::SmoothStep(width, targetWidth, fraction);
        t += Engine::Time::GetDeltaTime();
        cursor->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, width);
        cursor->SetAnchoredPosition(glm::vec2(x, cursor->GetAnchoredPosition().y));
        co_await Engine::WaitForEndOfFrame{};
        // Looked up again after each wait, since the cursor may have been destroyed during it.
        cursor = WidgetUtility::RectOf(_cursor.Get());
        if (!cursor) {
            co_return;
        }
    }
    // The loop ends once t reaches the duration, usually short of the exact target, so the final
    // values are set here.
    cursor->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, targetWidth);
    cursor->SetAnchoredPosition(glm::vec2(targetX, cursor->GetAnchoredPosition().y));
}

void MultiToggleButtonBehavior::Tap(int aIndex, const std::string& aID)
{
    if (aIndex == _index) {
        return;
    }
    // The state changes before the event, so with a cursor present a listener that calls GetIndex
    // already sees the new index.
    SetState(aIndex);
    OnToggled.Invoke(aIndex, aID);
}

void MultiToggleButtonBehavior::Dispose()
{
    // Stopped before the items go, so that no slide keeps heading for a removed item.
    StopCoroutine(ANIMATE_ROUTINE);
    for (const auto& ref : Items) {
        Engine::GameObject* item = ref.Get();
        if (!item) {
            continue;
        }
        if (auto* button = WidgetUtility::FindChildComponent<UI::Button>(item, "Button")) {
            button->GetOnClick().RemoveAllListeners();
        }
        // Out of the layout at once; gone at the end of the frame.
        item->SetActive(false);
        Engine::Destroy(item);
    }
    Items.clear();
}

void MultiToggleButtonBehavior::OnEnable()
{
    StartCoroutine(RebuildLayout());
}

// Switches the layout group off for the rest of the frame and on again at its end, so that it lays
// out its children afresh after the bar is enabled. The group is held by a Ref across the wait
// because it may be destroyed meanwhile.
Engine::Routine MultiToggleButtonBehavior::RebuildLayout()
{
    auto* group = GetComponentInChildren<UI::LayoutGroup>(true);
    if (!group) {
        co_return;
    }
    Engine::Ref<UI::LayoutGroup> layout(group);
    group->SetEnabled(false);
    co_await Engine::WaitForEndOfFrame{};
    if (UI::LayoutGroup* live = layout.Get()) {
        live->SetEnabled(true);
    }
}

void MultiToggleButtonBehavior::GetThemeableElements(Engine::GameObject*& aFrame, Engine::GameObject*& aCursor) const
{
    aFrame = GetGameObject();
    // Null while no cursor has been found, so a caller has to check it.
    aCursor = _cursor.Get();
}

void MultiToggleButtonBehavior::DescribeProperties(Engine::PropertyTable<MultiToggleButtonBehavior> aTable)
{
    aTable.Field("ToggleSpeed", &MultiToggleButtonBehavior::ToggleSpeed)
        .Field("OffLabelColor", &MultiToggleButtonBehavior::OffLabelColor)
        .Field("OnLabelColor", &MultiToggleButtonBehavior::OnLabelColor)
        .Field("ThemeColor", &MultiToggleButtonBehavior::ThemeColor)
        .Field("ItemPadding", &MultiToggleButtonBehavior::ItemPadding)
        .Field("ItemSpace", &MultiToggleButtonBehavior::ItemSpace)
        .Reference("ItemTemplate", &MultiToggleButtonBehavior::ItemTemplate)
        .Reference("ItemContainer", &MultiToggleButtonBehavior::ItemContainer)
        .InternalReference("Items", &MultiToggleButtonBehavior::Items)
        .InternalReference("_cursor", &MultiToggleButtonBehavior::_cursor);
}
