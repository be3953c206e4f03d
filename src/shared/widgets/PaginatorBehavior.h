#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

#include <vector>

// A row of page dots spread from the left to the right edge of "CursorArea",
// with the dot "CursorArea/Cursor" on the current page.
class PaginatorBehavior : public Engine::ComponentT<PaginatorBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<PaginatorBehavior> aTable);
    void Init(int aCount, int aIndex);
    int GetPositionCount() const { return _positionCount; }
    // Rebuilds the dots and moves the cursor to the first page.
    void SetPositionCount(int aCount) { Init(aCount, 0); }
    int GetCurrentPosition() const { return _currentPosition; }
    void SetCurrentPosition(int aPosition) { SetCursorPosition(aPosition); }
    // Ignored outside 0 .. count - 1.
    void SetCursorPosition(int aPosition);
    // Appends the dots to aMarkers; returns how many there are.
    int GetThemeableElements(std::vector<Engine::GameObject*>& aMarkers, Engine::GameObject*& aCursor) const;

private:
    void CreateDots();
    // Fraction of the area's width of a position; a single page sits at the left.
    float Fraction(int aPosition) const;

    int _positionCount = 10;
    int _currentPosition = 0;
    Engine::Ref<Engine::GameObject> _markerDot;
    Engine::Ref<Engine::GameObject> _cursorArea;
    Engine::Ref<Engine::GameObject> _cursor;
    std::vector<Engine::Ref<Engine::GameObject>> _markerDots;
};
