#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>
#include <vector>

class CameraTargetVO;
class ConfiguratorProxy;
class EditPartsParams;
class ModelLoaderProxy;
class PartTypesParam;
class PartVO;

namespace Render {
class MeshRenderer;
}

// The configurator's navigator: turns what the user did on the main screen,
// in the part and bundle configurators and in the rules into the next step:
// the step stack in ConfiguratorProxy, the carousel or the 2D list of
// candidate parts, the camera, the showroom's ghosting and the sub-state.
// A new object handles each notification; everything kept between them lives
// in the proxies.
class ConfiguratorFlowCommand : public Mvc::SimpleCommand {
public:
    enum class GHOST_TYPE : int { OFF = 0, CATEGORY = 1, COLOR = 2, ACCESSORY_BUNDLES = 3, PARTS_2D = 4, PARTS_3D = 5 };
    using ParamsPtr = std::shared_ptr<PartTypesParam>;
    using PartList = std::vector<std::shared_ptr<PartVO>>;

    // --- The notifications bound to this command ---------------------------------
    void OnCategoryChange(const ParamsPtr& aParams);
    void OnCategoryChangeLimits(const ParamsPtr& aParams);
    void OnCategorySelected(const ParamsPtr& aParams);
    void OnPartTypeSelected(const ParamsPtr& aParams);
    void OnPartTypeChange(const ParamsPtr& aParams);
    void OnPartAdded(const std::shared_ptr<PartVO>& aPart);
    void OnPartRemoved(const std::shared_ptr<PartVO>& aPart);
    void OnAccessoryBundleSelected(const ParamsPtr& aParams);
    void OnListModeCategoryChange(const ParamsPtr& aParams);
    void OnListModePartTypeChange(const ParamsPtr& aParams);
    void HandleGoBack();
    void HandleDone();

private:
    using RendererList = std::vector<Engine::Ref<Render::MeshRenderer>>;

    ConfiguratorProxy* ConfigProxy();
    ModelLoaderProxy* ModelProxy();

    void CategoryChange(const ParamsPtr& aParams, GHOST_TYPE aType, bool aClear);
    void HandlePartChange(const ParamsPtr& aParams, bool aIsCategory);
    std::shared_ptr<CameraTargetVO> ChangeCamera(const std::string& aCategoryKey,
                                                 const std::vector<std::string>& aPartTypes, bool aByPartType);
    void SetGhostEffect(GHOST_TYPE aType, const ParamsPtr& aParams, bool aClearRenderers);
    static GHOST_TYPE GetGhostType(const std::vector<std::string>* aPartTypes);
    void PrepareEditPartsMode(const ParamsPtr& aParams, bool aIsCategorySelect);
    void HandleEditorPartChange(const ParamsPtr& aParams);
    void HandleChangedPartState(const std::shared_ptr<PartVO>& aPart, bool aIsAdded);
    void ClearTemps();
    bool CheckNonVisiblePart(const ParamsPtr& aParams);
    PartList GetPartsOfPartTypes(const std::vector<std::string>& aTypes, bool aFor3D, bool aIsCategorySelect,
                                 const std::string* aCategoryKey);
    std::shared_ptr<EditPartsParams> Create3DPartList(const PartList& aParts);
    void Create2DPartList(const PartList& aParts);
    std::string GetPartAudio(const std::string& aIdentifier);
    PartList GetPartListOfTypes(const std::vector<std::string>& aPartTypes);
    PartList GetPartListOfPartId(const std::string& aPartId);
    static PartList GetRequiredParts(const PartVO& aPart);
    void RequestState(const char* aSubState);

    ConfiguratorProxy* _ConfigProxy = nullptr;
    ModelLoaderProxy* _ModelProxy = nullptr;
};
