/*
 * Checks the shared form widgets (icon buttons, radio group, paginator and input field) on copies
 * of their prefabs, in part through simulated pointer and key input. Each test adds a widget under
 * a common UI root, feeds it data and compares its child objects, colours and anchors with the
 * expected ones. Events are collected as strings in vectors, so that missing, repeated and wrongly
 * ordered reports all show. Prefabs have to be added before a test switches the resource root to
 * its own icon folder.
 */
#include "SharedFixture.h"

#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/InputFieldBehavior.h"
#include "src/shared/widgets/PaginatorBehavior.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

#include <fstream>
#include <unistd.h>

namespace SharedTest {
namespace {

class FormWidgetsTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        ui = MakeUiRoot();
    }

    void TearDown() override
    {
        // The path is empty unless the test called UseIcons, so other tests delete nothing.
        if (!iconFolder.empty()) {
            std::filesystem::remove_all(iconFolder);
        }
        SharedFixture::TearDown();
    }

    // Copies a component prefab under the UI root and returns its T. The ASSERT macros of gtest
    // need a function that returns void, so a missing prefab is recorded with EXPECT and reported
    // as null; callers assert on the result before they use it.
    template <class T>
    T* Add(const std::string& aTemplate, const std::string& aName = "")
    {
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/" + aTemplate);
        EXPECT_NE(original, nullptr);
        if (!original) {
            return nullptr;
        }
        Engine::GameObject* copy = Engine::Instantiate(original, ui->GetTransform());
        // Without a name of its own the copy gets the template's name, which makes its path "UI/"
        // plus the template.
        copy->SetName(aName.empty() ? aTemplate : aName);
        return copy->GetComponent<T>();
    }

    // Later resource look-ups go to a folder holding only the given icons.
    void UseIcons(const std::vector<std::string>& aPaths)
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        iconFolder = std::filesystem::temp_directory_path() / ("shared-icons-" + std::to_string(::getpid()));
        // One small picture serves for all icons, since the tests check only that a sprite was
        // found, not which one.
        auto texture = Render::Texture2D::Create(4, 4);
        const std::vector<std::uint8_t> png = texture->EncodeToPNG();
        for (const std::string& path : aPaths) {
            const std::filesystem::path file = iconFolder / (path + ".png");
            // Icon names contain subfolders, and ofstream does not create them.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        // From here on prefabs are looked up in the icon folder too, where there are none, so Add
        // has to come before this call.
        Engine::Resources::SetRoot(iconFolder);
    }

    Engine::GameObject* ui = nullptr;
    std::filesystem::path iconFolder;
};

TEST_F(FormWidgetsTest, ABigButtonHidesItsIconWithoutOneAndReportsItsId)
{
    auto* button = Add<BigIconButtonBehavior>("BigIconButton");
    ASSERT_NE(button, nullptr);
    std::vector<std::string> clicks;
    button->OnClick.AddListener([&clicks](const std::string& aId) { clicks.push_back(aId); });
    // The two icons lie in different folders: "star" exists only below Components and "arrow" only
    // below UI.
    UseIcons({"Components/Buttons/BigIcons/star", "UI/Buttons/BigIcons/arrow"});

    button->SetData({{"id", "save_to_garage"}, {"label", "Save"}});
    EXPECT_EQ(button->ID, "save_to_garage");
    EXPECT_EQ(TextAt("UI/BigIconButton/Label"), "Save");
    EXPECT_FALSE(Find("UI/BigIconButton/Icon")->IsActiveSelf());
    // This data has no id, and the click further down still reports the first one, so a key left
    // out keeps its earlier value.
    button->SetData({{"icon", "star"}, {"buttonIcon", "arrow"}});
    EXPECT_FALSE(Find("UI/BigIconButton/Icon")->IsActiveSelf());
    ASSERT_NE(button->GetButtonIcon(), nullptr);
    EXPECT_NE(button->GetButtonIcon()->GetSprite(), nullptr);
    EXPECT_NE(Find("UI/BigIconButton/ButtonIcon")->GetComponent<UI::Image>()->GetSprite(), nullptr);
    Step();
    ASSERT_TRUE(driver->Click("UI/BigIconButton")) << driver->GetLastError();
    EXPECT_EQ(clicks, (std::vector<std::string>{"save_to_garage"}));
    // The id is only reported here; the object keeps its name, unlike that of the small button.
    EXPECT_EQ(Find("UI/BigIconButton")->GetName(), "BigIconButton");
}

TEST_F(FormWidgetsTest, TheBigButtonsLabelFollowsPressDragAndReleaseWithItsTheme)
{
    ProductDataProxy* catalogue = AddCatalogue();
    facade->RegisterProxy(std::make_shared<ThemesProxy>());
    // The theme depends on the current segment, so the catalogue, the themes and the segment are
    // in place before ApplyTheme runs.
    catalogue->SetCurrentSegment(Segment("SX"));
    auto* button = Add<BigIconButtonBehavior>("BigIconButton");
    ASSERT_NE(button, nullptr);
    button->ApplyTheme();
    ASSERT_NE(button->GetTheme(), nullptr);
    auto* label = button->GetButtonText();
    const Render::Color released(1.0f, 1.0f, 1.0f, 1.0f);
    // The bytes 220, 40 and 40 as fractions of 255, so red is about 0.863. The label of a pressed
    // button and the button's own image share this colour.
    const Render::Color pressed(220.0f / 255.0f, 40.0f / 255.0f, 40.0f / 255.0f, 1.0f);
    // The button takes the segment's colour with its own alpha.
    EXPECT_EQ(Find("UI/BigIconButton")->GetComponent<UI::Image>()->GetColor(), pressed);
    Step();

    const glm::vec2 centre = UI::UiDriver::CenterOf(*Find("UI/BigIconButton"));
    driver->PressAt(centre);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(label->GetColor(), pressed);
    // The pointer leaves the button while held down: the label goes back to its released colour,
    // but the press goes on, and returning brings the pressed colour back.
    driver->MoveTo(glm::vec2(5.0f, 5.0f));
    EXPECT_EQ(label->GetColor(), released);
    EXPECT_TRUE(button->IsPressed());
    driver->MoveTo(centre);
    EXPECT_EQ(label->GetColor(), pressed);
    driver->ReleaseAt(centre);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(label->GetColor(), released);

    // Swapping exchanges the two label colours: the pressed one shows at rest and white while the
    // button is held.
    button->SwapColors(true);
    EXPECT_EQ(label->GetColor(), pressed);
    driver->PressAt(centre);
    EXPECT_EQ(label->GetColor(), released);
    driver->ReleaseAt(centre);
}

TEST_F(FormWidgetsTest, ADisabledBigButtonDimsItsPartsUnlessTheLookStays)
{
    auto* button = Add<BigIconButtonBehavior>("BigIconButton");
    ASSERT_NE(button, nullptr);
    button->SetData({{"label", "Go"}});
    button->SetInteractable(false);
    EXPECT_FALSE(button->GetButton()->GetInteractableFlag());
    // Sprite and icon drop to a quarter of full opacity, the text to half of that.
    EXPECT_FLOAT_EQ(button->GetButtonSprite()->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(button->GetButtonIcon()->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(button->GetButtonText()->GetColor().a, 0.125f);
    // False as second argument changes only whether the button reacts. The text keeps the dimmed
    // 0.125 although the button is enabled again.
    button->SetInteractable(true, false);
    EXPECT_TRUE(button->GetButton()->GetInteractableFlag());
    EXPECT_FLOAT_EQ(button->GetButtonText()->GetColor().a, 0.125f);
    // A pointer on a disabled button changes nothing.
    button->SetInteractable(false);
    Step();
    driver->PressAt(UI::UiDriver::CenterOf(*Find("UI/BigIconButton")));
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(FormWidgetsTest, ASmallButtonReportsItsObjectNameWhichTheIdRenames)
{
    auto* button = Add<SmallIconButtonBehavior>("SmallIconButton");
    ASSERT_NE(button, nullptr);
    std::vector<std::string> clicks;
    button->OnClick.AddListener([&clicks](const std::string& aId) { clicks.push_back(aId); });
    UseIcons({"Components/Buttons/SmallIcons/close"});
    // The id becomes the name of the object, so the paths below use "close_view" in place of the
    // template's name.
    button->SetData({{"id", "close_view"}, {"label", "Close"}, {"icon", "close"}});
    EXPECT_EQ(button->GetGameObject()->GetName(), "close_view");
    EXPECT_EQ(TextAt("UI/close_view/Label"), "Close");
    ASSERT_NE(button->GetIcon(), nullptr);
    EXPECT_NE(button->GetIcon()->GetSprite(), nullptr);
    Step();
    ASSERT_TRUE(driver->Click("UI/close_view")) << driver->GetLastError();
    // The click reports the object's name, which at this point is the id.
    EXPECT_EQ(clicks, (std::vector<std::string>{"close_view"}));

    const Render::Color c1(1, 0, 0, 1), c2(0, 1, 0, 1), c3(0, 0, 1, 1);
    // Three different colours show which part gets which: the first goes to the button's image,
    // the second to the icon and the third to the label.
    SmallIconButtonBehavior::ApplyColor(button->GetComponent<UI::Button>(), c1, c2, c3, true);
    EXPECT_EQ(button->GetComponent<UI::Image>()->GetColor(), c1);
    EXPECT_EQ(Find("UI/close_view/ButtonIcon")->GetComponent<UI::Image>()->GetColor(), c2);
    EXPECT_EQ(Find("UI/close_view/Label")->GetComponent<UI::Text>()->GetColor(), c3);
}

// Adds a radio group to the form fixture and records each selection change as "from>to", with -1
// for no selection; "-1>1" means that button 1 was chosen when none was.
class RadioGroupTest : public FormWidgetsTest {
protected:
    void SetUp() override
    {
        FormWidgetsTest::SetUp();
        group = Add<RadioButtonGroupBehavior>("RadioButtonGroup");
        ASSERT_NE(group, nullptr);
        group->OnSelectionChanged.AddListener(
            [this](int aFrom, int aTo) { changes.push_back(std::to_string(aFrom) + ">" + std::to_string(aTo)); });
        Step();
    }

    // False means that the driver could not click the button; its GetLastError then tells why.
    bool Tap(int aIndex)
    {
        return driver->Click("UI/RadioButtonGroup/RadioButton_" + std::to_string(aIndex) + "/InputButton");
    }
    bool Marked(int aIndex) const
    {
        return ActiveAt("UI/RadioButtonGroup/RadioButton_" + std::to_string(aIndex) + "/ActiveImage");
    }
    // Looks at the second image by itself instead of negating Marked, so a button that shows both
    // images, or neither, is noticed.
    bool Unmarked(int aIndex) const
    {
        return ActiveAt("UI/RadioButtonGroup/RadioButton_" + std::to_string(aIndex) + "/InactiveImage");
    }

    RadioButtonGroupBehavior* group = nullptr;
    std::vector<std::string> changes;
};

TEST_F(RadioGroupTest, ATapOnTheSelectedButtonClearsTheSelectionWhenThatIsAllowed)
{
    EXPECT_EQ(group->GetButtonCount(), 3);
    EXPECT_EQ(group->GetSelected(), -1);
    ASSERT_TRUE(Tap(1)) << driver->GetLastError();
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Unmarked(1));
    EXPECT_TRUE(Unmarked(0));
    ASSERT_TRUE(Tap(1));
    EXPECT_FALSE(Marked(1));
    // Nothing is selected any more, so clearing again is no change and adds no entry to the two
    // below.
    group->SetSelected(-1);
    EXPECT_EQ(changes, (std::vector<std::string>{"-1>1", "1>-1"}));

    group->CanHaveNoSelection = false;
    ASSERT_TRUE(Tap(2));
    // With an empty selection forbidden, the second tap keeps button 2 and reports nothing. The
    // total is three: two changes from before and "-1>2".
    ASSERT_TRUE(Tap(2));
    EXPECT_EQ(group->GetSelected(), 2);
    EXPECT_EQ(changes.back(), "-1>2");
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(RadioGroupTest, LabelsVisibilityEvenSpacingAndInteractivity)
{
    // The group has three buttons, so the fourth text is left over and ignored.
    group->SetLabels({"Petrol", "Electric", "Hybrid", "ignored"});
    EXPECT_EQ(TextAt("UI/RadioButtonGroup/RadioButton_1/Label"), "Electric");
    group->SetButtonVisible(1, false);
    // There is no button 9, and the call has no effect.
    group->SetButtonVisible(9, false);
    group->SetButtonEvenSpacing();
    auto* first = WidgetUtility::RectOf(group->GetButton(0));
    auto* third = WidgetUtility::RectOf(group->GetButton(2));
    EXPECT_EQ(first->GetAnchorMin(), glm::vec2(0.0f, 0.0f));
    // Only visible buttons share the width. With button 1 hidden, two are left with half each: the
    // first spans 0 to 0.5 and the third 0.5 to 1.
    EXPECT_EQ(first->GetAnchorMax(), glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(third->GetAnchorMin(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(third->GetAnchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(group->GetButton(3), nullptr);

    // Disabling halves the opacity of the labels and also stops the buttons themselves from
    // reacting.
    group->SetInteractable(false);
    EXPECT_FLOAT_EQ(Find("UI/RadioButtonGroup/RadioButton_0/Label")->GetComponent<UI::Text>()->GetColor().a, 0.5f);
    EXPECT_FALSE(
        Find("UI/RadioButtonGroup/RadioButton_0/InputButton")->GetComponent<UI::Button>()->GetInteractableFlag());
}

TEST_F(RadioGroupTest, ButtonsAreFoundUpToTheFirstGap)
{
    // Children "RadioButton_" 0, 1 and 3: the group has two buttons.
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    // Under an inactive parent the copy does not start yet, so the group looks for its buttons
    // only after the rename below.
    holder->SetActive(false);
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/RadioButtonGroup");
    Engine::GameObject* copy = Engine::Instantiate(original, holder->GetTransform());
    // The rename leaves no button 2. The search stops at that gap and never reaches button 3.
    copy->GetTransform()->Find("RadioButton_2")->GetGameObject()->SetName("RadioButton_3");
    holder->SetActive(true);
    EXPECT_EQ(copy->GetComponent<RadioButtonGroupBehavior>()->GetButtonCount(), 2);
}

TEST_F(FormWidgetsTest, APaginatorSpreadsItsDotsAndCursorOverTheArea)
{
    auto* paginator = Add<PaginatorBehavior>("Paginator");
    ASSERT_NE(paginator, nullptr);
    // Five positions, counted from 0, with the cursor on position 2.
    paginator->Init(5, 2);
    std::vector<Engine::GameObject*> dots;
    Engine::GameObject* cursor = nullptr;
    ASSERT_EQ(paginator->GetThemeableElements(dots, cursor), 5);
    std::vector<float> at;
    for (Engine::GameObject* dot : dots) {
        at.push_back(WidgetUtility::RectOf(dot)->GetAnchorMin().x);
        EXPECT_FLOAT_EQ(WidgetUtility::GetWidth(dot), 16.0f);
    }
    // Sorting frees the check from the order in which the dots are returned.
    std::sort(at.begin(), at.end());
    // Dot i of five sits at i / 4, so the first and the last lie on the edges of the area.
    EXPECT_EQ(at, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    // The dots lie behind the cursor.
    EXPECT_LT(dots[0]->GetTransform()->GetSiblingIndex(), cursor->GetTransform()->GetSiblingIndex());
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(cursor)->GetAnchorMin().x, 0.5f);
    // The valid positions are 0 to 4; 5 is ignored and the cursor stays on 2.
    paginator->SetCurrentPosition(5);
    EXPECT_EQ(paginator->GetCurrentPosition(), 2);
    paginator->SetCurrentPosition(4);
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(cursor)->GetAnchorMax().x, 1.0f);

    // A new count puts the cursor back on position 0. The frame after it lets the replaced dots go
    // before the children are counted.
    paginator->SetPositionCount(7);
    Step();
    dots.clear();
    EXPECT_EQ(paginator->GetThemeableElements(dots, cursor), 7);
    EXPECT_EQ(paginator->GetCurrentPosition(), 0);
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(cursor)->GetAnchorMin().x, 0.0f);
    int live = 0;
    for (int i = 0; i < Find("UI/Paginator/CursorArea")->GetTransform()->GetChildCount(); ++i) {
        const std::string name =
            Find("UI/Paginator/CursorArea")->GetTransform()->GetChild(i)->GetGameObject()->GetName();
        // Copied dots are known by their "(Clone)" name, which leaves the cursor and other
        // children out. Old dots left behind would raise the sum above seven, up to 5 + 7 = 12.
        live += name == "MarkerDot(Clone)" ? 1 : 0;
    }
    EXPECT_EQ(live, 7);
}

TEST_F(FormWidgetsTest, AnInputFieldReportsTheEndOfEditingWithItsIdAndText)
{
    auto* field = Add<InputFieldBehavior>("InputField");
    ASSERT_NE(field, nullptr);
    std::vector<std::string> ended;
    field->OnEndEdit.AddListener(
        [&ended](const std::string& aId, const std::string& aText) { ended.push_back(aId + "=" + aText); });
    // No id is given, so the report below carries "input", which is not the name of the object
    // either.
    field->SetData({{"placeholder", "User name"}, {"text", "anna"}});
    EXPECT_EQ(TextAt("UI/InputField/Placeholder"), "User name");
    EXPECT_EQ(field->GetText(), "anna");
    Step();
    // The typed character is added after the existing text, and Return then ends the editing with
    // a single report.
    ASSERT_TRUE(driver->Type("UI/InputField", "!")) << driver->GetLastError();
    driver->PressKey(UI::KeyCode::Return);
    EXPECT_EQ(ended, (std::vector<std::string>{"input=anna!"}));
    field->SwapColors(true);
    EXPECT_EQ(field->GetInputSprite()->GetColor(), Render::Color(1.0f, 0.0f, 0.0f, 1.0f));
    field->SwapColors(false);
    EXPECT_EQ(field->GetInputSprite()->GetColor(), Render::Color(1.0f));

    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    // Added to a bare object, the component has none of the prefab's children. SetData has to cope
    // with that, and the text is dropped, not kept for later.
    auto* empty = bare->AddComponent<InputFieldBehavior>();
    empty->SetData({{"text", "lost"}});
    EXPECT_EQ(empty->GetText(), "");
}

} // namespace
} // namespace SharedTest
