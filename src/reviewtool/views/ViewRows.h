#pragma once

#include <string>

namespace Engine {
class GameObject;
}
namespace UI {
class LazyRows;
class ScrollRect;
} // namespace UI

namespace ReviewTool::ViewRows {

// Takes every row out of aContainer at once, so a rebuild in the same frame
// counts only its own rows, and destroys it. Nothing without a container.
void Clear(Engine::GameObject* aContainer);

// A copy of the template aTemplate, named aName (an empty name keeps the
// template's), active under aContainer; null without a container or template.
Engine::GameObject* Add(Engine::GameObject* aContainer, const char* aTemplate, const std::string& aName);

// The scroll rect whose content aContainer is (on its parent), or null.
UI::ScrollRect* ScrollOf(Engine::GameObject* aContainer);

// The lazy list's row height from the template's own height (its
// LayoutElement's preferred height, else its rectangle's), spacing 8.
void SetLayoutFromTemplate(UI::LazyRows& aRows, const char* aTemplate);

} // namespace ReviewTool::ViewRows
