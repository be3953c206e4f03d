#pragma once

namespace Engine {
class GameObject;
}

// The row lists of the dealer garage and the more-configurations popup: rows
// are copies of a template child of the list container, stacked from its top
// edge across its full width.
class ConfigListRows {
public:
    // Destroys every child of aContainer except aTemplate.
    static void Clear(Engine::GameObject* aContainer, Engine::GameObject* aTemplate);
    // A new active copy of aTemplate at place aPosition; null without either.
    static Engine::GameObject* Place(Engine::GameObject* aContainer, Engine::GameObject* aTemplate, int aPosition);
    // Moves a built row to place aPosition (its own height per place).
    static void MoveTo(Engine::GameObject* aRow, int aPosition);
    // The container's height for aCount rows of the template's height.
    static void FitContainer(Engine::GameObject* aContainer, Engine::GameObject* aTemplate, int aCount);
};
