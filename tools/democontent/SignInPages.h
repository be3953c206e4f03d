#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace DemoContent {

// The main menu's sign-in pages: the "SignInLayer" node of the template
// "Prefabs/Components/MainMenu" with its nine pages, and the references of
// MainMenuBehavior to their elements. The template itself is kept in the
// content folder; `democontent --main-menu FILE` writes these pages into it.
class SignInPages {
public:
    static constexpr const char* LAYER_PATH = "LoginArea/SignInLayer";

    static nlohmann::ordered_json Layer();
    // MainMenuBehavior's properties naming the pages' elements.
    static nlohmann::ordered_json References();
    // Replaces the template's sign-in layer and those references; false with
    // the reason when the template lacks the layer or the behaviour.
    static bool Apply(nlohmann::ordered_json& aTemplate, std::string& aError);
    static bool UpdateTemplateFile(const std::filesystem::path& aFile, std::string& aError);
};

} // namespace DemoContent
