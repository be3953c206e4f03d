/*
 * Turns one tick of startRequest into a segment change followed by up to four camera target
 * requests, one for each kind of target that is filled in.
 */
#include "src/startup/devtools/CameraTargetTestComponent.h"
#include "platform/engine/PropertyTable.h"

#include "platform/mvc/Facade.h"
#include "src/catalogue/CameraTargetParams.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/CoreNotes.h"

#include <memory>

void CameraTargetTestComponent::Update()
{
    if (!startRequest) {
        return;
    }
    // Cleared before the facade check: without a facade the trigger is lost, but the entered
    // fields stay.
    startRequest = false;
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    // The segment changes before the requests go out, so their receivers find the new one current.
    // Without the proxy the requests are still sent.
    if (auto* productData = facade->Retrieve<ProductDataProxy>()) {
        productData->SetCurrentSegment(productData->GetSegmentByEnum(CurrentSegment));
    }
    // One parameter object for every request of this trigger: later requests
    // carry the fields set for earlier ones.
    auto params = std::make_shared<CameraTargetParams>();
    params->ModelCode = ModelCode;
    params->ResetCameraLimits = ResetCameraLimits;
    if (!PartTypes.empty()) {
        params->PartTypes = PartTypes;
        facade->SendNotification(CoreNotes::REQUEST_CAMERA_TARGET_BY_PART_TYPE, params);
    }
    // With PartTypes and CategoryTypes both filled, this second request carries both lists, and a
    // receiver that kept the first pointer sees the categories too.
    if (!CategoryTypes.empty()) {
        params->CategoryTypes = CategoryTypes;
        facade->SendNotification(CoreNotes::REQUEST_CAMERA_TARGET_BY_CAT_TYPE, params);
    }
    if (!PresetID.empty()) {
        params->PresetID = PresetID;
        facade->SendNotification(CoreNotes::REQUEST_CAMERA_TARGET_BY_PRESET_ID, params);
    }
    if (setDefaultCameraTarget) {
        facade->SendNotification(CoreNotes::REQUEST_DEFAULT_CAMERA_TARGET, params);
    }
    // The entered targets are used up by the trigger. The segment and the two option flags stay,
    // so a set setDefaultCameraTarget asks for the default again next time.
    PartTypes.clear();
    CategoryTypes.clear();
    ModelCode.clear();
    PresetID.clear();
}

void CameraTargetTestComponent::DescribeProperties(Engine::PropertyTable<CameraTargetTestComponent> aTable)
{
    aTable.Field("CurrentSegment", &CameraTargetTestComponent::CurrentSegment)
        .Field("PartTypes", &CameraTargetTestComponent::PartTypes)
        .Field("CategoryTypes", &CameraTargetTestComponent::CategoryTypes)
        .Field("PresetID", &CameraTargetTestComponent::PresetID)
        .Field("setDefaultCameraTarget", &CameraTargetTestComponent::setDefaultCameraTarget)
        .Field("ModelCode", &CameraTargetTestComponent::ModelCode)
        .Field("ResetCameraLimits", &CameraTargetTestComponent::ResetCameraLimits)
        .Field("startRequest", &CameraTargetTestComponent::startRequest);
}
