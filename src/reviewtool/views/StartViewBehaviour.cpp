#include "src/reviewtool/views/StartViewBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"

namespace ReviewTool {

void StartViewBehaviour::DescribeProperties(Engine::PropertyTable<StartViewBehaviour> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("HomeBackground", &StartViewBehaviour::HomeBackground);
}

void StartViewBehaviour::EnableHomeBackground(bool aEnable)
{
    if (Engine::GameObject* background = HomeBackground.Get())
        background->SetActive(aEnable);
}

} // namespace ReviewTool
