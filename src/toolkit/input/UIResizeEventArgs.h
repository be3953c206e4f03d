/*
 * Carries a size that listeners can replace: OrderedEventHandler hands the same object to each
 * listener by reference, so later ones read what SetNewSize left.
 */
#pragma once

#include "src/toolkit/input/UsableEventArgs.h"

#include <glm/vec2.hpp>

class UIResizeEventArgs : public UsableEventArgs {
public:
    explicit UIResizeEventArgs(glm::vec2 aNewSize) : _newSize(aNewSize) {}

    glm::vec2 GetNewSize() const { return _newSize; }
    void SetNewSize(glm::vec2 aSize) { _newSize = aSize; }

private:
    glm::vec2 _newSize;
};
