#include "src/app/views/BikeSelectStandInMediator.h"

#include "src/app/campaign/CampaignModeProxy.h"
#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/app/model/MenuState.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "platform/mvc/Facade.h"
#include "platform/text/Replace.h"

namespace Bikeloft {

BikeSelectStandInMediator::BikeSelectStandInMediator() : BaseViewMediator(NAME)
{}

void BikeSelectStandInMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(BikeloftNotes::BIKE_FILTER_SELECT, [this](const std::string& aCode) { _selectedModel = aCode; })
        .On(BikeloftNotes::BIKE_FILTER_GOTO, [this](const std::string& aCode) { _selectedModel = aCode; });
}

std::string BikeSelectStandInMediator::DescribeSelectedModel() const
{
    if (_selectedModel.empty()) {
        return "";
    }
    const auto* catalogue = GetFacade() ? GetFacade()->Retrieve<ProductDataProxy>() : nullptr;
    const std::shared_ptr<ModelVO> model = catalogue ? catalogue->GetModelByCode(_selectedModel, 0) : nullptr;
    if (!model || !model->ModelDetails || model->ModelDetails->ProductName.empty()) {
        return _selectedModel;
    }
    return model->ModelDetails->ProductName + " (" + _selectedModel + ")";
}

void BikeSelectStandInMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (aState && aState->State == ApplicationState::BIKE_SELECT) {
        ShowCampaignWelcome();
    }
}

void BikeSelectStandInMediator::ShowCampaignWelcome()
{
    Mvc::Facade* facade = GetFacade();
    auto* campaign = facade ? facade->Retrieve<CampaignModeProxy>() : nullptr;
    if (!campaign || campaign->GetProgress() == DeepLinkProgress::None ||
        campaign->GetProgress() == DeepLinkProgress::Completed || !campaign->GetShowNotification()) {
        return;
    }
    campaign->SetShowNotification(false);
    const std::string code = campaign->GetBikeCode();
    SendNotification(ModelNotes::REQUEST_LOAD_MODEL, code);
    const std::shared_ptr<ModelVO> model = campaign->GetBikeModel();
    const std::string name = model && model->ModelDetails && !model->ModelDetails->ProductName.empty()
                                 ? model->ModelDetails->ProductName
                                 : code;
    const auto* texts = facade->Retrieve<LocalizationProxy>();
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = texts ? texts->GetText("CAMPAIGN_FIRST_WELCOME_TITLE") : "NA";
    box->Body = texts ? texts->GetText("CAMPAIGN_FIRST_WELCOME_BODY") : "NA";
    box->Body = Text::ReplaceAll(box->Body, "{0}", name);
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->Callback = [this](const std::string&, std::uint32_t) {
        Mvc::Facade* current = GetFacade();
        auto* proxy = current ? current->Retrieve<CampaignModeProxy>() : nullptr;
        if (!proxy || !proxy->GetShowSettings()) {
            return;
        }
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Open);
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::OpenSettings);
        proxy->SetShowSettings(false);
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

} // namespace Bikeloft
