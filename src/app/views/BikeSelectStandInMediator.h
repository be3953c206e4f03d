#pragma once

#include "src/app/views/BaseViewMediator.h"

#include <memory>
#include <string>

class ModelConfigVO;
class ModelVO;

namespace Bikeloft {

class AppStateVO;

// Stands in for the bike selection's share of other flows until range
// browsing lands: keeps the model that "Bikeloft.BikeFilterSelect" and
// "Bikeloft.BikeFilterGoto" name (the stand-in screen shows it) and greets a
// campaign's user on entering "BikeSelect". Registered at the bike
// selection's place, before the campaign mode, so it sees a campaign still
// under way when the state is announced. Its model buttons (on the
// stand-in screen) download a bike's missing bundles, show it and start the
// configurator on it.
class BikeSelectStandInMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BikeSelectStandInMediator";

    BikeSelectStandInMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleModelUpdated(std::shared_ptr<ModelVO> aModel) override;

    // The model code last named; "" for none.
    const std::string& GetSelectedModel() const { return _selectedModel; }
    // "<product name> (<code>)", or the code alone without a catalogue model.
    std::string DescribeSelectedModel() const;
    // A model of the current segment: its missing bundles downloaded
    // ("ModelNotes.RequestDownloadModels"), then it is loaded as the bike on
    // show and the configurator starts on it. A second request while one
    // runs replaces it.
    void ShowModel(const std::string& aCode);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void ShowCampaignWelcome();
    void LoadShownModel();
    void OnModelsDownloaded(bool aDownloaded);
    void OnModelLoaded(bool aLoaded);

    std::string _selectedModel;
    // The bike being brought on show, and the step it waits for.
    std::shared_ptr<ModelConfigVO> _showing;
    enum class ShowStep { None, Download, Load };
    ShowStep _showStep = ShowStep::None;
};

} // namespace Bikeloft
