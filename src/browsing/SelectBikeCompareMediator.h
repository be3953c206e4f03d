#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"

#include "platform/engine/Ref.h"

#include <memory>
#include <string>

class CompareParams;
class ModelConfigVO;
class SelectCompareBikeBehavior;

namespace Bikeloft {

// The compare bike picker ("CompareBikes"/"BikeSelectionCompare"): fills the
// requested side of a comparison, or both in two steps, and hands the
// request on to the comparison view. The request is kept while the view is
// closed, so one sent before the state change is served when it shows.
class SelectBikeCompareMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SelectBikeCompareMediator";
    static constexpr const char* VIEW_NAME = "ComparePanelSelectBike";

    SelectBikeCompareMediator();

    void InstantiateComponent() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleLocaleUpdated() override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void HandleCloseView() override;

    void OnBikeItemClicked(const std::shared_ptr<ModelConfigVO>& aModelConfig);
    void OnSimpleButtonClicked(const std::string& aId);

    SelectCompareBikeBehavior* GetBehavior() const { return _BikesList.Get(); }
    const std::shared_ptr<CompareParams>& GetCompareParams() const { return compareParams; }
    bool IsBackToFirstList() const { return backToFirstList; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void HandleCompareRequestSelectBike(const std::shared_ptr<CompareParams>& aParams);
    // Both sides are set: on to the comparison view.
    void SendCompareRequest();
    void RequestState(const std::string& aState, const char* aSubState);

    Engine::Ref<SelectCompareBikeBehavior> _BikesList;
    std::shared_ptr<CompareParams> compareParams;
    bool backToFirstList = false;
};

} // namespace Bikeloft
