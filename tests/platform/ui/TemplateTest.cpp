/*
 * Loads UI objects from prefab templates and checks that components, references, property values
 * and click bindings survive the trip. A template is loaded through Resources, usually
 * instantiated under the canvas root, and then operated through the driver by its path. Since
 * paths contain object names, copies are renamed before they are looked up. Messages collected by
 * the fixture show whether loading reported problems, and resources are cleared around each test
 * so that loaded templates do not carry over.
 */
#include "UiFixture.h"

#include "platform/content/Resources.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ComponentT.h"
#include "platform/ui/Button.h"
#include "platform/ui/TemplateMethods.h"

#include <algorithm>
#include <iterator>

namespace UiTest {
namespace {

// A view-like component whose method a template binds to a click.
class TestClickTarget : public Engine::ComponentT<TestClickTarget> {
public:
    std::vector<std::string> results;
    void OnResult(const std::string& aId) { results.push_back(aId); }
};

class TemplateTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Engine::Resources::Clear();
    }
    void TearDown() override
    {
        // Done while the base fixture is still up, in the reverse order of the set-up.
        Engine::Resources::Clear();
        UiFixture::TearDown();
    }
};

// Follows one template with several widgets from loading to drawing data: stored values first,
// then behaviour through typing and clicking, then the resulting rectangles and texts.
TEST_F(TemplateTest, UiComponentsComeFromTemplatesWithTheirReferences)
{
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/TestWidgets");
    // The first collected error explains a failed load; the check for an empty list keeps front()
    // from being called without an element.
    ASSERT_NE(original, nullptr) << (errors.empty() ? "" : errors.front());
    Engine::GameObject* widgets = Engine::Instantiate(original, Root());
    ASSERT_NE(widgets, nullptr);
    // The paths below start with this name, whatever name the copy was given.
    widgets->SetName("TestWidgets");
    UI::Canvas::ForceUpdateCanvases();

    auto* field = UI::UiDriver::Find("UI/TestWidgets/NameField")->GetComponent<UI::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(field->GetContentType(), UI::InputField::ContentType::Password);
    ASSERT_NE(field->GetTextComponent(), nullptr);
    // References point into the copy, not into the template.
    EXPECT_EQ(field->GetTextComponent()->GetGameObject(), UI::UiDriver::Find("UI/TestWidgets/NameField/Text"));
    // The label shows the masked form while the field keeps the real text.
    EXPECT_EQ(field->GetTextComponent()->GetText(), "***");
    // Typing appends to the existing abc, and the field stops at six characters, so g and h are
    // dropped.
    ASSERT_TRUE(driver->Type("UI/TestWidgets/NameField", "defgh"));
    EXPECT_EQ(field->GetText(), "abcdef");

    auto* toggle = UI::UiDriver::Find("UI/TestWidgets/Agree")->GetComponent<UI::Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FLOAT_EQ(toggle->GetColors().pressedColor.r, 0.5f);
    ASSERT_TRUE(driver->Click("UI/TestWidgets/Agree"));
    EXPECT_TRUE(toggle->IsOn());

    // Anchored to the top-left corner of the 800 x 600 screen.
    const auto nodes = UI::UiDriver::Snapshot("UI/TestWidgets");
    const auto* fieldNode = UI::UiDriver::FindNode(nodes, "UI/TestWidgets/NameField");
    ASSERT_NE(fieldNode, nullptr);
    EXPECT_NEAR(fieldNode->screenRect.x, 20.0f, 1e-3f);
    // The top edge is 20 below the screen's 600. The dump further down agrees: 540 + 40 = 580.
    EXPECT_NEAR(fieldNode->screenRect.GetYMax(), 580.0f, 1e-3f);
    const auto* textNode = UI::UiDriver::FindNode(nodes, "UI/TestWidgets/NameField/Text");
    ASSERT_NE(textNode, nullptr);
    EXPECT_TRUE(textNode->hasText);
    EXPECT_EQ(textNode->text, "******");
    const std::string dump = UI::UiDriver::Dump("UI/TestWidgets");
    EXPECT_NE(dump.find("UI/TestWidgets/NameField/Text active rect=(20,540,300,40) text=\"******\""), std::string::npos)
        << dump;

    // The scroll list's content grew to its rows through the layout.
    auto* scroll = UI::UiDriver::Find("UI/TestWidgets/List")->GetComponent<UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->GetContent(), nullptr);
    EXPECT_NEAR(scroll->GetContent()->GetRect().height, 604.0f, 1e-3f);
    EXPECT_FALSE(UI::UiDriver::Find("UI/TestWidgets/List")->GetComponent<UI::Mask>()->GetShowMaskGraphic());
    // The message is evaluated only when the expectation fails, so front() is not reached with an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The argument ok comes from the template, and the registered function passes it on to the
// component on the same object.
TEST_F(TemplateTest, TemplatesBindClicksToMethodsOfTheirComponents)
{
    // The component and its method must be registered before the load, because the template refers
    // to them by name.
    Engine::ComponentRegistry::Register<TestClickTarget>("TestClickTarget");
    UI::TemplateMethods::Register<TestClickTarget>(
        "OnResult", [](TestClickTarget& aTarget, const std::string& aArgument) { aTarget.OnResult(aArgument); });
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/TestBoundButton");
    ASSERT_NE(original, nullptr) << (errors.empty() ? "" : errors.front());
    Engine::GameObject* first = Engine::Instantiate(original, Root());
    first->SetName("First");
    ASSERT_TRUE(driver->Click("UI/First"));
    auto* target = first->GetComponent<TestClickTarget>();
    EXPECT_EQ(target->results, std::vector<std::string>{"ok"});
    // The click must reach the copy's component and leave the template's untouched, or later
    // copies would start with old results.
    EXPECT_TRUE(original->GetComponent<TestClickTarget>()->results.empty());

    // Template bindings are listeners like any other: removing all drops them.
    first->GetComponent<UI::Button>()->GetOnClick().RemoveAllListeners();
    // The click itself still succeeds; what must not change is the number of results.
    ASSERT_TRUE(driver->Click("UI/First"));
    EXPECT_EQ(target->results.size(), 1u);
}

// A bad value does not fail the load: the widget exists, no error is logged, and one warning names
// the object, component and property.
TEST_F(TemplateTest, ABadPropertyValueIsWarnedAboutAndKeepsItsDefault)
{
    Engine::GameObject* widget = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/TestBrokenWidget");
    ASSERT_NE(widget, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::vector<std::string> aboutProperties;
    // Other warnings may occur as well, so those that mention a property are picked out before
    // counting.
    std::copy_if(warnings.begin(), warnings.end(), std::back_inserter(aboutProperties),
                 [](const std::string& aText) { return aText.find("property \"") != std::string::npos; });
    // Has to be fatal, as the next check reads element 0.
    ASSERT_EQ(aboutProperties.size(), 1u);
    EXPECT_NE(aboutProperties[0].find(
                  "object \"TestBrokenWidget\", Text: property \"alignment\" is not one of \"UpperLeft\""),
              std::string::npos)
        << aboutProperties[0];
    EXPECT_EQ(widget->GetComponent<UI::Text>()->GetAlignment(), UI::TextAnchor::UpperLeft);
}

} // namespace
} // namespace UiTest
