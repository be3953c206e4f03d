#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace ReviewTool::ViewRows {

// Takes every row out of aContainer at once, so a rebuild in the same frame
// counts only its own rows, and destroys it. Nothing without a container.
void Clear(Engine::GameObject* aContainer);

// A copy of the template aTemplate, named aName (an empty name keeps the
// template's), active under aContainer; null without a container or template.
Engine::GameObject* Add(Engine::GameObject* aContainer, const char* aTemplate, const std::string& aName);

} // namespace ReviewTool::ViewRows
