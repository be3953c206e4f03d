// The part configurator's detail panels and sound button on small fixture
// trees: the details of a part, the sound button's states, and the panels'
// carousels made from their templates.

#include "tests/src/shared/SharedFixture.h"

#include "platform/content/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/BikeConfiguratorVO.h"
#include "src/configurator/components/AudioButtonBehavior.h"
#include "src/configurator/components/OptionalPartUI.h"
#include "src/configurator/components/PartsCarousel2DVertical.h"
#include "src/configurator/components/PartsCarousel3D.h"
#include "src/configurator/components/ReplaceablePartUI.h"

namespace SharedTest {
namespace {

using Names = std::vector<std::string>;

// Each test builds by hand just the objects its panel or button needs, with no view prefab loaded.
// Child names and paths are therefore part of the contract: they must match what the components
// look up, and what Find and TextAt are asked for later. The carousels are the exception and come
// from their real templates.
class PartPanelsTest : public SharedFixture {
protected:
    // The base set-up runs first. Everything a test makes hangs below ui, which is why the lookups
    // further down start with "UI/".
    void SetUp() override
    {
        SharedFixture::SetUp();
        ui = MakeUiRoot();
    }

    // The object at aPath below aRoot, made with a rect transform where missing.
    static Engine::GameObject* Make(Engine::GameObject* aRoot, const std::string& aPath)
    {
        // An empty path skips the loop and gives back aRoot itself.
        Engine::GameObject* at = aRoot;
        std::size_t start = 0;
        while (start < aPath.size()) {
            // Without a further slash find returns npos, and the minimum turns that into the end
            // of the string. For "Details/NameLabel" the first pass takes 0 to 7, "Details", the
            // second 8 to 17, "NameLabel"; start is then 18 and the loop ends.
            const std::size_t slash = std::min(aPath.find('/', start), aPath.size());
            const std::string name = aPath.substr(start, slash - start);
            // An existing child is reused, so "Details/NameLabel" and "Details/PriceLabel" end up
            // below one and the same Details object.
            Engine::Transform* found = at->GetTransform()->Find(name);
            if (!found) {
                Engine::GameObject* child = Engine::GameObject::Create(name);
                // The rect transform is added before parenting, and the transform is read only
                // afterwards, so the walk goes on with the one the object ends up with.
                child->AddComponent<UI::RectTransform>()->SetParent(at->GetTransform(), false);
                found = child->GetTransform();
            }
            at = found->GetGameObject();
            start = slash + 1;
        }
        return at;
    }

    // A sound button with its three icons and its ring.
    static AudioButtonBehavior* SoundButton(Engine::GameObject* aObject)
    {
        // The fields are wired directly, as a template would do it; the icons and the ring become
        // children of aObject.
        auto* button = aObject->AddComponent<AudioButtonBehavior>();
        button->AudioObject = Engine::Ref<Engine::GameObject>(Make(aObject, "Audio"));
        button->PlayObject = Engine::Ref<Engine::GameObject>(Make(aObject, "Play"));
        button->PauseObject = Engine::Ref<Engine::GameObject>(Make(aObject, "Pause"));
        // The ring needs an image, since the tests read the progress from its fill amount.
        button->BackgroundImage = Engine::Ref<UI::Image>(Make(aObject, "Ring")->AddComponent<UI::Image>());
        return button;
    }

    // The plainest part: no colours, no sound and not marked as a default part. Name and
    // description are built from the ID, so a label that shows the wrong field is noticed.
    static std::shared_ptr<PartVO> Part(const std::string& aId)
    {
        auto part = std::make_shared<PartVO>();
        part->ID = aId;
        part->Name = aId + " name";
        part->Description = aId + " description";
        part->Price = 249.0f;
        return part;
    }

    Engine::GameObject* ui = nullptr;
};

// The press does two things: it raises OnClick with the next state and takes that state itself.
// CurrentState has changed although the listener never calls SetState.
TEST_F(PartPanelsTest, ThePressOfTheSoundButtonAsksForTheNextState)
{
    Engine::GameObject* object = Make(ui, "Sound");
    AudioButtonBehavior* button = SoundButton(object);
    std::vector<AudioFileState> asked;
    button->OnClick.AddListener([&asked](AudioFileState aState) { asked.push_back(aState); });
    using S = AudioFileState;
    struct Case {
        S from;
        S next;
    };
    // Only PLAYING and PAUSED lead to something other than PLAY. PLAY itself, a request not yet
    // answered by PLAYING, asks for PLAY again.
    const Case cases[] = {{S::NONE, S::PLAY},    {S::PLAYING, S::PAUSE}, {S::PAUSED, S::UNPAUSE}, {S::ENDED, S::PLAY},
                          {S::STOPPED, S::PLAY}, {S::MUTED, S::PLAY},    {S::PLAY, S::PLAY}};
    for (const Case& c : cases) {
        // One button serves all cases, so the record is emptied to hold the event of this press
        // alone. The comparison would also fail if SetState raised OnClick.
        asked.clear();
        button->SetState(c.from);
        button->OnButtonClick();
        EXPECT_EQ(asked, std::vector<S>{c.next}) << static_cast<int>(c.from);
        EXPECT_EQ(button->CurrentState, c.next);
    }
    // The icons follow the reported state; a state at rest fills the ring again.
    button->SetProgress(0.25f);
    // The fill is the share still to be played: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(button->BackgroundImage->GetFillAmount(), 0.75f);
    button->SetState(S::PLAYING);
    EXPECT_TRUE(button->PauseObject->IsActiveSelf());
    EXPECT_FALSE(button->PlayObject->IsActiveSelf());
    EXPECT_FALSE(button->AudioObject->IsActiveSelf());
    // Going to PLAYING swaps the icon but leaves the fill alone; otherwise resuming would make the
    // ring jump.
    EXPECT_FLOAT_EQ(button->BackgroundImage->GetFillAmount(), 0.75f);
    button->SetState(S::PAUSED);
    EXPECT_TRUE(button->PlayObject->IsActiveSelf());
    button->SetState(S::ENDED);
    EXPECT_TRUE(button->AudioObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(button->BackgroundImage->GetFillAmount(), 1.0f);
}

// One panel is updated with four parts in a row, so each case also proves that nothing of the
// previous part is left in the labels.
TEST_F(PartPanelsTest, TheReplaceablePanelShowsThePartsDetails)
{
    Engine::GameObject* panel = Make(ui, "ReplacementPartUI");
    panel->AddComponent<UI::CanvasGroup>();
    for (const char* label : {"Details/NameLabel", "Details/DescriptionLabel", "Details/PriceLabel"}) {
        Make(panel, label)->AddComponent<UI::Text>();
    }
    AudioButtonBehavior* sound = SoundButton(Make(panel, "Details/Buttons/AudioButton"));
    Make(panel, "ColorWheelTransform");
    auto* details = panel->AddComponent<ReplaceablePartUI>();
    Names themeable;
    // The listener has to be in place before Init, because Init raises the event for the controls
    // it finds. The children must exist by then too.
    details->OnAddedThemeableUIControl.AddListener(
        [&themeable](Engine::GameObject* aObject) { themeable.push_back(aObject->GetName()); });
    details->Init();
    // The order is part of the check. The colour wheel's transform is found as well, but not
    // reported as themeable.
    EXPECT_EQ(themeable, (Names{"NameLabel", "DescriptionLabel", "PriceLabel", "AudioButton"}));
    ASSERT_TRUE(details->GetColorWheelTransform());

    auto plain = Part("VN-SEAT-03");
    auto coloured = Part("VN-SEAT-01");
    for (const auto& [key, code] : {std::pair{"BLK", "VN-SEAT-01"}, std::pair{"BRN", "VN-SEAT-01B"}}) {
        auto colour = std::make_shared<PartColorDetailsVO>();
        colour->Key = key;
        // key is a plain character pointer, so it is wrapped in a string to compare the text and
        // not the address.
        colour->Name = std::string(key) == "BRN" ? "Brown" : "Black";
        colour->VariationPartCode = code;
        coloured->Colors.push_back(colour);
    }
    // The first colour shares the part's own code, the second does not. Choosing the second shows
    // that the code comes from the selected colour and not from the part's ID.
    coloured->SelectedColorKey = "BRN";
    coloured->AudioFile = "seat.ogg";
    auto standard = Part("seat_std");
    standard->DefaultPart = true;
    struct Case {
        std::shared_ptr<PartVO> part;
        std::string description;
        bool sound;
    };
    // The description label depends on the kind of part: a plain one shows its ID, one with a
    // selected colour that colour's code and name on two lines, a default part its description
    // text. No part empties the labels and hides the sound button.
    const Case cases[] = {{plain, "VN-SEAT-03", false},
                          {coloured, "VN-SEAT-01B\nBrown", true},
                          {standard, "seat_std description", false},
                          {nullptr, "", false}};
    for (const Case& c : cases) {
        // The button is set to PLAYING before every update, since a reset to NONE could not be
        // told from an untouched button otherwise.
        sound->SetState(AudioFileState::PLAYING);
        details->UpdateUI(c.part);
        const std::string what = c.part ? c.part->ID : "none";
        EXPECT_EQ(TextAt("UI/ReplacementPartUI/Details/DescriptionLabel"), c.description) << what;
        EXPECT_EQ(TextAt("UI/ReplacementPartUI/Details/NameLabel"), c.part ? c.part->Name : "") << what;
        EXPECT_EQ(Find("UI/ReplacementPartUI/Details/Buttons/AudioButton")->IsActiveSelf(), c.sound) << what;
        if (c.sound) {
            EXPECT_EQ(sound->CurrentState, AudioFileState::NONE) << "a part with a sound starts afresh";
        }
    }
    details->SetAlphaGroup(0.25f);
    EXPECT_FLOAT_EQ(panel->GetComponent<UI::CanvasGroup>()->GetAlpha(), 0.25f);
}

// This panel has no labels, button or canvas group, so Init also has to cope with a bare object.
TEST_F(PartPanelsTest, TheReplaceablePanelMakesTheCarouselAndItsEventsMoveTheDetails)
{
    Engine::GameObject* panel = Make(ui, "ReplacementPartUI");
    auto* details = panel->AddComponent<ReplaceablePartUI>();
    details->Init();
    std::vector<int> selections;
    details->OnPartSelectionChanged.AddListener([&selections](int aIndex) { selections.push_back(aIndex); });
    std::vector<Engine::Ref<Engine::GameObject>> previews;
    for (int i = 0; i < 3; ++i) {
        previews.emplace_back(Engine::GameObject::Create("Preview" + std::to_string(i)));
    }
    // The offered parts are left empty: the 3D carousel counts the preview objects, here three,
    // and starts at index 1.
    BikeConfiguratorVO parts({}, previews, 1);
    // The spacing has to be set before attaching, which passes it on to the carousel.
    parts.partSpacing = 1.0f;
    details->AttachCarousel(Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/PartsCarousel3D"), parts);
    PartsCarousel3D* carousel = details->GetCarousel();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->GetPartCount(), 3);
    EXPECT_EQ(details->GetSelectedIndex(), 1);
    EXPECT_FLOAT_EQ(carousel->spacing, 1.0f);
    carousel->AdvanceRight();
    // Just the step from 1 to 2 is recorded; attaching with start index 1 raised nothing, though
    // the listener was already there.
    EXPECT_EQ(selections, std::vector<int>{2});
    // The details stand where the carousel puts them.
    carousel->OnUINeedsRelocation.Invoke(glm::vec2(0.3f, 0.6f));
    // Both anchors get the same point, so the panel is pinned to it instead of stretching between
    // two.
    EXPECT_EQ(panel->GetComponent<UI::RectTransform>()->GetAnchorMin(), glm::vec2(0.3f, 0.6f));
    EXPECT_EQ(panel->GetComponent<UI::RectTransform>()->GetAnchorMax(), glm::vec2(0.3f, 0.6f));
    details->DisableCarousel(true);
    EXPECT_FALSE(carousel->IsEnabled());
    details->DisableCarousel(false);
    EXPECT_TRUE(carousel->IsEnabled());
    // Detaching destroys the carousel and the previews it took over.
    details->DetachCarousel();
    // Destruction takes effect with the frame, so the references are checked only after a step.
    Step();
    EXPECT_FALSE(details->GetCarousel());
    EXPECT_FALSE(previews[0]);
    // Without a carousel the index falls back to 0, not to -1.
    EXPECT_EQ(details->GetSelectedIndex(), 0);
}

// The view starts with two children, Header and the panel. The list has to go in front of them as
// child 0, since later siblings are drawn on top.
TEST_F(PartPanelsTest, TheOptionalPanelPutsItsListBehindTheViewAndForwardsIt)
{
    Engine::GameObject* view = Make(ui, "View");
    Make(view, "Header");
    Engine::GameObject* panel = Make(view, "OptionalPartUI");
    Make(panel, "Details/Buttons/PartHitArea")->AddComponent<UI::Button>();
    auto* details = panel->AddComponent<OptionalPartUI>();
    details->Init();
    std::vector<int> selections;
    Names clicks;
    details->OnPartSelectionChanged.AddListener([&selections](int aIndex) { selections.push_back(aIndex); });
    details->OnClick.AddListener([&clicks](const std::string& aId) { clicks.push_back(aId); });
    // The colour is set before attaching, as AttachCarousel takes none itself.
    details->SetColorTheme({0.2f, 0.4f, 0.6f, 1.0f});
    details->AttachCarousel(view,
                            Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/PartsCarousel2DVertical"),
                            {Part("A"), Part("B")}, 1);
    ASSERT_TRUE(details->GetCarousel());
    EXPECT_EQ(view->GetTransform()->GetChild(0)->GetGameObject(), details->GetCarousel()->GetGameObject());
    // The listeners must be added before AttachCarousel, which fills the list and raises the start
    // selection at once.
    EXPECT_EQ(selections, std::vector<int>{1}) << "the fill selects the start entry";
    EXPECT_EQ(details->GetSelectedIndex(), 1);
    details->SetItemInUse(1, true);
    EXPECT_TRUE(details->GetCarousel()->GetItem(1)->GetAdded());
    Find("UI/View/OptionalPartUI/Details/Buttons/PartHitArea")->GetComponent<UI::Button>()->Press();
    EXPECT_EQ(clicks, Names{"part_hit"});
    details->DetachCarousel();
    Step();
    // Header and the panel remain; the list was a child of the view, not of the panel, and must
    // not stay behind.
    EXPECT_EQ(view->GetTransform()->GetChildCount(), 2);
}

} // namespace
} // namespace SharedTest
