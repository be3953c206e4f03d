#pragma once

#include <optional>
#include <string>

namespace Engine {
class GameObject;
}

// Small steps the garage's views share on their template parts; each skips
// a missing part.
class GarageViewParts {
public:
    static void ApplySpriteTheme(Engine::GameObject* aObject);
    static void ApplyLabelTheme(Engine::GameObject* aObject);
    static void SetChildText(Engine::GameObject* aParent, const char* aPath, const std::string& aText);
    // A slot or row id as the buttons report it (decimal text); none otherwise.
    static std::optional<int> ParseId(const std::string& aId);
};
