/*
 * Puts a chosen bike on show and then starts the configurator on it, and greets campaign visitors
 * on entering bike selection. ShowModel prepares a configuration and moves through the steps
 * Download, if bundles are absent, and Load; result notifications move it on or end it. Each
 * result handler checks the step first, so results that belong to other loads are ignored while
 * nothing is under way. The campaign greeting requests its model directly and leaves these steps
 * alone.
 */
#include "src/app/views/BikeSelectStandInMediator.h"

#include "src/app/campaign/CampaignModeProxy.h"
#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/app/model/MenuState.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/AssetMappingProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"
#include "platform/text/Replace.h"

namespace Bikeloft {

BikeSelectStandInMediator::BikeSelectStandInMediator() : BaseViewMediator(NAME)
{}

void BikeSelectStandInMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // Selecting only remembers the code for DescribeSelectedModel; nothing is loaded until
    // ShowModel is called.
    aHandlers.On(BikeloftNotes::BIKE_FILTER_SELECT, [this](const std::string& aCode) { _selectedModel = aCode; })
        .On(BikeloftNotes::BIKE_FILTER_GOTO, [this](const std::string& aCode) { _selectedModel = aCode; })
        .On(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT,
            [this](const std::shared_ptr<AssetManagerRequestResult>& aResult) {
                // A null result stands for a failed download.
                OnModelsDownloaded(aResult != nullptr);
            })
        .On(ModelNotes::MODEL_LOAD_FAILED, [this] { OnModelLoaded(false); });
}

void BikeSelectStandInMediator::HandleModelUpdated(std::shared_ptr<ModelVO> aModel)
{
    // Announced once the loaded bike is the configurator's current model.
    if (_showing && aModel && aModel == _showing->ModelData) {
        OnModelLoaded(true);
    }
}

// Everything needed is looked up before any member changes, so a code without a model or mapping
// leaves the earlier selection and a running load untouched.
void BikeSelectStandInMediator::ShowModel(const std::string& aCode)
{
    Mvc::Facade* facade = GetFacade();
    auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    auto* mappings = facade ? facade->Retrieve<AssetMappingProxy>() : nullptr;
    auto* assets = facade ? facade->Retrieve<AssetManagerProxy>() : nullptr;
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    const std::shared_ptr<ModelVO> model = catalogue ? catalogue->GetModelByCode(aCode, 0) : nullptr;
    // The mapping is looked up by code and model year; a model without details is looked up with
    // year 0.
    const int year = model && model->ModelDetails ? model->ModelDetails->ProductModelYear : 0;
    const std::shared_ptr<AssetMapVO> mapping = model && mappings ? mappings->GetAssetMapOfBike(aCode, year) : nullptr;
    if (!segment || !model || !mapping || !assets) {
        AppLogger::LogWarning("BikeSelectStandInMediator: {0} has no model or bike mapping", aCode);
        return;
    }
    _selectedModel = aCode;
    _showing = std::make_shared<ModelConfigVO>();
    _showing->Segment = segment->Title;
    _showing->ModelData = model;
    _showing->ModelId = model->Code;
    _showing->IsABSModel = model->HasAbsOption();
    std::vector<std::string> missing;
    for (const std::string& bundle : mapping->AssetBundles) {
        // Only absent bundles are requested: if two of three are already downloaded, the list
        // holds one name. With none absent the download step is skipped altogether.
        if (!assets->IsAssetDownloaded(bundle)) {
            missing.push_back(bundle);
        }
    }
    if (missing.empty()) {
        LoadShownModel();
        return;
    }
    // Set before the request goes out, because the answer may arrive while the notification is
    // still being sent and would be ignored in any other step.
    _showStep = ShowStep::Download;
    SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS, missing);
}

void BikeSelectStandInMediator::LoadShownModel()
{
    // Also set before sending, for the same reason: OnModelLoaded accepts a result in this step
    // only.
    _showStep = ShowStep::Load;
    SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD, _showing);
}

void BikeSelectStandInMediator::OnModelsDownloaded(bool aDownloaded)
{
    if (_showStep != ShowStep::Download) {
        return;
    }
    if (!aDownloaded) {
        AppLogger::LogWarning("BikeSelectStandInMediator: the bundles of {0} did not download", _selectedModel);
        // Back to the idle state, so that a late load result finds nothing to finish.
        // _selectedModel keeps the code, and the description still names the bike.
        _showStep = ShowStep::None;
        _showing.reset();
        return;
    }
    LoadShownModel();
}

void BikeSelectStandInMediator::OnModelLoaded(bool aLoaded)
{
    if (_showStep != ShowStep::Load) {
        return;
    }
    // Both members are cleared before the notification below, so a receiver that calls ShowModel
    // again does not have its new request wiped on return.
    _showStep = ShowStep::None;
    _showing.reset();
    if (!aLoaded) {
        AppLogger::LogWarning("BikeSelectStandInMediator: {0} did not load", _selectedModel);
        return;
    }
    // No configuration: the configurator starts a new one on the bike on show,
    // as the bike selection does; the loaded one counts as saved.
    SendNotification(BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR, std::shared_ptr<ModelConfigVO>());
}

// Falls back to the bare code when the catalogue has no named model for it. Code K1 with the
// product name Roadster gives "Roadster (K1)", without a name just "K1", and no selection gives an
// empty string.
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

// Greets only while a campaign link is in progress, neither None nor Completed, and its
// notification flag is set.
void BikeSelectStandInMediator::ShowCampaignWelcome()
{
    Mvc::Facade* facade = GetFacade();
    auto* campaign = facade ? facade->Retrieve<CampaignModeProxy>() : nullptr;
    if (!campaign || campaign->GetProgress() == DeepLinkProgress::None ||
        campaign->GetProgress() == DeepLinkProgress::Completed || !campaign->GetShowNotification()) {
        return;
    }
    // Cleared before anything is sent, so entering bike selection again does not repeat the
    // greeting unless the flag is set anew.
    campaign->SetShowNotification(false);
    const std::string code = campaign->GetBikeCode();
    // Neither _showing nor _showStep is set here, so the end of this load does not start the
    // configurator by itself.
    SendNotification(ModelNotes::REQUEST_LOAD_MODEL, code);
    const std::shared_ptr<ModelVO> model = campaign->GetBikeModel();
    // The code replaces a product name that is absent or empty, so the greeting always has
    // something to put in.
    const std::string name = model && model->ModelDetails && !model->ModelDetails->ProductName.empty()
                                 ? model->ModelDetails->ProductName
                                 : code;
    const auto* texts = facade->Retrieve<LocalizationProxy>();
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = texts ? texts->GetText("CAMPAIGN_FIRST_WELCOME_TITLE") : "NA";
    box->Body = texts ? texts->GetText("CAMPAIGN_FIRST_WELCOME_BODY") : "NA";
    // Fills the placeholder in the localized text; the "NA" fallback has none and stays unchanged.
    box->Body = Text::ReplaceAll(box->Body, "{0}", name);
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    // Runs when the box reports back, which may be much later, so the facade and the proxy are
    // looked up afresh instead of being captured.
    box->Callback = [this](const std::string&, std::uint32_t) {
        Mvc::Facade* current = GetFacade();
        auto* proxy = current ? current->Retrieve<CampaignModeProxy>() : nullptr;
        if (!proxy || !proxy->GetShowSettings()) {
            return;
        }
        // The menu is opened first and then switched to its settings. The flag is cleared
        // afterwards, so the settings open once for each time it is set.
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Open);
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::OpenSettings);
        proxy->SetShowSettings(false);
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

} // namespace Bikeloft
