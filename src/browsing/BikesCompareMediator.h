#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"

#include "platform/engine/Ref.h"

#include <memory>
#include <string>

class BikesCompareBehavior;
class CompareAccessoriesBehavior;
class CompareParams;
class CompareSpecsBehavior;
class ModelConfigVO;
class ModelVO;

namespace Bikeloft {

// The comparison of two bikes ("CompareBikes"/"default"): the picker sends
// the request, the state change shows it. It fills once both models have
// their specifications; the side buttons send the request back to the
// picker with the other side kept, back leads to where the comparison began.
class BikesCompareMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BikesCompareMediator";
    static constexpr const char* VIEW_NAME = "CompareView";
    static constexpr const char* BACKGROUND = "/Resources/UI/Views/compareViewBackground";

    BikesCompareMediator();

    void InstantiateComponent() override;
    void SetSegmentSpecificUI() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleLocaleUpdated() override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void HandleCloseView() override;

    void CheckSpecsLoaded();
    void PopulateView();
    void OnClickHandler(const std::string& aID);
    static std::shared_ptr<ModelConfigVO> CreateModelConfig(const std::shared_ptr<ModelVO>& aModelData);

    BikesCompareBehavior* GetBehavior() const { return _BikesCompare.Get(); }
    CompareSpecsBehavior* GetSpecificationsList() const { return _specificationsList.Get(); }
    CompareAccessoriesBehavior* GetAccessoriesList() const { return _accessoriesList.Get(); }
    const std::shared_ptr<CompareParams>& GetCompareParams() const { return compareParams; }
    const std::shared_ptr<ModelConfigVO>& GetLeftBike() const { return leftBike; }
    const std::shared_ptr<ModelConfigVO>& GetRightBike() const { return rightBike; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    Engine::Ref<BikesCompareBehavior> _BikesCompare;
    Engine::Ref<CompareSpecsBehavior> _specificationsList;
    Engine::Ref<CompareAccessoriesBehavior> _accessoriesList;
    std::shared_ptr<ModelConfigVO> leftBike;
    std::shared_ptr<ModelConfigVO> rightBike;
    std::shared_ptr<CompareParams> compareParams;
};

} // namespace Bikeloft
