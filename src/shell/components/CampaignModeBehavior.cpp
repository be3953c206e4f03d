/*
 * Turns a flag that is polled each update into one OnClick event carrying bikeSKU.
 */
#include "src/shell/components/CampaignModeBehavior.h"

#include "platform/engine/PropertyTable.h"

namespace Bikeloft {

void CampaignModeBehavior::DescribeProperties(Engine::PropertyTable<CampaignModeBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Field("bikeSKU", &CampaignModeBehavior::bikeSKU)
        .Field("processDeepLink", &CampaignModeBehavior::processDeepLink);
}

void CampaignModeBehavior::OnUpdate()
{
    if (!processDeepLink) {
        return;
    }
    // Cleared before the event, so a listener may set it again for another round.
    processDeepLink = false;
    OnClick.Invoke(bikeSKU);
}

} // namespace Bikeloft
