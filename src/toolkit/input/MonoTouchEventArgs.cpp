/*
 * Fills the one-finger arguments in one of three ways: drag or count data, a time, or a direction
 * with a speed. Fields that a constructor does not set keep the defaults from the class.
 */
#include "src/toolkit/input/MonoTouchEventArgs.h"

MonoTouchEventArgs::MonoTouchEventArgs(int aId, glm::vec2 aPosition, std::optional<glm::vec2> aDelta,
                                       std::optional<int> aCount, std::optional<glm::vec2> aStartPosition)
    : Id(aId), Position(aPosition)
{
    // An absent optional leaves the zero default, so listeners see the same value as for a delta
    // passed as zero.
    if (aDelta) {
        Delta = *aDelta;
    }
    if (aCount) {
        Count = *aCount;
    }
    if (aStartPosition) {
        StartPosition = *aStartPosition;
    }
}

MonoTouchEventArgs::MonoTouchEventArgs(int aId, glm::vec2 aPosition, float aTime)
    : Id(aId), Position(aPosition), Time(aTime)
{}

MonoTouchEventArgs::MonoTouchEventArgs(int aId, glm::vec2 aPosition, InputControllerSwipeDirection aDirection,
                                       float aSpeed)
    : Id(aId), Position(aPosition), Direction(aDirection), Speed(aSpeed)
{}
