#pragma once

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace UI {
class LazyRows;
class ScrollRect;
class Text;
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

// Sets aValue on the text; when it has more lines than its rectangle shows,
// the longest start of it that fits, ending in "…", instead. Nothing without a text.
void SetTextFitted(UI::Text* aText, const std::string& aValue);

// Columns side by side by their horizontal anchors, in order: the shown ones
// are packed over the span all of them cover, each keeping its width, and
// aFlexible (one of them) takes the width of those hidden, so a hidden
// column leaves no gap. The same columns shown again get their places back.
void PackColumns(const std::vector<Engine::GameObject*>& aColumns, Engine::GameObject* aFlexible);

} // namespace ReviewTool::ViewRows
