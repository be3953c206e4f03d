#pragma once

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class RangeOverviewBehavior;
class SegmentVO;

namespace Bikeloft {

// The range overview of the current segment ("BikeSelect"/"BikeFilter"): the
// cards of its bikes, narrowed by category, licence and engine type; a card
// takes bike select to that bike.
class RangeOverviewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "RangeOverviewMediator";
    static constexpr const char* VIEW_NAME = "RangeOverviewView";
    static constexpr const char* SELECT_SOUND = "PHOTO_MODE_SELECT_FILTER";

    // Licence code -> button "RadioButton_" + number of the licence group.
    static const std::map<std::string, int>& LicenseMapping();
    // The licence buttons in mapping order, split by whether the segment offers them.
    static void SplitLicences(const std::vector<std::string>& aSegmentCodes, std::vector<int>& aActive,
                              std::vector<int>& aInactive);
    // The distinct button indices of the segment's engine filters, in map order.
    static std::vector<int> FilterButtons(const SegmentVO& aSegment);
    // One text per engine button index: a filter's text on its own button.
    static std::vector<std::string> EngineButtonLabels(const SegmentVO& aSegment,
                                                       const std::vector<std::string>& aTexts);

    RangeOverviewMediator();

    void InstantiateComponent() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleInStoreTimeOutTriggered(bool aAttractMode) override;
    void HandleLocaleUpdated() override;
    void HandleCustomButton(const std::string& aButtonId) override;
    void HandleCloseView() override;

    void InitializeBikesCarousel(const std::optional<std::string>& aCategory);
    void OnButtonClick(const std::string& aId);
    void OnBikeItemClicked(const std::string& aCode);
    void OnSelectionChanged(const std::string& aWhich);
    void OnFilterToggle(int aIndex, const std::string& aId);

    RangeOverviewBehavior* GetBehavior() const { return _behavior.Get(); }

private:
    void UpdateCategoryFilterButton();
    void SetLicenseData(const SegmentVO& aSegment);
    void SetFilterData(const SegmentVO& aSegment);
    void RequestBikeSelect();

    Engine::Ref<RangeOverviewBehavior> _behavior;
};

} // namespace Bikeloft
