#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"
#include "src/garage/components/DealerGarageViewBehavior.h"

#include <memory>
#include <string>

class AssetManagerRequestResult;
class ModelConfigVO;
class UserConfigListBehavior;
class UserConfigListRows;

// The more-configurations popup over the garage: opens with the rows the
// garage hands it, opens a tapped configuration through the garage, offers
// download and delete for configurations whose bike is not on the device,
// and closes when the user closes it, a configuration opens, the service's
// list changed or its last row was deleted.
class UserConfigListMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "UserConfigListMediator";
    static constexpr const char* VIEW_NAME = "UserConfigListView";
    static constexpr const char* DELETE_LOADING_TAG = "DeleteConfiguration";

    UserConfigListMediator();

    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override {}

    void ShowUserConfigListPopup(const std::shared_ptr<UserConfigListRows>& aRows);
    void HandleDeleteConfigCompleted();

    // The view's reports.
    void OnClickHandler(const std::string& aId);
    void OnBikeSelected(const std::string& aId, int aSlot, bool aMissingAssets);
    void OnConfigDelete(int aSlot, int aPosition);
    void OnDeleteMessageBoxResult(const std::string& aId, std::uint32_t aCode);
    void OnConfigDownload(int aSlot);

    UserConfigListBehavior* GetView() const;
    int GetConfigIndexToDelete() const { return _configIndexToDelete; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    std::shared_ptr<ModelConfigVO> GetConfigByIndex(int aSlot) const;
    void PlaySound(const char* aName);
    void HandleModelAssetsUpdated();

    Engine::Ref<UserConfigListBehavior> _View;
    int _configIndexToDelete = -1;
    int _itemIndexToDelete = -1;
    DealerGarageViewBehavior::ConfigList _configs;
};
