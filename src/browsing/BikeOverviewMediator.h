#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"

#include "platform/engine/Ref.h"

#include <cstdint>
#include <optional>
#include <memory>
#include <string>

class BikeOverviewBehavior;
class ModelConfigVO;
class UpdateGarageParams;

namespace Bikeloft {

// The overview of one stored configuration ("BikeOverview"): the bike in
// the showroom, its logo, name and price; rename, delete, edit, share,
// compare, the transfer code and the two dealer buttons. The slot comes
// from "Bikeloft.BikeGarageSelect" and is kept while the view is closed.
class BikeOverviewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BikeOverviewMediator";
    static constexpr const char* VIEW_NAME = "BikeOverviewView";

    BikeOverviewMediator();

    void InstantiateComponent() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleLocaleUpdated() override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void HandleCloseView() override;

    // The slot's stored configuration of the current segment, else the
    // configurator's current one.
    std::shared_ptr<ModelConfigVO> GetCurrentConfig() const;
    void OnClickHandler(const std::string& aId);
    void OnBikeNameEdited(const std::optional<std::string>& aName);
    void OnDeleteMessageBoxResult(std::uint32_t aResult);

    int GetSlot() const { return _slotIndex; }
    BikeOverviewBehavior* GetBehavior() const { return _BikeOverview.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnEditClick();
    void OnDeleteClick();
    void OnShareClick();
    void OnCompareClick();
    void OnGenerateTransferCodeClick();
    void OnFindDealerClick();
    void OnContactYourDealerClick();
    void UpdateUI(const std::shared_ptr<ModelConfigVO>& aConfig);
    void ShowSignInBox(const char* aTextKey);
    std::string ShownSku() const;

    Engine::Ref<BikeOverviewBehavior> _BikeOverview;
    int _slotIndex = 0;
};

} // namespace Bikeloft
