#pragma once

#include "src/app/views/BaseViewMediator.h"

#include <memory>
#include <string>

class ModelConfigVO;

namespace Bikeloft {

class AppStateVO;

// Stands in for the garage bike overview until range browsing is built: in
// "BikeOverview" it takes the slot of "Bikeloft.BikeGarageSelect" of the
// current segment, makes it the current configuration and offers the
// overview's dealer, transfer and share buttons ("find_dealer",
// "contact_your_dealer", "generate_transfer_code", "share").
class BikeOverviewStandInMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BikeOverviewStandInMediator";
    static constexpr const char* VIEW_NAME = "BikeOverviewStandInView";
    static constexpr const char* MESSAGE_PATH = "Message";

    BikeOverviewStandInMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void InstantiateComponent() override;

    void OnClickHandler(const std::string& aId);

    int GetSlot() const { return _slot; }
    // The configuration of the slot shown, none while hidden or for an empty slot.
    const std::shared_ptr<ModelConfigVO>& GetShownConfig() const { return _config; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void ShowSlot();

    int _slot = 0;
    std::shared_ptr<ModelConfigVO> _config;
    std::shared_ptr<AppStateVO> _state;
};

} // namespace Bikeloft
