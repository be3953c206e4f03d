/*
 * Builds one row per part from a template, then keeps three things in step: the highlighted row,
 * the scroll position and the scroll button. Row events come in through OnItemClick and
 * OnItemAction and go out as OnSelectionChanged and OnClick. Awake must have found the list and
 * the template before Populate can fill anything. Sizes are not known at that point, so LateUpdate
 * measures the rows afterwards and also moves the scroll according to _state.
 */
#include "src/configurator/components/PartsCarousel2DVertical.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/PartVO.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>
#include <cmath>

void PartsCarousel2DVertical::DescribeProperties(Engine::PropertyTable<PartsCarousel2DVertical> aTable)
{
    aTable.InternalReference("_itemList", &PartsCarousel2DVertical::_itemList)
        .InternalReference("_itemTemplate", &PartsCarousel2DVertical::_itemTemplate)
        .InternalReference("_scrollRectCmp", &PartsCarousel2DVertical::_scrollRectCmp)
        .InternalReference("_scrollButtonCmp", &PartsCarousel2DVertical::_scrollButtonCmp);
}

void PartsCarousel2DVertical::Awake()
{
    Engine::Transform* self = GetTransform();
    Engine::Transform* mask = self->Find("MaskedListContainer");
    Engine::Transform* list = self->Find("MaskedListContainer/ItemList");
    Engine::Transform* row = self->Find("MaskedListContainer/ItemList/ItemTemplate");
    Engine::Transform* button = self->Find("ScrollButton");
    _scrollRectCmp =
        Engine::Ref<UI::ScrollRect>(mask ? mask->GetGameObject()->GetComponent<UI::ScrollRect>() : nullptr);
    _itemList = Engine::Ref<Engine::GameObject>(list ? list->GetGameObject() : nullptr);
    _itemTemplate = Engine::Ref<Engine::GameObject>(row ? row->GetGameObject() : nullptr);
    _scrollButtonCmp = Engine::Ref<UI::Button>(button ? button->GetGameObject()->GetComponent<UI::Button>() : nullptr);
    if (UI::Button* scroll = _scrollButtonCmp.Get()) {
        // Cleared first so that the button holds one handler even if Awake runs again; two would
        // start two page steps per tap.
        scroll->GetOnClick().RemoveAllListeners();
        scroll->GetOnClick().AddListener([this] { OnScrollButtonClickedHandler(); });
    }
    UpdateScrollButtonState();
}

PartsCarousel2DVerticalItem* PartsCarousel2DVertical::GetItem(int aIndex) const
{
    if (aIndex < 0 || aIndex >= GetPartCount()) {
        return nullptr;
    }
    // The cast holds because Populate puts only BIKE_PART_2D entries into _parts.
    return static_cast<const BIKE_PART_2D&>(*_parts[static_cast<std::size_t>(aIndex)]).item.Get();
}

// Once a fill has used up the template, a further call returns at the first check, before _parts
// is cleared, so the existing rows stay as they are. An empty aParts uses up the template too.
void PartsCarousel2DVertical::Populate(const std::vector<std::shared_ptr<PartVO>>& aParts,
                                       const Render::Color& aThemeColor, int aSelected)
{
    Engine::GameObject* list = _itemList.Get();
    Engine::GameObject* original = _itemTemplate.Get();
    if (!list || !original) {
        return;
    }
    _parts.clear();
    for (const auto& part : aParts) {
        if (!part) {
            continue;
        }
        Engine::GameObject* row = Engine::Instantiate(original);
        row->GetTransform()->SetParent(list->GetTransform(), false);
        row->SetName(part->ID);
        row->SetActive(true);
        auto* item = row->GetComponent<PartsCarousel2DVerticalItem>();
        if (!item) {
            continue;
        }
        // Taken before the entry is pushed, so it equals the row's place in _parts. Skipped parts
        // take no number: A, null, B gives A index 0 and B index 1.
        const int index = GetPartCount();
        item->OnItemClick.AddListener([this](int aIndex, const std::string&) { OnItemClick(aIndex); });
        item->OnItemAction.AddListener(
            [this](int, const std::string&, PartsCarousel2DVerticalItem::Action aAction) { OnItemAction(aAction); });
        std::shared_ptr<Render::Sprite> sprite = SpriteLoaderUtility::LoadSegmentSprite(part->ID, Segments::NONE, true);
        // A missing image is only logged; the row is still added, with a null sprite.
        if (!sprite) {
            AppLogger::LogWarning("2D image for parts carousel not found: {0} : {1}", part->ID, "no image");
        }
        // Each row starts unselected, so that SetHighlightedItem below sees a difference on the
        // start row and updates just that one.
        item->SetData(index, part->ID, part->Name, part->SKU, part->GetPriceString(), std::move(sprite), false,
                      aThemeColor, false);
        auto entry = std::make_shared<BIKE_PART_2D>();
        entry->bikePart = Engine::Ref<Engine::GameObject>(row);
        entry->item = Engine::Ref<PartsCarousel2DVerticalItem>(item);
        _parts.push_back(entry);
    }
    _selected = aSelected;
    // The template goes with the first fill, so the list is filled once.
    original->SetActive(false);
    Engine::Destroy(original);
    _itemTemplate.Reset();
    SetHighlightedItem(_selected);
    if (UI::ScrollRect* scroll = _scrollRectCmp.Get()) {
        _targetNormalizedPosition = scroll->GetVerticalNormalizedPosition();
    }
    // Asks LateUpdate to measure. Until it has, _sizeDelta is 0 and the scroll button stays
    // hidden.
    _validateSize = true;
    UpdateScrollButtonState();
}

void PartsCarousel2DVertical::SetItemInUse(int aIndex, bool aInUse)
{
    if (PartsCarousel2DVerticalItem* item = GetItem(aIndex)) {
        item->SetAdded(aInUse);
    }
}

int PartsCarousel2DVertical::GetHighlightedItem() const
{
    for (int i = 0; i < GetPartCount(); ++i) {
        if (const PartsCarousel2DVerticalItem* item = GetItem(i); item && item->GetSelected()) {
            return i;
        }
    }
    return -1;
}

// _selected keeps the start index given to Populate and does not follow taps, so the highlighted
// row is asked first and _selected serves only when no row is highlighted.
int PartsCarousel2DVertical::GetDisplayedSelected() const
{
    const int highlighted = GetHighlightedItem();
    return highlighted >= 0 ? highlighted : _selected;
}

void PartsCarousel2DVertical::SetHighlightedItem(int aIndex)
{
    // Only rows whose highlight changes are updated: the others keep their look (a fresh row its theme colour).
    for (int i = 0; i < GetPartCount(); ++i) {
        PartsCarousel2DVerticalItem* item = GetItem(i);
        if (item && item->GetSelected() != (i == aIndex)) {
            item->SetSelected(i == aIndex);
        }
    }
    // Sent after the rows are updated, so a listener that asks for the highlighted row gets the
    // new one. It is also sent when nothing changed, as on a second tap on the same row; an index
    // outside the list clears the highlight and is passed on as it is.
    OnSelectionChanged.Invoke(aIndex);
}

void PartsCarousel2DVertical::OnItemClick(int aIndex)
{
    if (_itemList) {
        SetHighlightedItem(aIndex);
    }
}

// Index and id can be dropped because a row raises its action only while it is selected, so the
// highlighted row is the one meant.
void PartsCarousel2DVertical::OnItemAction(PartsCarousel2DVerticalItem::Action aAction)
{
    OnClick.Invoke(aAction == PartsCarousel2DVerticalItem::Action::REMOVE ? "part_remove" : "part_add");
}

// In SWIPING, LateUpdate leaves the scroll position alone. This also stops an eased page step that
// is still under way, which would otherwise pull against the finger.
void PartsCarousel2DVertical::OnBeginSwipe()
{
    _state = STATES::SWIPING;
    UpdateScrollButtonState();
}

void PartsCarousel2DVertical::OnEndSwipe()
{
    _state = STATES::END_SWIPING;
    UpdateScrollButtonState();
}

void PartsCarousel2DVertical::OnScrollButtonClickedHandler()
{
    UI::ScrollRect* scroll = _scrollRectCmp.Get();
    if (!_scrollButtonCmp || !scroll) {
        return;
    }
    // One visible page further down.
    const float page = _sizeDelta > 0.0f ? _maskHeight / _sizeDelta : 1.0f;
    // Position falls towards 0 on the way down. With a mask height of 400 and a _sizeDelta of 1600
    // the step is 0.25, so 1.0 goes to 0.75, and 0.1 is held at 0. With no measured size the step
    // is 1 and leads straight to the end.
    _targetNormalizedPosition = std::clamp(scroll->GetVerticalNormalizedPosition() - page, 0.0f, 1.0f);
    _state = STATES::SCROLLING;
    UpdateScrollButtonState();
}

void PartsCarousel2DVertical::UpdateScrollButtonState()
{
    UI::Button* button = _scrollButtonCmp.Get();
    if (!button) {
        return;
    }
    const UI::ScrollRect* scroll = _scrollRectCmp.Get();
    const float position = scroll ? scroll->GetVerticalNormalizedPosition() : 0.0f;
    // Hidden in the last tenth of the scroll range, and also when there is no scroll area, since
    // the position then counts as 0.
    button->GetGameObject()->SetActive(position >= MIN_DISTANCE_BUTTON_VISIBLE && _sizeDelta > 0.0f);
}

void PartsCarousel2DVertical::LateUpdate()
{
    Engine::GameObject* list = _itemList.Get();
    if (!list) {
        return;
    }
    // The alpha is a constant 1 because this list does not fade its surroundings. It is sent
    // before the scroll check, so it does not depend on a scroll area.
    if (OnUINeedsUpdate.GetListenerCount() > 0) {
        OnUINeedsUpdate.Invoke(1.0f);
    }
    UI::ScrollRect* scroll = _scrollRectCmp.Get();
    if (!scroll) {
        return;
    }
    if (_validateSize) {
        int measured = 0;
        for (const auto& part : _parts) {
            auto& entry = static_cast<BIKE_PART_2D&>(*part);
            Engine::GameObject* row = entry.bikePart.Get();
            const auto* rect = row ? row->GetComponent<UI::RectTransform>() : nullptr;
            if (rect && rect->GetRect().height > 0.0f) {
                entry.Size = {rect->GetRect().width, rect->GetRect().height};
                ++measured;
            }
        }
        // A row without a height yet keeps _validateSize set, and the whole measurement is
        // repeated next frame. An empty list passes at once, 0 against 0.
        if (measured == GetPartCount()) {
            const auto* mask = scroll->GetGameObject()->GetComponent<UI::RectTransform>();
            const auto* content = list->GetComponent<UI::RectTransform>();
            _maskHeight = mask ? mask->GetRect().height : 0.0f;
            _sizeDelta = content ? content->GetSizeDelta().y : 0.0f;
            UpdateScrollButtonState();
            _validateSize = false;
        }
    }
    const float position = scroll->GetVerticalNormalizedPosition();
    if (_state == STATES::SCROLLING) {
        // From 1.0 towards 0.75 the first frame gives 0.9625. Easing alone would only creep up on
        // the target, so within MIN_SCROLLING_STOP_DISTANCE it snaps to it and the state ends.
        float next = position + (_targetNormalizedPosition - position) * SCROLL_EASING;
        if (std::fabs(next - _targetNormalizedPosition) < MIN_SCROLLING_STOP_DISTANCE) {
            next = _targetNormalizedPosition;
            _state = STATES::IDLE;
        }
        scroll->SetVerticalNormalizedPosition(next);
        // Done after the position is set, because the button's visibility is worked out from the
        // scroll's current position.
        if (_state == STATES::IDLE) {
            UpdateScrollButtonState();
        }
    } else if (_state == STATES::END_SWIPING) {
        // Here the target field holds the position of the frame before, so the test asks whether
        // the list has come to rest: 0.500 to 0.495 is still moving, 0.495 to 0.494 is idle.
        if (std::fabs(position - _targetNormalizedPosition) < MIN_SCROLLING_STOP_DISTANCE) {
            _state = STATES::IDLE;
            UpdateScrollButtonState();
        }
        _targetNormalizedPosition = position;
    }
}
