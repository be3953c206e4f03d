#include "src/garage/GarageReport.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/garage/BikeloftCameraMediator.h"
#include "src/services/OfflineStorageProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/camera/CameraMotionBehavior.h"

#include "platform/mvc/Facade.h"

nlohmann::json GarageReport::Describe(const Mvc::Facade& aFacade)
{
    nlohmann::json report = {{"segment", nullptr}, {"slots", nlohmann::json::array()}, {"offlineQueue", nullptr}};
    auto* catalogue = aFacade.Retrieve<ProductDataProxy>();
    auto* profile = aFacade.Retrieve<UserProfileProxy>();
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    if (segment && profile) {
        report["segment"] = segment->Name;
        for (const auto& config : profile->GetLocalConfigs(segment->SegmentID)) {
            report["slots"].push_back({{"slot", config->index},
                                       {"id", config->Id},
                                       {"name", config->ModelName},
                                       {"model", config->ModelId},
                                       {"flags",
                                        {{"isChanged", config->IsChanged},
                                         {"isSaved", config->IsSaved},
                                         {"isUserConfig", config->IsUserConfig},
                                         {"isDealerConfig", config->IsDealerConfig},
                                         {"isFavorite", config->IsFavorite}}},
                                       {"date", config->LastModDate}});
        }
    }
    if (auto* queue = aFacade.Retrieve<OfflineStorageProxy>()) {
        report["offlineQueue"] = queue->GetOfflineRequestCount();
    }
    report["camera"] = nullptr;
    if (auto* framing = aFacade.RetrieveMediator<BikeloftCameraMediator>(BikeloftCameraMediator::NAME)) {
        const CameraMotionBehavior* camera = framing->GetCamera();
        report["camera"] = {{"view", framing->GetLastView()}, {"orbitCamera", nullptr}};
        if (camera) {
            report["camera"]["orbitCamera"] = {
                {"enabled", camera->IsEnabled()},
                {"target", {camera->targetAtt.x, camera->targetAtt.y, camera->targetAtt.z}},
                {"isListMode", camera->isListMode},
                {"is2DCardMode", camera->is2DCardMode},
                {"offset", camera->cameraPositionOffsetListMode}};
        }
    }
    return report;
}
