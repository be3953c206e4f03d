/*
 * Checks the generated sign-in pages in two ways: against the committed main menu template, and
 * for their own structure. The first test applies the generator to a copy of the template and
 * expects no change; the second walks the layer and its references and then feeds the generator a
 * template it has to refuse.
 */
#include "tools/democontent/SignInPages.h"

#include "platform/os/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using json = nlohmann::ordered_json;

// A missing file gives a null value and malformed text a discarded one, as parsing is told not to
// throw. Both fail the caller's is_object check.
json CommittedMainMenu()
{
    const auto text =
        Os::ReadFile(std::filesystem::path(DEMOCONTENT_TEST_SOURCE) / "Prefabs/Components/MainMenu.prefab");
    return text ? json::parse(*text, nullptr, false) : json();
}

// The committed template carries what the generator writes: changing one
// without running `democontent --main-menu` again is caught here.
TEST(SignInPagesTest, TheCommittedMainMenuHoldsTheGeneratedPages)
{
    const json committed = CommittedMainMenu();
    ASSERT_TRUE(committed.is_object());
    json regenerated = committed;
    std::string error;
    ASSERT_TRUE(DemoContent::SignInPages::Apply(regenerated, error)) << error;
    // The ordered JSON type compares keys in their order too, so a moved key fails here like a
    // changed value.
    EXPECT_EQ(regenerated, committed);
}

TEST(SignInPagesTest, EveryPageHasItsFadeAndEveryReferenceAnElement)
{
    const json layer = DemoContent::SignInPages::Layer();
    ASSERT_EQ(layer["children"].size(), 9u);
    for (const json& page : layer["children"]) {
        SCOPED_TRACE(page["name"].get<std::string>());
        std::vector<std::string> types;
        for (const json& component : page["components"]) {
            types.push_back(component["type"]);
        }
        EXPECT_EQ(types, (std::vector<std::string>{"CanvasGroup", "FadeInOutAnimation"}));
        // A page without the key counts as active, so each one has to say false explicitly.
        EXPECT_FALSE(page.value("active", true)) << "pages start inactive";
    }
    // Each reference names a node below the layer by its path.
    const json references = DemoContent::SignInPages::References();
    for (const auto& [name, reference] : references.items()) {
        SCOPED_TRACE(name);
        const std::string path = reference["ref"];
        // Searching backwards from position 0 can match just at the start, which makes this a
        // prefix test.
        ASSERT_EQ(path.rfind(std::string(DemoContent::SignInPages::LAYER_PATH) + "/", 0), 0u);
        EXPECT_EQ(path.substr(path.rfind('/') + 1), name);
    }
    json broken = {{"root", {{"name", "MainMenu"}, {"children", json::array()}}}};
    std::string error;
    EXPECT_FALSE(DemoContent::SignInPages::Apply(broken, error));
    EXPECT_EQ(error, "the template has no LoginArea/SignInLayer");
}

} // namespace
