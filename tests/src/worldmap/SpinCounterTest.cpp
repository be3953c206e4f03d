/*
 * Rolls the spin counter to several numbers and checks the steps' planned durations, the real
 * length of the roll in frames and the text that ends in the middle of the window. A new number
 * given during a roll must replace the old roll entirely. SetUp fixes the frame at 0.01 s, so Roll
 * can measure time by counting frames.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/worldmap/components/SpinCountUIComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <numeric>

namespace {

using WorldMapView::SpinCountUIComponent;

// Frames of 0.01 s, so that each step's duration shows in frames.
class SpinCounterTest : public WorldMapFixture {
protected:
    void SetUp() override
    {
        WorldMapFixture::SetUp();
        Engine::Time::SetCaptureDeltaTime(0.01f);
        Engine::GameObject* object = Engine::GameObject::Create("Spin Counter");
        object->AddComponent<UI::RectTransform>();
        counter = object->AddComponent<SpinCountUIComponent>();
        counter->SetFontSize(60);
        // Lets the counter have one frame before a test reads its texts or sets a number.
        Engine::Player::Step();
    }

    // Frames until the roll has stopped.
    int Roll(int aNumber)
    {
        counter->SetNumber(aNumber);
        int frames = 0;
        // The limit of 1000 frames, 10 s, ends the test if a roll never stops; the longest one
        // here lasts about 0.91 s.
        while (counter->IsSpinning() && frames < 1000) {
            Engine::Player::Step();
            ++frames;
        }
        return frames;
    }

    // The text standing in the window's middle (y = 0).
    std::string Middle() const
    {
        for (const auto& text : counter->numbers) {
            // The position is the result of float steps, hence the small tolerance. If no text
            // stands in the middle the result is empty and the comparison fails.
            if (std::abs(text->GetTransform()->GetLocalPosition().y) < 1e-3f) {
                return text->GetText();
            }
        }
        return "";
    }

    SpinCountUIComponent* counter = nullptr;
};

TEST_F(SpinCounterTest, TheCounterRollsOneStepPerNumberEachALittleSlower)
{
    ASSERT_EQ(counter->numbers.size(), 3u);
    // At rest the texts hang below the middle, one font size of 60 apart.
    EXPECT_EQ(counter->numbers[0]->GetTransform()->GetLocalPosition().y, -60.0f);
    EXPECT_EQ(counter->numbers[2]->GetTransform()->GetLocalPosition().y, -180.0f);
    struct Case {
        int number;
        std::vector<float> steps;
        const char* shown;
    };
    std::vector<float> twelve;
    // A number n takes n + 1 steps, each 0.01 s longer than the one before. Up to 5 the table ends
    // at 0.1 s; 12 starts at 0.01 s and so ends at 0.13 s, 0.91 s in all.
    for (int i = 0; i < 13; ++i) {
        twelve.push_back(0.01f * static_cast<float>(i + 1));
    }
    const Case cases[] = {
        {0, {0.1f}, "00"},
        {1, {0.09f, 0.1f}, "01"},
        {5, {0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.1f}, "05"},
        {12, twelve, "12"},
    };
    for (const Case& c : cases) {
        const int frames = Roll(c.number);
        ASSERT_EQ(counter->GetStepTimes().size(), c.steps.size()) << c.number;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_NEAR(counter->GetStepTimes()[i], c.steps[i], 1e-5f) << c.number << " step " << i;
        }
        const float total = std::accumulate(c.steps.begin(), c.steps.end(), 0.0f);
        // A step can end only on a frame, so each may run over by up to one, plus one for the
        // whole. For 5 that is 0.45 s with a tolerance of 0.071 s.
        EXPECT_NEAR(frames * 0.01f, total, 0.01f * static_cast<float>(c.steps.size()) + 0.011f) << c.number;
        EXPECT_EQ(counter->GetShownText(), c.shown) << c.number;
        EXPECT_EQ(Middle(), c.shown) << c.number;
    }
}

TEST_F(SpinCounterTest, ASecondNumberDuringARollStopsItAndEndsOnTheSecond)
{
    counter->SetNumber(12);
    // 0.2 s into a roll of 0.91 s, so the second number arrives in the middle of it.
    for (int i = 0; i < 20; ++i) {
        Engine::Player::Step();
    }
    ASSERT_TRUE(counter->IsSpinning());
    Roll(3);
    EXPECT_EQ(counter->GetShownText(), "03");
    EXPECT_EQ(Middle(), "03");
    // Nothing moves any more.
    const float y = counter->numbers[0]->GetTransform()->GetLocalPosition().y;
    for (int i = 0; i < 30; ++i) {
        Engine::Player::Step();
    }
    // Compared exactly: a leftover of the first roll would shift the text within these 30 frames.
    EXPECT_EQ(counter->numbers[0]->GetTransform()->GetLocalPosition().y, y);
}

} // namespace
