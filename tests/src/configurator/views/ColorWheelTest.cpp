// The part colour wheel on its view template: opening on the part's colour,
// turning it by finger, the confirm button, its placement and its closing.

#include "tests/src/shared/MediatorFixture.h"

#include "platform/engine/Rotation.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/configurator/components/ColorWheelBehavior.h"
#include "src/configurator/components/ColorWheelViewBehavior.h"
#include "src/configurator/views/ColorWheelViewMediator.h"
#include "src/core/notes/CoreNotes.h"
#include "src/shared/animations/ColorWheelTexture.h"

#include <cmath>

namespace SharedTest {
namespace {

using Keys = std::vector<std::string>;

// Path of the ring itself. Its parent, UI/ColorWheelView, is the whole view, which the tests look
// up to tell whether the wheel is open.
constexpr const char* kWheel = "UI/ColorWheelView/ColorWheel";

// Opens the wheel by notification, turns it with made-up pointer events and reads the colour
// requests that come out. The part travels inside the opening request, so no configurator proxy is
// registered here.
class ColorWheelTest : public MediatorFixture<ColorWheelViewMediator> {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        AddLocalization({});
        RegisterMediatorUnderTest();
    }

    // Builds a part from a list of colour keys; aSelected may be a key that is not in the list.
    // Red is 40 per letter of the key, 120 for "BLK", which fits its byte for keys of up to six
    // letters.
    static std::shared_ptr<PartVO> Seat(const Keys& aColours, const std::string& aSelected)
    {
        auto part = std::make_shared<PartVO>();
        part->ID = "SEAT";
        part->PartType = "seat";
        for (const std::string& key : aColours) {
            auto colour = std::make_shared<PartColorDetailsVO>();
            colour->Key = key;
            colour->Name = key + " name";
            colour->ColorValue = {static_cast<std::uint8_t>(key.size() * 40), 80, 120, 255};
            part->Colors.push_back(colour);
        }
        part->SelectedColorKey = aSelected;
        return part;
    }

    // Sends the opening request with the part's own selected key. Leaving out aRect sends an empty
    // reference, which is how a request without a placement looks.
    void Open(const std::shared_ptr<PartVO>& aPart, Engine::Ref<UI::RectTransform> aRect = {})
    {
        facade->SendNotification(BikeloftNotes::CONFIG_SHOW_COLOR_WHEEL,
                                 std::make_shared<ColorChangeParams>(aPart->SelectedColorKey, aPart,
                                                                     Engine::Ref<Engine::GameObject>(), aRect));
        Step(2);
    }

    // Gives null while the view is closed, so a test can assert on it instead of failing inside
    // the lookup.
    ColorWheelBehavior* Wheel() const
    {
        Engine::GameObject* object = Find(kWheel);
        return object ? object->GetComponent<ColorWheelBehavior>() : nullptr;
    }

    // The keys of the colour requests sent since the last clear.
    Keys Requested(const std::string& aName) const
    {
        Keys keys;
        for (const auto& note : recorder->GetNotifications()) {
            if (note.GetName() == aName) {
                const auto params = note.GetBody().Record<ColorChangeParams>();
                // A well-formed colour request has a part and no rectangle. One that lacks its
                // body or its part, or carries a rectangle, becomes "?", so the comparison with
                // the expected keys fails.
                keys.push_back(params && params->part && !params->wheelTransform ? params->colorKey : "?");
            }
        }
        return keys;
    }

    // A pointer on the wheel at aDegrees (0 at the top, clockwise) from its centre.
    UI::PointerEventData At(float aDegrees, float aRadius = 150.0f) const
    {
        const glm::vec2 centre = UI::UiDriver::CenterOf(*Find(kWheel));
        // The default radius of 150 lands on the ring and 400 falls outside it.
        const float radians = aDegrees * 3.14159265f / 180.0f;
        UI::PointerEventData data;
        // Sine goes to x and cosine to y, which puts 0 degrees at the top and 90 at the right.
        // At(-100) is therefore about 148 to the left of the centre and 26 below it.
        data.position = centre + aRadius * glm::vec2(std::sin(radians), std::cos(radians));
        return data;
    }
};

// Three colours take 120 degrees each, so the ring stands at 120 for index 1 and at 0 for index 0.
TEST_F(ColorWheelTest, OpeningSelectsThePartsColourAndSendsIt)
{
    struct Case {
        const char* selected;
        int index;
        std::string key;
    };
    // A key none of the colours has opens on the first.
    const Case cases[] = {{"BRN", 1, "BRN"}, {"XXX", 0, "BLK"}};
    for (const Case& c : cases) {
        recorder->Clear();
        // The second case opens while the wheel of the first is still up, so a new request must
        // replace the part, the selection and the angle.
        Open(Seat({"BLK", "BRN", "GRY"}, c.selected));
        ASSERT_TRUE(Wheel()) << c.selected;
        EXPECT_EQ(Wheel()->GetSelected(), c.index) << c.selected;
        // Opening already sends the colour, once, along with one sound. For the unknown key the
        // request names BLK, the colour really shown, and not XXX.
        EXPECT_EQ(Requested(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE.GetName()), Keys{c.key}) << c.selected;
        EXPECT_EQ(recorder->Count(CoreNotes::PLAY_SOUND.GetName()), 1) << c.selected;
        EXPECT_EQ(TextAt("UI/ColorWheelView/ColorWheel/ColorIndicator/ColorNameLabel"), c.key + " name");
        EXPECT_NEAR(Wheel()->GetCurrentAngle(), 120.0f * static_cast<float>(c.index), 1e-3f);
    }
    // A part without colours opens nothing.
    facade->SendNotification(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL);
    // Gives the closing time to finish, so the lookup below cannot find the earlier wheel.
    StepSeconds(1.0);
    recorder->Clear();
    Open(Seat({}, ""));
    EXPECT_FALSE(Find("UI/ColorWheelView"));
    // The recorder also keeps the notification the test itself sends, hence one and not zero.
    EXPECT_EQ(recorder->GetNotifications().size(), 1u) << "only the request itself";
}

// Four colours take 90 degrees each, with middles at 0, 90, 180 and 270. The drag of 100 degrees
// ends between the borders at 45 and 135, so index 1 is selected.
TEST_F(ColorWheelTest, TurningByFingerSendsEachNewColourOnceAndSettlesOnIt)
{
    Open(Seat({"BLK", "BRN", "GRY", "RED"}, "BLK"));
    ColorWheelBehavior* wheel = Wheel();
    ASSERT_TRUE(wheel);
    recorder->Clear();
    // A drag that starts outside the wheel does nothing.
    UI::PointerEventData outside = At(0.0f, 400.0f);
    wheel->OnBeginDrag(outside);
    EXPECT_EQ(wheel->GetState(), ColorWheelBehavior::STATES::IDLE);
    UI::PointerEventData far = At(-150.0f, 400.0f);
    // This move would turn the ring far if the drag had been accepted. It was refused at its
    // start, so later moves are ignored too, even after thirty frames.
    wheel->OnDrag(far);
    Step(30);
    EXPECT_EQ(wheel->GetSelected(), 0);
    EXPECT_TRUE(Requested(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE.GetName()).empty());

    // Against the clock by 100 degrees: the ring turns on by as much, past the next sector's middle.
    UI::PointerEventData start = At(0.0f);
    wheel->OnBeginDrag(start);
    EXPECT_EQ(wheel->GetState(), ColorWheelBehavior::STATES::ROTATING);
    // The orbit camera leaves the finger alone while it turns the wheel.
    EXPECT_EQ(recorder->GetLines(CoreNotes::CAMERA_IGNORE_INPUT.GetName()), Keys{"CoreNotes.CameraIgnoreInput|true"});
    UI::PointerEventData moved = At(-100.0f);
    wheel->OnDrag(moved);
    // The ring follows the finger over several frames. The request and the sound must still come
    // once, since they belong to the change of selection and not to the movement.
    Step(40);
    EXPECT_EQ(wheel->GetSelected(), 1);
    EXPECT_EQ(Requested(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE.GetName()), Keys{"BRN"});
    EXPECT_EQ(recorder->Count(CoreNotes::PLAY_SOUND.GetName()), 1);
    EXPECT_EQ(TextAt("UI/ColorWheelView/ColorWheel/ColorIndicator/ColorNameLabel"), "BRN name");

    recorder->Clear();
    wheel->OnEndDrag(moved);
    // Released at about 100 degrees, the ring runs back to 90, the middle of the selected sector.
    Step(60);
    EXPECT_EQ(wheel->GetState(), ColorWheelBehavior::STATES::IDLE);
    EXPECT_NEAR(wheel->GetCurrentAngle(), 90.0f, 0.5f) << "settled on the selected sector";
    // Compares the names of everything recorded since the release, so a colour request or a sound
    // during the settling would show up here.
    EXPECT_EQ(recorder->GetNames(), Keys{"CoreNotes.CameraIgnoreInput"}) << "letting go requests no colour";
    EXPECT_EQ(recorder->GetLines(CoreNotes::CAMERA_IGNORE_INPUT.GetName()), Keys{"CoreNotes.CameraIgnoreInput|false"});
}

TEST_F(ColorWheelTest, TheContainerStaysAtHalfATurnUpToFourColours)
{
    // Looks the container up on each call, so the angle read belongs to the wheel as it stands
    // after the latest opening.
    const auto containerAngle = [] {
        Engine::GameObject* container = Find("UI/ColorWheelView/ColorWheel/DownwardsPalette");
        return Engine::EulerFromQuaternion(container->GetTransform()->GetRotation()).z;
    };
    for (int selected = 0; selected < 4; ++selected) {
        // The key is made from the index: 0 gives "A" and 3 gives "D".
        Open(Seat({"A", "B", "C", "D"}, std::string(1, static_cast<char>('A' + selected))));
        EXPECT_NEAR(containerAngle(), 180.0f, 1e-3f) << selected;
    }
    // Six colours, the third chosen: the ring stands at 120 degrees and the widened
    // sector takes room from the others, so the container leans by a share of it.
    Open(Seat({"A", "B", "C", "D", "E", "F"}, "C"));
    std::vector<Render::Color32> colours(6);
    // The number of parts the ring is divided into is taken from the texture builder, so the
    // expectation follows it if the division changes.
    const int parts = ColorWheelTexture::CreateColorsTextureWithGap(colours, 256, 0.6f, 0.95f, 4, 2, false).PartCount;
    // With exactly six parts the lean below would be zero and the result 180, the same as for four
    // colours, and the check would prove nothing.
    ASSERT_GT(parts, 6);
    // One part is 360 / parts degrees; half the room of the extra parts, times minus a third, is
    // added to 180. With twelve parts that would be -30 * 6 / 2 = -90, a lean of 30 and an angle
    // of 210.
    const float expected = (-60.0f / 180.0f) * ((-360.0f / static_cast<float>(parts)) * (parts - 6) * 0.5f) + 180.0f;
    EXPECT_NEAR(containerAngle(), expected, 1e-2f);
}

// Confirming repeats the current key under a separate notification, so a listener can tell the
// final choice from a passing one.
TEST_F(ColorWheelTest, ConfirmSendsTheChoiceAgainAsFinal)
{
    Open(Seat({"BLK", "BRN"}, "BRN"));
    recorder->Clear();
    ASSERT_TRUE(driver->Click("UI/ColorWheelView/ColorWheel/ConfirmButton")) << driver->GetLastError();
    EXPECT_EQ(Requested(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE_OK.GetName()), Keys{"BRN"});
    EXPECT_EQ(recorder->Count(CoreNotes::PLAY_SOUND.GetName()), 1);
    recorder->Clear();
    // An id the view does not handle sends nothing, not even the click sound.
    mediator->GetView()->OnButtonClickHandler("close");
    EXPECT_TRUE(recorder->GetNotifications().empty());
}

TEST_F(ColorWheelTest, AGivenRectanglePlacesTheWheelAndEachOpeningDrawsItHigher)
{
    // The slot gets an anchor, a position and a size unlike each other, so each of the three
    // copied values is checked on its own.
    Engine::GameObject* slot = Engine::GameObject::Create("Slot");
    auto* rect = slot->AddComponent<UI::RectTransform>();
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.1f, 0.2f});
    rect->SetAnchoredPosition({30.0f, 40.0f});
    rect->SetSizeDelta({200.0f, 200.0f});
    Open(Seat({"BLK", "BRN"}, "BLK"), Engine::Ref<UI::RectTransform>(rect));
    // A sibling added after the view is drawn above it. The next opening has to move the view
    // behind this one in the order, which raises its index by one.
    Engine::GameObject::Create("Later")->AddComponent<UI::RectTransform>()->SetParent(Find("UI")->GetTransform(),
                                                                                      false);
    // Taken before the second opening, as that is what changes it.
    const int sibling = Find("UI/ColorWheelView")->GetTransform()->GetSiblingIndex();
    // The main screen's request has no rectangle: the wheel stays where it was put.
    Open(Seat({"BLK", "BRN"}, "BRN"));
    const auto* wheel = Find(kWheel)->GetComponent<UI::RectTransform>();
    EXPECT_EQ(wheel->GetAnchorMin(), glm::vec2(0.1f, 0.2f));
    EXPECT_EQ(wheel->GetAnchoredPosition(), glm::vec2(30.0f, 40.0f));
    EXPECT_EQ(wheel->GetSizeDelta(), glm::vec2(200.0f, 200.0f));
    EXPECT_EQ(Find("UI/ColorWheelView")->GetTransform()->GetSiblingIndex(), sibling + 1);
}

// The update names the part configurator, a screen that itself opens the wheel, yet it still
// closes it. The mediator must also let go of the view, or the next opening would work on a
// removed one.
TEST_F(ColorWheelTest, AStateUpdateClosesItAndTheNextOpeningStartsAfresh)
{
    Open(Seat({"BLK", "BRN"}, "BLK"));
    ASSERT_TRUE(Find("UI/ColorWheelView"));
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                             std::make_shared<Bikeloft::AppStateVO>("Configurator", "PartConfigurator"));
    StepSeconds(1.0);
    EXPECT_FALSE(Find("UI/ColorWheelView"));
    EXPECT_FALSE(mediator->GetView());
    recorder->Clear();
    Open(Seat({"BLK", "BRN"}, "BRN"));
    ASSERT_TRUE(Wheel());
    // The fresh wheel opens on the new part's colour and requests it once, with nothing carried
    // over from the BLK opening.
    EXPECT_EQ(Requested(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE.GetName()), Keys{"BRN"});
}

} // namespace
} // namespace SharedTest
