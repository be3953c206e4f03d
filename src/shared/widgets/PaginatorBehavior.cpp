/*
 * Lays out one dot per page by cloning a template and moves a cursor object onto the dot of the
 * current page. Init looks up the three child objects, then CreateDots builds the row and
 * SetCursorPosition places the cursor. Both place objects through Fraction, so the cursor and the
 * dot of the same position get equal anchors. The count has to be stored before either runs, since
 * Fraction and the range check read it.
 */
#include "src/shared/widgets/PaginatorBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "src/shared/widgets/WidgetUtility.h"

void PaginatorBehavior::Init(int aCount, int aIndex)
{
    _positionCount = aCount;
    _currentPosition = aIndex;
    _cursorArea = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(GetGameObject(), "CursorArea"));
    _markerDot = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(GetGameObject(), "CursorArea/MarkerDot"));
    _cursor = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(GetGameObject(), "CursorArea/Cursor"));
    CreateDots();
    SetCursorPosition(_currentPosition);
}

// Spreads positions over 0 to 1: with 5 positions, position 2 gives 2 / 4 = 0.5 and position 4
// gives 1. A single position would divide by zero, hence the 0.
float PaginatorBehavior::Fraction(int aPosition) const
{
    return _positionCount > 1 ? static_cast<float>(aPosition) / static_cast<float>(_positionCount - 1) : 0.0f;
}

void PaginatorBehavior::CreateDots()
{
    Engine::GameObject* area = _cursorArea.Get();
    Engine::GameObject* dot = _markerDot.Get();
    if (!area || !dot || _positionCount <= 0) {
        return;
    }
    for (const auto& old : _markerDots) {
        if (Engine::GameObject* object = old.Get()) {
            // Hidden first, so an old dot stops showing at once, whenever Destroy removes it.
            object->SetActive(false);
            Engine::Destroy(object);
        }
    }
    _markerDots.clear();
    const float width = WidgetUtility::GetWidth(dot);
    for (int i = 0; i < _positionCount; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(dot);
        copy->GetTransform()->SetParent(area->GetTransform(), false);
        // Putting each copy first keeps the cursor after the dots in sibling order. It also
        // reverses the copies: three dots become children 2, 1, 0, while _markerDots holds 0, 1,
        // 2.
        copy->GetTransform()->SetAsFirstSibling();
        if (UI::RectTransform* rect = WidgetUtility::RectOf(copy)) {
            rect->SetSizeDelta(glm::vec2(0.0f));
            rect->SetAnchoredPosition(glm::vec2(0.0f));
            const float f = Fraction(i);
            rect->SetAnchors(glm::vec2(f, 0.0f), glm::vec2(f, 1.0f));
            // Has to follow SetAnchors, as it sizes against the current anchors; these have equal
            // x, so the width is the template's.
            rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, width);
        }
        _markerDots.push_back(Engine::Ref<Engine::GameObject>(copy));
        copy->SetActive(true);
    }
}

void PaginatorBehavior::SetCursorPosition(int aPosition)
{
    // With a count of 0 the upper bound is -1, so position 0 is refused too.
    if (aPosition < 0 || aPosition > _positionCount - 1 || !_cursor) {
        return;
    }
    _currentPosition = aPosition;
    if (UI::RectTransform* rect = WidgetUtility::RectOf(_cursor.Get())) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
        const float f = Fraction(aPosition);
        rect->SetAnchors(glm::vec2(f, 0.0f), glm::vec2(f, 1.0f));
    }
}

int PaginatorBehavior::GetThemeableElements(std::vector<Engine::GameObject*>& aMarkers,
                                            Engine::GameObject*& aCursor) const
{
    for (const auto& dot : _markerDots) {
        aMarkers.push_back(dot.Get());
    }
    aCursor = _cursor.Get();
    return static_cast<int>(_markerDots.size());
}

void PaginatorBehavior::DescribeProperties(Engine::PropertyTable<PaginatorBehavior> aTable)
{
    aTable.InternalReference("_markerDot", &PaginatorBehavior::_markerDot)
        .InternalReference("_cursorArea", &PaginatorBehavior::_cursorArea)
        .InternalReference("_cursor", &PaginatorBehavior::_cursor)
        .InternalReference("_markerDots", &PaginatorBehavior::_markerDots);
}
