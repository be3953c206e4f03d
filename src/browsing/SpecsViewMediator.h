#pragma once

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

class ModelVO;
class SpecsViewBehavior;
struct ModelSpecsVO;

namespace Bikeloft {

// The specifications of the bike selected in bike select
// ("BikeSelect"/"BikeSpecs"); it fills itself when the specifications feed is
// in, or as soon as it arrives.
class SpecsViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SpecsMediator";
    static constexpr const char* VIEW_NAME = "SpecsView";

    // Where row i of n goes: the left column takes the first n / 2 + 1 rows.
    struct Place {
        bool right;
        int line;
    };
    static Place PlaceOfRow(int aRow, int aRows);
    // The values one to a line.
    static std::string JoinValues(const std::vector<std::string>& aValues);

    SpecsViewMediator();

    void InstantiateComponent() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void HandleInStoreTimeOutTriggered(bool aAttractMode) override;
    void HandleLocaleUpdated() override;
    void HandleCloseView() override;

    void OnClickHandler(const std::string& aId);
    void PopulateSpecs(const std::vector<std::shared_ptr<ModelSpecsVO>>& aSpecs, const std::string& aName);

    SpecsViewBehavior* GetView() const { return _SpecsView.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnChapterClick();
    std::shared_ptr<ModelVO> GetCurrentModel() const;
    void CheckSpecsLoaded();
    void RequestBikeSelect();

    Engine::Ref<SpecsViewBehavior> _SpecsView;
};

} // namespace Bikeloft
