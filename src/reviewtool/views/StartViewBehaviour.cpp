/*
 * Switches the start view's background and progress line on and off, and animates the ring while
 * that line is visible. ShowProgress decides by its text whether the line shows, and OnUpdate asks
 * IsProgressShown before it touches the ring, so a hidden line costs no animation. The references
 * are tested before use, so the view still runs with one of them unassigned.
 */
#include "src/reviewtool/views/StartViewBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace ReviewTool {

namespace {
// The ring turns once in 1.2 s and its arc grows and shrinks as it turns.
constexpr float kDegreesPerSecond = 300.0f;
constexpr float kArcPeriodSeconds = 1.6f;
} // namespace

void StartViewBehaviour::DescribeProperties(Engine::PropertyTable<StartViewBehaviour> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("HomeBackground", &StartViewBehaviour::HomeBackground)
        .Reference("Progress", &StartViewBehaviour::Progress)
        .Reference("Spinner", &StartViewBehaviour::Spinner)
        .Reference("StatusText", &StartViewBehaviour::StatusText);
}

void StartViewBehaviour::EnableHomeBackground(bool aEnable)
{
    if (Engine::GameObject* background = HomeBackground.Get())
        background->SetActive(aEnable);
}

void StartViewBehaviour::ShowProgress(const std::string& aText)
{
    if (UI::Text* status = StatusText.Get())
        status->SetText(aText);
    if (Engine::GameObject* progress = Progress.Get())
        progress->SetActive(!aText.empty());
}

bool StartViewBehaviour::IsProgressShown() const
{
    const Engine::GameObject* progress = Progress.Get();
    return progress && progress->IsActiveInHierarchy();
}

void StartViewBehaviour::OnUpdate()
{
    CoreViewBehavior::OnUpdate();
    UI::Image* spinner = Spinner.Get();
    if (!spinner || !IsProgressShown())
        return;
    const double time = Engine::Time::GetUnscaledTimeAsDouble();
    // Reduced to one turn in double before the cast, so a large time value does not make the float
    // angle coarse: 1.5 s gives 450, thus 90 degrees.
    const auto angle = static_cast<float>(std::fmod(time * kDegreesPerSecond, 360.0));
    spinner->GetGameObject()->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, -angle});
    // The phase runs from 0 to 1 and the cosine eases the arc: phase 0 fills 0.15, phase 0.5 (0.8
    // s into the period) fills 0.85, and then it shrinks back.
    const double phase = std::fmod(time, kArcPeriodSeconds) / kArcPeriodSeconds;
    spinner->SetFillAmount(static_cast<float>(0.15 + 0.7 * (0.5 - 0.5 * std::cos(phase * 2.0 * 3.14159265358979))));
}

} // namespace ReviewTool
