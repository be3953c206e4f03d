/*
 * Drives GhostingBehavior through its life cycle: parameters are queued with AddGhostingSetting,
 * StartEffect applies the start value and enables the component, and engine steps move the amount
 * until the component disables itself. The tests observe it through the last global value, the
 * running effects and the property blocks on renderers. They also cover the choice of settings by
 * segment and effect type, copying the component, and the main camera template loaded from the
 * content folder.
 */
#include "src/toolkit/effects/GhostingBehavior.h"

#include "src/startup/ComponentTypes.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/toolkit/effects/GhostingSettings.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"

#include <filesystem>

namespace {

using Effect = GhostingParams::EFFECT_TYPE;

std::shared_ptr<GhostingParams> Global(float aStart, float aTarget, float aSpeed)
{
    // Without a renderer list the effect is global. A start of -1 is special: the effect carries
    // on from the amount last applied.
    return std::make_shared<GhostingParams>(aStart, aTarget, aSpeed, false, std::nullopt, false, Effect::GLOBAL_GHOST);
}

std::shared_ptr<GhostingParams> Local(float aStart, float aTarget, float aSpeed,
                                      GhostingParams::RendererList aRenderers, bool aClearLocal)
{
    // A renderer list makes the effect local to those renderers. With aClearLocal their property
    // blocks are removed once the effect ends; otherwise the final look stays on them.
    return std::make_shared<GhostingParams>(aStart, aTarget, aSpeed, false, std::move(aRenderers), aClearLocal,
                                            Effect::PART_SELECT);
}

// The behaviour on a camera object, awake, with a default and a VINTARO array.
class GhostingBehaviorTest : public EffectsTest::EngineFixture {
protected:
    void SetUp() override
    {
        EffectsTest::EngineFixture::SetUp();
        ComponentTypes::RegisterAll();
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        ghosting = camera->AddComponent<GhostingBehavior>();
        // The position in the array is the effect type: the global look comes first, the part
        // selection look second.
        ghosting->SettingTypes_Default = {defaultGhost, defaultSelect};
        ghosting->SettingTypes_VINTARO = {ownGhost, ownSelect};
        Engine::GameObject* part = Engine::GameObject::Create("part");
        renderer = part->AddComponent<Render::MeshRenderer>();
        // This first step runs with nothing queued, so the behaviour has already gone idle and
        // disabled itself when a test body begins.
        Step();
    }

    // The global amount applied by each step until the behaviour goes idle.
    std::vector<float> RunGlobal()
    {
        // Starts with the amount present before the first step, so the list is one longer than the
        // number of steps taken. The limit of 100 steps keeps an effect that never finishes from
        // hanging the test.
        std::vector<float> applied{ghosting->GetLastGlobalValue()};
        for (int i = 0; i < 100 && ghosting->IsEnabled(); ++i) {
            Step();
            applied.push_back(ghosting->GetLastGlobalValue());
        }
        return applied;
    }

    void Request(const std::shared_ptr<GhostingParams>& aParams)
    {
        ghosting->AddGhostingSetting(aParams);
        ghosting->StartEffect();
    }

    std::shared_ptr<GhostingSettings> defaultGhost = std::make_shared<GhostingSettings>();
    std::shared_ptr<GhostingSettings> defaultSelect = std::make_shared<GhostingSettings>();
    std::shared_ptr<GhostingSettings> ownGhost = std::make_shared<GhostingSettings>();
    std::shared_ptr<GhostingSettings> ownSelect = std::make_shared<GhostingSettings>();
    GhostingBehavior* ghosting = nullptr;
    Render::MeshRenderer* renderer = nullptr;
};

TEST_F(GhostingBehaviorTest, IdleDisablesTheComponent)
{
    EXPECT_FALSE(ghosting->IsEnabled());
    // Starting with nothing queued must not leave the component enabled.
    ghosting->StartEffect();
    EXPECT_FALSE(ghosting->IsEnabled());
}

// A copied camera ghosts like the original: its copy keeps every segment's
// settings and the segment, and none of the original's running effects.
TEST_F(GhostingBehaviorTest, ACopyKeepsTheSettingsAndTheSegment)
{
    ghosting->CurrentSegment = Segments::VINTARO;
    Request(Local(0.0f, 1.0f, 0.1f, {Engine::Ref<Render::MeshRenderer>(renderer)}, false));
    // Without a running effect on the original, the empty list on the copy below would prove
    // nothing.
    ASSERT_FALSE(ghosting->GetLocalEffects().empty());
    auto* copy = Engine::Instantiate(ghosting->GetGameObject())->GetComponent<GhostingBehavior>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->SettingTypes_Default, ghosting->SettingTypes_Default);
    EXPECT_EQ(copy->SettingTypes_VINTARO, ghosting->SettingTypes_VINTARO);
    EXPECT_EQ(copy->CurrentSegment, Segments::VINTARO);
    EXPECT_TRUE(copy->GetLocalEffects().empty());
}

TEST_F(GhostingBehaviorTest, GlobalAmountsApproachPerFrameAndSnap)
{
    Request(Global(0.0f, 1.0f, 0.3f));
    // Each step covers 0.3 of the remaining distance: 0.3 + 0.7 * 0.3 = 0.51, then 0.51 + 0.49 *
    // 0.3 = 0.657. The step after 0.959646 would give about 0.97175, but that is near enough to
    // the target to snap to 1.
    const std::vector<float> expected = {0.0f,      0.3f,      0.51f,     0.657f,    0.7599f, 0.83193f,
                                         0.882351f, 0.917646f, 0.942352f, 0.959646f, 1.0f};
    const std::vector<float> applied = RunGlobal();
    // Equal sizes also show that the behaviour went idle after exactly ten steps; the check has to
    // stop the test before the loop indexes both lists.
    ASSERT_EQ(applied.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(applied[i], expected[i], 1e-5f) << "step " << i;
    }
    // The snapped target is applied exactly, in the step that finds the effect finished.
    EXPECT_EQ(applied.back(), 1.0f);
    EXPECT_FALSE(ghosting->GetGlobalEffect().has_value());
}

TEST_F(GhostingBehaviorTest, ZeroToZeroAtSpeedZeroEndsInOneStep)
{
    // Leaves a non-zero amount behind, so the zero checked below must come from the second
    // request.
    Request(Global(0.3f, 0.3f, 0.5f));
    Step(3);
    // Speed zero could never close a gap, so the effect has to end because start and target are
    // equal. It does so inside StartEffect: no step follows before the checks.
    Request(Global(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(ghosting->GetLastGlobalValue(), 0.0f);
    EXPECT_FALSE(ghosting->IsEnabled());
}

TEST_F(GhostingBehaviorTest, MinusOneContinuesAndAReplacedEffectNeverCompletes)
{
    std::vector<std::string> reached;
    ghosting->OnTargetReached = [&reached](const NotificationParams& aNote) { reached.push_back(aNote.Name); };
    auto fadeIn = Global(0.0f, 1.0f, 0.3f);
    fadeIn->onCompleteNotification = NotificationParams("fade in");
    Request(fadeIn);
    Step(2); // applied 0, 0.3, 0.51
    // Continues from 0.51, so the next step gives 0.51 - 0.51 * 0.3 = 0.357. Taking -1 literally
    // would make the amount jump.
    auto fadeOut = Global(-1.0f, 0.0f, 0.3f);
    fadeOut->onCompleteNotification = NotificationParams("fade out");
    Request(fadeOut);
    EXPECT_NEAR(ghosting->GetLastGlobalValue(), 0.51f, 1e-6f);
    Step();
    EXPECT_NEAR(ghosting->GetLastGlobalValue(), 0.357f, 1e-6f);
    RunGlobal();
    EXPECT_EQ(ghosting->GetLastGlobalValue(), 0.0f);
    // The fade in was replaced at 0.51 and never reached its target, so its notification must not
    // be sent, not even when the fade out completes.
    EXPECT_EQ(reached, (std::vector<std::string>{"fade out"}));
}

TEST_F(GhostingBehaviorTest, LocalEffectsWaitForTheGlobalOneAndClearWhenAsked)
{
    Engine::GameObject* other = Engine::GameObject::Create("kept");
    auto* kept = other->AddComponent<Render::MeshRenderer>();
    ghosting->AddGhostingSetting(Global(0.0f, 1.0f, 0.3f));
    // At speed 1 a local effect covers the whole distance in its first step, while the global one
    // is still at 0.7599 after four. The two locals differ in the clear flag, which decides below
    // whose block survives.
    ghosting->AddGhostingSetting(Local(0.0f, 1.0f, 1.0f, {Engine::Ref<Render::MeshRenderer>(renderer)}, true));
    ghosting->AddGhostingSetting(Local(0.0f, 1.0f, 1.0f, {Engine::Ref<Render::MeshRenderer>(kept)}, false));
    ghosting->StartEffect();
    Step(4);
    // Both locals reached 1 long ago, yet stay while the global one runs.
    ASSERT_TRUE(ghosting->GetGlobalEffect().has_value());
    EXPECT_EQ(ghosting->GetLocalEffects().size(), 2u);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    RunGlobal();
    // Once the global effect ends the finished locals go too. Leaving the list and clearing the
    // renderer are separate matters: the second renderer keeps its block although no effect refers
    // to it any more.
    EXPECT_TRUE(ghosting->GetLocalEffects().empty());
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_TRUE(kept->HasPropertyBlock());
    EXPECT_FALSE(ghosting->IsEnabled());
}

TEST_F(GhostingBehaviorTest, ResetAllLocalsKeepsTheGlobalEffect)
{
    ghosting->AddGhostingSetting(Global(0.0f, 1.0f, 0.3f));
    ghosting->AddGhostingSetting(Local(0.0f, 1.0f, 0.5f, {Engine::Ref<Render::MeshRenderer>(renderer)}, false));
    ghosting->StartEffect();
    // The block is there before any step, because StartEffect applies the start value itself.
    ASSERT_TRUE(renderer->HasPropertyBlock());
    ghosting->ResetAllLocals();
    EXPECT_TRUE(ghosting->GetLocalEffects().empty());
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_TRUE(ghosting->GetGlobalEffect().has_value());
    // The global effect still needs steps, so dropping the locals must not disable the component.
    EXPECT_TRUE(ghosting->IsEnabled());
}

TEST_F(GhostingBehaviorTest, SegmentsChooseTheirSettings)
{
    struct Row {
        Segments segment;
        Effect type;
        std::shared_ptr<GhostingSettings> expected; // null: nothing is added
    };
    // Index 0 exists and index 1 does not, so a part selection in this segment must add nothing
    // rather than read past the end or fall back to the default array.
    ghosting->SettingTypes_STREETAX = {ownGhost}; // shorter than the effect types
    // QUADRUN, NONE and the undefined value 42 use the default array. CITIFLUX gets nothing, as
    // its own array was never filled here: an empty array does not lead back to the default one.
    const std::vector<Row> rows = {
        {Segments::QUADRUN, Effect::GLOBAL_GHOST, defaultGhost},
        {Segments::NONE, Effect::PART_SELECT, defaultSelect},
        {static_cast<Segments>(42), Effect::GLOBAL_GHOST, defaultGhost},
        {Segments::VINTARO, Effect::PART_SELECT, ownSelect},
        {Segments::STREETAX, Effect::GLOBAL_GHOST, ownGhost},
        {Segments::STREETAX, Effect::PART_SELECT, nullptr},
        {Segments::CITIFLUX, Effect::GLOBAL_GHOST, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.segment));
        // Effects from the previous row would otherwise still be listed and spoil the count.
        ghosting->ResetAllLocals();
        ghosting->CurrentSegment = row.segment;
        // The renderer list is given for both types, so even GLOBAL_GHOST lands among the local
        // effects. The list decides where an effect goes, the type only which settings it uses.
        ghosting->AddGhostingSetting(std::make_shared<GhostingParams>(
            0.0f, 1.0f, 0.5f, false, GhostingParams::RendererList{Engine::Ref<Render::MeshRenderer>(renderer)}, false,
            row.type));
        if (row.expected) {
            ASSERT_EQ(ghosting->GetLocalEffects().size(), 1u);
            EXPECT_EQ(ghosting->GetLocalEffects().front().settings, row.expected);
        } else {
            EXPECT_TRUE(ghosting->GetLocalEffects().empty());
        }
    }
}

} // namespace

namespace {

TEST_F(GhostingBehaviorTest, TheMainCameraTemplateCarriesBothLooks)
{
    const auto oldRoot = Engine::Resources::GetRoot();
    const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
    // With the variable unset the root is "content" relative to the working directory. The null
    // check matters because a path must not be built from a null pointer.
    Engine::Resources::SetRoot(std::filesystem::path(source ? source : "") / "content");
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Cameras/MainCamera");
    ASSERT_TRUE(original);
    auto* camera = original->GetComponent<GhostingBehavior>();
    ASSERT_TRUE(camera);
    ASSERT_EQ(camera->SettingTypes_Default.size(), 2u);
    // The order matters, since the effect type is used as the index: the showroom look must stay
    // first and the part selection second.
    EXPECT_EQ(camera->SettingTypes_Default[0], Engine::Resources::Load<GhostingSettings>("Effects/Ghosting/Showroom"));
    EXPECT_EQ(camera->SettingTypes_Default[1],
              Engine::Resources::Load<GhostingSettings>("Effects/Ghosting/PartSelect"));
    EXPECT_TRUE(original->GetComponent<CameraMotionBehavior>());
    Engine::Resources::Clear();
    Engine::Resources::SetRoot(oldRoot);
}

} // namespace
