/*
 * Builds an OK message box for a part that is not yet in the configuration and sends it off for
 * display. The command adds nothing itself: the request to add the part travels inside the box,
 * tied to its OK result.
 */
#include "src/configurator/NonVisiblePartMesageCommand.h"

#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/ConfiguratorTexts.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "platform/mvc/Facade.h"

void NonVisiblePartMesageCommand::Execute(const std::shared_ptr<PartVO>& aPart)
{
    Mvc::Facade* facade = GetFacade();
    auto* proxy = facade ? facade->Retrieve<ConfiguratorProxy>() : nullptr;
    // Without the proxy the part counts as not configured, so the message still appears.
    if (!aPart || (proxy && proxy->getPartConfigured(aPart->ID))) {
        return;
    }
    // A part the product data shows but the catalogue found nothing to show for.
    const bool pending = aPart->VisibilityType == PartVO::PartVisibilityType::VISIBLE && aPart->NonVisiblePart;
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = "";
    box->Body =
        ConfiguratorTexts::Get(facade, pending ? "ADD_PENDING_VISIBLE_PART_MESSAGE" : "ADD_NON_VISIBLE_PART_MESSAGE");
    box->ResizeByTextSize = true;
    box->Mode = Buttons::BUTTONS_OK;
    box->ButtonLabels =
        std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_OK, ConfiguratorTexts::Get(facade, "MESSAGE_BOX_OK")}};
    // The map has to be created before an entry can go in. The entry keeps a shared pointer to the
    // part, which therefore lives until the box is answered.
    box->ResultNotification.emplace();
    box->ResultNotification->emplace(MessageBoxBehavior::RESULT_OK,
                                     NotificationParams(BikeloftNotes::CONFIG_REQUEST_ADD_PART, Mvc::Body(aPart)));
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}
