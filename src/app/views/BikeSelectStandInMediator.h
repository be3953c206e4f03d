#pragma once

#include "src/app/views/BaseViewMediator.h"

#include <memory>
#include <string>

namespace Bikeloft {

class AppStateVO;

// Stands in for the bike selection's share of other flows until range
// browsing lands: keeps the model that "Bikeloft.BikeFilterSelect" and
// "Bikeloft.BikeFilterGoto" name (the stand-in screen shows it) and greets a
// campaign's user on entering "BikeSelect". Registered at the bike
// selection's place, before the campaign mode, so it sees a campaign still
// under way when the state is announced.
class BikeSelectStandInMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BikeSelectStandInMediator";

    BikeSelectStandInMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;

    // The model code last named; "" for none.
    const std::string& GetSelectedModel() const { return _selectedModel; }
    // "<product name> (<code>)", or the code alone without a catalogue model.
    std::string DescribeSelectedModel() const;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void ShowCampaignWelcome();

    std::string _selectedModel;
};

} // namespace Bikeloft
