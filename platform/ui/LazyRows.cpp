/*
 * Keeps a sliding range of row objects built for a long list, based on where the viewport lies
 * over the scroll content. SetRows fixes the count, the builder and the content height; Refresh
 * then turns the viewport into a range of indices, drops rows outside it and builds those lacking.
 * Attach and SetLayout belong before SetRows, as neither resizes the content nor moves rows
 * already built. Rows are held by Ref, so one destroyed elsewhere is noticed and built anew.
 */
#include "platform/ui/LazyRows.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace UI {

void LazyRows::Attach(ScrollRect* aScroll)
{
    // Built rows are children of the old scroll rect's content, so they go when the target
    // changes; attaching the same one keeps them.
    if (aScroll != _scroll.Get()) {
        DropAll();
    }
    _scroll = Engine::Ref<ScrollRect>(aScroll);
}

void LazyRows::SetLayout(float aRowHeight, float aSpacing, float aPadding)
{
    // A row height of at least 1 and a spacing of at least 0 keep Pitch at 1 or more, and Refresh
    // divides by it. NaN and infinity fall back to the lower limits.
    _rowHeight = std::isfinite(aRowHeight) && aRowHeight > 1.0f ? aRowHeight : 1.0f;
    _spacing = std::isfinite(aSpacing) ? std::max(aSpacing, 0.0f) : 0.0f;
    _padding = std::isfinite(aPadding) ? std::max(aPadding, 0.0f) : 0.0f;
}

RectTransform* LazyRows::GetContent() const
{
    ScrollRect* scroll = _scroll.Get();
    return scroll ? scroll->GetContent() : nullptr;
}

void LazyRows::SetRows(std::size_t aCount, Build aBuild)
{
    DropAll();
    _count = aCount;
    _build = std::move(aBuild);
    if (RectTransform* content = GetContent()) {
        // Anchored to the top of the view, as tall as every row together.
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        // The last row has no spacing after it. Three rows of 60 with spacing 10 and padding 5
        // give 10 + 210 - 10 = 210.
        const float height = _count == 0 ? 0.0f : 2.0f * _padding + _count * Pitch() - _spacing;
        content->SetSizeDelta({0.0f, height});
        content->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (ScrollRect* scroll = _scroll.Get()) {
        scroll->StopMovement();
    }
    Refresh();
}

void LazyRows::Clear()
{
    SetRows(0, nullptr);
}

void LazyRows::PlaceRow(RectTransform& aRow, std::size_t aIndex) const
{
    aRow.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    aRow.SetPivot({0.5f, 1.0f});
    aRow.SetSizeDelta({0.0f, _rowHeight});
    // The pivot is on the top edge and y grows upwards, hence the minus: row 2 with height 60,
    // spacing 10 and padding 5 sits at -145.
    aRow.SetAnchoredPosition({0.0f, -(_padding + static_cast<float>(aIndex) * Pitch())});
}

void LazyRows::Refresh()
{
    RectTransform* content = GetContent();
    ScrollRect* scroll = _scroll.Get();
    RectTransform* viewport = scroll ? scroll->GetViewport() : nullptr;
    if (!content || !viewport || _count == 0) {
        DropAll();
        return;
    }
    // The window in content units from the content's top edge, downwards.
    float top = 0.0f;
    float bottom = 0.0f;
    bool first = true;
    const float contentTop = content->GetRect().GetMax().y;
    // Going through world space takes in the scroll offset and any scale between viewport and
    // content.
    for (const auto& corner : viewport->GetWorldCorners()) {
        const float y = contentTop - content->InverseTransformPoint(corner).y;
        top = first ? y : std::min(top, y);
        bottom = first ? y : std::max(bottom, y);
        first = false;
    }
    const float pitch = Pitch();
    const auto clampIndex = [this](float aValue) {
        // Written as a negated test so that NaN also ends up at row 0, as do negative values
        // before the unsigned cast.
        if (!(aValue > 0.0f)) {
            return std::size_t{0};
        }
        return std::min(static_cast<std::size_t>(aValue), _count - 1);
    };
    // With a pitch of 60, no padding and a window from 120 to 300, the visible rows are 2 to 4; a
    // margin of 2 widens them to 0 to 6.
    const std::size_t visibleFirst = clampIndex(std::floor((top - _padding) / pitch));
    // A row starting right at the window's bottom edge does not show.
    const std::size_t visibleLast = clampIndex(std::ceil((bottom - _padding) / pitch) - 1.0f);
    const std::size_t from = visibleFirst > _margin ? visibleFirst - _margin : 0;
    const std::size_t to = std::min(visibleLast + _margin, _count - 1);

    // Indices are gathered first because DropRow erases from the map being walked.
    std::vector<std::size_t> gone;
    for (const auto& [index, row] : _rows) {
        if (index < from || index > to || !row.Get()) {
            gone.push_back(index);
        }
    }
    for (std::size_t index : gone) {
        DropRow(index);
    }
    if (!_build) {
        return;
    }
    for (std::size_t index = from; index <= to; ++index) {
        if (_rows.count(index)) {
            continue;
        }
        Engine::GameObject* row = _build(index, *content);
        // A null row is not recorded, so the builder is asked for it again on the next Refresh.
        if (!row) {
            continue;
        }
        if (RectTransform* rect = RectTransform::Of(row)) {
            PlaceRow(*rect, index);
        }
        _rows[index] = Engine::Ref<Engine::GameObject>(row);
    }
}

void LazyRows::Reveal(std::size_t aIndex)
{
    ScrollRect* scroll = _scroll.Get();
    if (!scroll || aIndex >= _count) {
        return;
    }
    scroll->RevealVertical(_padding + static_cast<float>(aIndex) * Pitch(), _rowHeight);
    Refresh();
}

Engine::GameObject* LazyRows::GetRow(std::size_t aIndex) const
{
    const auto it = _rows.find(aIndex);
    return it == _rows.end() ? nullptr : it->second.Get();
}

std::map<std::size_t, Engine::GameObject*> LazyRows::GetBuiltRows() const
{
    std::map<std::size_t, Engine::GameObject*> rows;
    for (const auto& [index, row] : _rows) {
        if (Engine::GameObject* object = row.Get()) {
            rows.emplace(index, object);
        }
    }
    return rows;
}

void LazyRows::DropRow(std::size_t aIndex)
{
    const auto it = _rows.find(aIndex);
    if (it == _rows.end()) {
        return;
    }
    if (Engine::GameObject* row = it->second.Get()) {
        // Out of the content at once, so the frame's count and hits see it gone.
        row->GetTransform()->SetParent(nullptr, false);
        Engine::Destroy(row);
    }
    _rows.erase(it);
}

void LazyRows::DropAll()
{
    // DropRow erases the entry even if its object is already gone, so the loop ends.
    while (!_rows.empty()) {
        DropRow(_rows.begin()->first);
    }
}

} // namespace UI
