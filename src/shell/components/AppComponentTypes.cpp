/*
 * Registers the shell's view components with the engine's ComponentRegistry, each type under a
 * text name.
 */
#include "src/shell/components/AppComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/shell/components/CampaignModeBehavior.h"
#include "src/shell/components/FirstLoginWelcomeBehavior.h"
#include "src/shell/components/MigrationBehavior.h"
#include "src/shell/components/OnboardingViewBehavior.h"

void AppComponentTypes::Register()
{
    using Engine::ComponentRegistry;
    // The compiler does not tie these names to the types, so renaming a class leaves its
    // registered name unchanged.
    ComponentRegistry::Register<Bikeloft::CampaignModeBehavior>("Bikeloft.CampaignModeBehavior");
    ComponentRegistry::Register<Bikeloft::OnboardingViewBehavior>("Bikeloft.OnboardingViewBehavior");
    ComponentRegistry::Register<Bikeloft::MigrationBehavior>("Bikeloft.MigrationBehavior");
    ComponentRegistry::Register<Bikeloft::FirstLoginWelcomeBehavior>("Bikeloft.FirstLoginWelcomeBehavior");
}
