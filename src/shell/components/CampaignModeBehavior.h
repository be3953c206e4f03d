#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "src/shell/campaign/DeepLinkProgress.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <string>

namespace Bikeloft {

// The campaign mode's view: a developer hook. Setting processDeepLink (in a
// template or a test) hands bikeSKU to the campaign on the next frame, as if
// a link had named it; progress mirrors the campaign for inspection.
class CampaignModeBehavior : public Engine::ComponentT<CampaignModeBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<CampaignModeBehavior> aTable);
    using OnButtonClickType = Engine::Event<const std::string&>;

    // (sku)
    FreshOnCopy<OnButtonClickType> OnClick;
    std::string bikeSKU = "2024-VN700-RED";
    bool processDeepLink = false;
    DeepLinkProgress progress = DeepLinkProgress::None;

protected:
    void OnUpdate() override;
};

} // namespace Bikeloft
