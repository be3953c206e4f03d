#include "src/app/components/AppComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/app/components/CampaignModeBehavior.h"
#include "src/app/components/FirstLoginWelcomeBehavior.h"
#include "src/app/components/MigrationBehavior.h"
#include "src/app/components/OnboardingViewBehavior.h"

void AppComponentTypes::Register()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Bikeloft::CampaignModeBehavior>("Bikeloft.CampaignModeBehavior");
    ComponentRegistry::Register<Bikeloft::OnboardingViewBehavior>("Bikeloft.OnboardingViewBehavior");
    ComponentRegistry::Register<Bikeloft::MigrationBehavior>("Bikeloft.MigrationBehavior");
    ComponentRegistry::Register<Bikeloft::FirstLoginWelcomeBehavior>("Bikeloft.FirstLoginWelcomeBehavior");
}
