#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <memory>
#include <string>

class PhotoFilterBehavior;
namespace Render {
class ColorGradingEffect;
}

// The filter step of the photo mode ("PhotoFilters"): the chosen filter is
// the main camera's colour-grading table, done shares the picture, back
// returns to the studio. The effect is held only while the view exists.
class PhotoFilterMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "PhotoFilterMediator";
    static constexpr const char* VIEW_NAME = "PhotoFilterView";

    PhotoFilterMediator();

    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override;

    void OnClickHandler(const std::string& aId);
    void OnApplyFilter(int aIndex);

    PhotoFilterBehavior* GetView() const { return _PhotoFilterView.Get(); }
    int GetSlotIndex() const { return _slotIndex; }
    // "Segments/<segment>/Resources/UI/Filters/filter<i>" and, from 1 on,
    // "Segments/<segment>/Resources/PhotoFilterPresets/filter_<i - 1>"; empty for filter 0.
    static std::string ThumbnailPath(const std::string& aSegment, int aIndex);
    static std::string TablePath(const std::string& aSegment, int aIndex);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    std::string CurrentSegmentName() const;

    Engine::Ref<PhotoFilterBehavior> _PhotoFilterView;
    Engine::Ref<Render::ColorGradingEffect> _filterEffectCmp;
    int _slotIndex = -1;
    std::string _bikeLogoPath;
};
