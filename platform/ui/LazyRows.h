#pragma once

#include "platform/engine/Ref.h"

#include <cstddef>
#include <functional>
#include <map>

namespace Engine {
class GameObject;
}

namespace UI {

class RectTransform;
class ScrollRect;

// A long list in a vertical scroll rect whose rows are built only near the
// visible window: rows of one height, one below the other from the top of
// the scroll rect's content, which gets the whole list's height. A row that
// leaves the window (by more than `margin` rows) is destroyed and built
// again when it comes back, so a thousand rows cost what a screenful does.
// Not a component: a view holds one and calls `Refresh` every frame.
class LazyRows {
public:
    // Builds row aIndex as a child of aContent (its rectangle is set after).
    using Build = std::function<Engine::GameObject*(std::size_t aIndex, RectTransform& aContent)>;

    void Attach(ScrollRect* aScroll);
    ScrollRect* GetScrollRect() const { return _scroll.Get(); }
    void SetLayout(float aRowHeight, float aSpacing, float aPadding = 0.0f);
    float GetRowHeight() const { return _rowHeight; }
    // Rows kept beyond each edge of the window.
    void SetMargin(std::size_t aRows) { _margin = aRows; }

    // Drops every built row, then shows aCount rows from the top (built by aBuild).
    void SetRows(std::size_t aCount, Build aBuild);
    // Drops every row; the count becomes 0.
    void Clear();
    // Builds the rows now in or near the window and drops the others.
    void Refresh();
    // Moves the list the least so that row aIndex shows whole, then refreshes.
    void Reveal(std::size_t aIndex);

    std::size_t GetCount() const { return _count; }
    // The row's object while it is built, else null.
    Engine::GameObject* GetRow(std::size_t aIndex) const;
    // Every built row by index (rows destroyed meanwhile left out).
    std::map<std::size_t, Engine::GameObject*> GetBuiltRows() const;

private:
    RectTransform* GetContent() const;
    void DropRow(std::size_t aIndex);
    void DropAll();
    void PlaceRow(RectTransform& aRow, std::size_t aIndex) const;
    float Pitch() const { return _rowHeight + _spacing; }

    Engine::Ref<ScrollRect> _scroll;
    Build _build;
    std::size_t _count = 0;
    float _rowHeight = 60.0f;
    float _spacing = 0.0f;
    float _padding = 0.0f;
    std::size_t _margin = 2;
    std::map<std::size_t, Engine::Ref<Engine::GameObject>> _rows;
};

} // namespace UI
