#include "src/renderserver/flow/RenderRequestFlowCommand.h"
#include "platform/text/Ascii.h"

#include "src/assets/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/assets/preload/SwitchSceneVO.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/renderserver/BikeloftServerBehaviour.h"
#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/RequestText.h"
#include "src/renderserver/commands/ModelBundleProbeCommand.h"
#include "src/renderserver/commands/StartPreloadCommand.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"
#include "src/renderserver/proxies/WebSocketProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/EdgeSmoothingEffect.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <charconv>
#include <cstring>

namespace {

using Stage = RenderRequestProxy::RenderStage;

int ModelYearOf(const ModelVO& aModel)
{
    return aModel.ModelDetails ? aModel.ModelDetails->ProductModelYear : 0;
}

} // namespace

RenderRequestProxy* RenderRequestFlowCommand::GetRequestProxy() const
{
    Mvc::Facade* facade = GetFacade();
    return facade ? facade->Retrieve<RenderRequestProxy>() : nullptr;
}

void RenderRequestFlowCommand::ReadBikeId(const std::string& aBikeId, int& aYear, std::string& aCode)
{
    aYear = 0;
    aCode = aBikeId;
    if (aBikeId.size() < 5) {
        return;
    }
    int year = 0;
    const char* begin = aBikeId.data();
    const auto parsed = std::from_chars(begin, begin + 4, year);
    if (parsed.ec == std::errc() && parsed.ptr == begin + 4) {
        aYear = year;
        aCode = aBikeId.substr(5);
    }
}

void RenderRequestFlowCommand::HandleStartRenderRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    RenderRequestProxy* requests = GetRequestProxy();
    Mvc::Facade* facade = GetFacade();
    auto* data = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    if (!aRequest || !requests || !data || requests->GetCurrentRequest() != aRequest) {
        return;
    }
    requests->SetRenderStage(Stage::LOADING_MODEL);

    int year = 0;
    std::string code;
    ReadBikeId(aRequest->BikeId, year, code);
    const std::shared_ptr<ModelVO> model = data->GetModelByCode(code, year);
    if (!model) {
        AppLogger::LogWarning("ModelVO data of {0} is unknown!", aRequest->BikeId);
        SendRenderError(RenderError::MODEL_LOAD_ERROR);
        return;
    }

    const auto* server = facade->Retrieve<ServerProxy>();
    const std::string bikeId = Server::ModelBundleProbeCommand::BikeIdOf(model->Code, ModelYearOf(*model));
    if (const std::optional<std::string> reason = server ? server->GetUnavailableReason(bikeId) : std::nullopt) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> {0} is unavailable: {1}", bikeId, *reason);
        requests->SetErrorDetail(bikeId + " is unavailable: " + *reason);
        SendRenderError(RenderError::MODEL_LOAD_ERROR);
        return;
    }

    std::shared_ptr<SegmentVO> segment;
    if (!aRequest->EnvironmentId.empty()) {
        segment = data->GetSegmentByKey(aRequest->EnvironmentId);
    }
    if (!segment) {
        segment = data->GetSegmentByEnum(model->SegmentID);
    }
    data->SetCurrentSegment(segment);

    auto config = std::make_shared<ModelConfigVO>();
    config->ModelData = model;
    config->ModelCode = model->Code;
    if (!aRequest->BikeColor.empty() && model->GetModelColorOfKey(aRequest->BikeColor)) {
        config->ModelColor = aRequest->BikeColor;
    }
    for (const std::string& id : aRequest->PartIds) {
        if (std::shared_ptr<PartVO> part = data->GetPartById(id)) {
            config->Parts.push_back(part);
        }
    }

    // The model loader drops a model without bike mapping silently; fail it here.
    auto* mapping = facade->Retrieve<AssetMappingProxy>();
    if (!mapping || !mapping->GetAssetMapOfBike(model->Code, ModelYearOf(*model))) {
        AppLogger::LogWarning("No Bike mapping data for model: {0} - {1} is unknown!", model->Code,
                              ModelYearOf(*model));
        SendRenderError(RenderError::MODEL_LOAD_ERROR);
        return;
    }
    requests->SetExpectedModelCode(model->Code);
    SendNotification(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG_FOR_SCREENSHOT, config);
}

void RenderRequestFlowCommand::HandleModelLoadFailed()
{
    RenderRequestProxy* requests = GetRequestProxy();
    if (requests && !requests->IsRendering() && Server::StartPreloadCommand::IsPreloadStarted() && GetFacade()) {
        // The preload of every model bundle failed as a whole: find out which of them are bad.
        Server::ModelBundleProbeCommand::Start(*GetFacade());
        return;
    }
    if (requests && requests->IsRendering() && requests->GetRenderStage() == Stage::LOADING_MODEL) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> the bike model could not be loaded");
        SendRenderError(RenderError::MODEL_LOAD_ERROR);
    }
}

void RenderRequestFlowCommand::HandleModelLoadedForScreenshot(Engine::GameObject* aBike)
{
    RenderRequestProxy* requests = GetRequestProxy();
    if (!requests || !requests->IsRendering() || requests->GetRenderStage() != Stage::LOADING_MODEL) {
        return;
    }
    if (!aBike) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> the bike model is not loaded");
        SendRenderError(RenderError::MODEL_LOAD_ERROR);
        return;
    }
    if (aBike->GetName() != requests->GetExpectedModelCode()) {
        // A late answer to an earlier request; this render's bike is still coming.
        AppLogger::LogWarning("RenderRequestFlowCommand -> ignoring the bike {0}, waiting for {1}", aBike->GetName(),
                              requests->GetExpectedModelCode());
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* data = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    if (!data) {
        return;
    }
    // A bike without one of its parts is the wrong picture, not a picture.
    if (auto* loader = facade->Retrieve<ModelLoaderProxy>(); loader && !loader->GetMissingPrefabs().empty()) {
        const std::string& part = loader->GetMissingPrefabs().front();
        AppLogger::LogWarning("RenderRequestFlowCommand -> the part {0} of {1} could not be loaded", part,
                              aBike->GetName());
        requests->SetErrorDetail("The part \"" + part + "\" of " + aBike->GetName() + " could not be loaded");
        SendRenderError(RenderError::MODEL_LOAD_ERROR);
        return;
    }
    Segments segment = Segments::NONE;
    if (data->GetCurrentSegment()) {
        segment = data->GetCurrentSegment()->SegmentID;
    } else if (const std::shared_ptr<ModelVO> model = data->GetModelByCode(aBike->GetName(), 0)) {
        segment = model->SegmentID;
    } else {
        AppLogger::LogWarning("ModelVO data of {0} is unknown!", aBike->GetName());
        SendRenderError(RenderError::MODEL_LOAD_ERROR);
        return;
    }
    requests->SetRenderStage(Stage::SWITCHING_SCENE);
    SendNotification(
        BikeloftServerNotes::SWITCH_SEGMENT_SCENE,
        std::make_shared<SwitchSceneVO>(segment, ProductDataProxy::GetSegmentNameByEnum(segment), aBike->GetName()));
    // The switch answers at once when it can; silence means no such scene is loaded.
    if (requests->IsRendering() && requests->GetRenderStage() == Stage::SWITCHING_SCENE) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> no scene of segment {0} to switch to",
                              SegmentTables::EnumName(segment));
        SendRenderError(RenderError::SCENE_LOAD_ERROR);
    }
}

std::shared_ptr<CameraTargetVO>
RenderRequestFlowCommand::GetCameraTargetOfCameraRequest(const std::string& aCamera) const
{
    Mvc::Facade* facade = GetFacade();
    auto* cameras = facade ? facade->Retrieve<CameraDataProxy>() : nullptr;
    if (!cameras) {
        return nullptr;
    }
    if (!aCamera.empty() && aCamera.find('x') != std::string::npos) {
        const std::vector<std::string> parts = RequestText::Split(aCamera, 'x');
        if (parts.size() >= 3) {
            const auto a = RequestText::ParseFloat(parts[0]);
            const auto b = RequestText::ParseFloat(parts[1]);
            const auto z = RequestText::ParseFloat(parts[2]);
            if (a && b && z) {
                const std::shared_ptr<CameraTargetVO> defaultTarget = cameras->GetDefaultCameraTarget();
                if (!defaultTarget) {
                    return nullptr;
                }
                std::shared_ptr<CameraTargetVO> target = defaultTarget->Clone();
                target->RotXLimits = {*a, *a};
                target->RotYLimits = {*b, *b};
                target->Attitude = {*a, *b, 0.0f};
                target->Zoom = *z;
                return target;
            }
        }
    }
    if (!aCamera.empty()) {
        if (std::shared_ptr<CameraTargetVO> preset = cameras->GetTargetByPresetID(Text::ToLowerAscii(aCamera))) {
            return preset;
        }
    }
    return cameras->GetDefaultCameraTarget();
}

void RenderRequestFlowCommand::ReadFormat(const std::string& aFormat, int& aWidth, int& aHeight)
{
    aWidth = DEFAULT_WIDTH;
    aHeight = DEFAULT_HEIGHT;
    if (aFormat.empty() || aFormat.find('x') == std::string::npos) {
        return;
    }
    const std::vector<std::string> parts = RequestText::Split(aFormat, 'x');
    const std::optional<int> width = RequestText::ParseInt(parts[0]);
    const std::optional<int> height = parts.size() > 1 ? RequestText::ParseInt(parts[1]) : std::nullopt;
    if (!width || !height) {
        return;
    }
    aWidth = *width >= 1 && *width <= MAX_SIDE ? *width : DEFAULT_WIDTH;
    aHeight = *height >= 1 && *height <= MAX_SIDE ? *height : DEFAULT_HEIGHT;
}

void RenderRequestFlowCommand::HandleSceneChanged()
{
    RenderRequestProxy* requests = GetRequestProxy();
    if (!requests) {
        return;
    }
    const std::shared_ptr<RenderRequestVO> request = requests->GetCurrentRequest();
    if (!request || !requests->IsRendering() || requests->GetRenderStage() != Stage::SWITCHING_SCENE) {
        return;
    }
    const std::shared_ptr<CameraTargetVO> target = GetCameraTargetOfCameraRequest(request->Camera);
    if (!target) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> no camera target for \"{0}\"", request->Camera);
        SendRenderError(RenderError::CAMERA_ERROR);
        return;
    }
    requests->SetRenderStage(Stage::CAPTURING);
    SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, target);
    ReadFormat(request->Format, Width, Height);

    auto* application = dynamic_cast<ApplicationFacade*>(GetFacade());
    CoreBehaviour* host = application ? application->GetAppBehavior() : nullptr;
    if (!host) {
        SendRenderError(RenderError::SCREENSHOT_GENERATION_ERROR);
        return;
    }
    const int antiAliasing = BikeloftServerBehaviour::GetSettingsOf(host).CaptureAntiAliasing;
    host->StartCoroutine(
        Capture(GetMultitonKey(), request, Width * Upscale, Height * Upscale, antiAliasing, JpgQuality));
}

Engine::Routine RenderRequestFlowCommand::Capture(std::string aFacadeKey, std::shared_ptr<RenderRequestVO> aRequest,
                                                  int aWidth, int aHeight, int aAntiAliasing, int aQuality)
{
    co_await Engine::WaitForEndOfFrame{};

    RenderRequestFlowCommand command;
    command.InitializeNotifier(aFacadeKey);
    RenderRequestProxy* requests = command.GetRequestProxy();
    if (!requests || requests->GetCurrentRequest() != aRequest || requests->GetRenderStage() != Stage::CAPTURING) {
        co_return;
    }

    const bool edgeFilter = aAntiAliasing == RenderServerSettings::EDGE_FILTER;
    const int samples = edgeFilter ? 1 : aAntiAliasing;
    if (!MainCam || !AARenderTexture || AARenderTexture->GetWidth() != aWidth ||
        AARenderTexture->GetHeight() != aHeight || AARenderTexture->GetAntiAliasing() != samples) {
        MainCam = Engine::Ref<Render::Camera>(Render::Camera::GetMain());
        if (AARenderTexture) {
            AARenderTexture->Release();
        }
        AARenderTexture = Render::RenderTexture::Make(aWidth, aHeight, 24, samples);
        if (AARenderTexture) {
            AARenderTexture->Create();
        }
        Screenshot = Render::Texture2D::Create(aWidth, aHeight, Render::TextureFormat::RGB24, false);
    }
    Render::Camera* camera = MainCam.Get();
    if (!camera || !AARenderTexture || !Screenshot) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> no main camera or render target for the capture");
        command.SendRenderError(RenderError::SCREENSHOT_GENERATION_ERROR);
        co_return;
    }

    // The filter runs only for captures; the camera's other effects stay as they are.
    Render::EdgeSmoothingEffect* smoothing = camera->GetGameObject()->GetComponent<Render::EdgeSmoothingEffect>();
    if (edgeFilter && !smoothing) {
        smoothing = camera->GetGameObject()->AddComponent<Render::EdgeSmoothingEffect>();
    }
    if (smoothing) {
        smoothing->SetEnabled(edgeFilter);
    }
    Render::RenderTexture::SetActive(AARenderTexture);
    camera->SetTargetTexture(AARenderTexture);
    camera->ResetAspect();
    const bool rendered = camera->Render();
    if (smoothing) {
        smoothing->SetEnabled(false);
    }
    const bool read = rendered && Screenshot->ReadPixels(0, 0, aWidth, aHeight, 0, 0);
    if (read) {
        Screenshot->Apply(false);
    }
    // The camera draws to the screen again before anything else can start.
    camera->SetTargetTexture(nullptr);
    Render::RenderTexture::SetActive(nullptr);

    if (!read) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> the capture gave no image");
        command.SendRenderError(RenderError::SCREENSHOT_GENERATION_ERROR);
        co_return;
    }
    // Only this copy of the pixels leaves the main thread: the next request
    // draws while the channel's writer encodes and writes this one.
    const std::vector<Render::Color32>& pixels = Screenshot->GetPixels32();
    static_assert(sizeof(Render::Color32) == 4);
    Render::ImageData image;
    image.width = aWidth;
    image.height = aHeight;
    image.channels = 4;
    image.pixels.resize(pixels.size() * 4);
    std::memcpy(image.pixels.data(), pixels.data(), image.pixels.size());
    command.HandleScreenshotPixels(std::move(image), aQuality);
}

void RenderRequestFlowCommand::HandleScreenshotPixels(Render::ImageData aPixels, int aQuality)
{
    Mvc::Facade* facade = GetFacade();
    if (auto* channel = facade ? facade->Retrieve<WebSocketProxy>() : nullptr) {
        channel->HandleScreenshotPixels(std::move(aPixels), aQuality);
    }
}

void RenderRequestFlowCommand::SendRenderError(RenderError aError)
{
    SendNotification(BikeloftServerNotes::RENDER_ERROR, aError);
}

void RenderRequestFlowCommand::ReleaseCaptureTargets()
{
    MainCam = Engine::Ref<Render::Camera>();
    if (AARenderTexture) {
        AARenderTexture->Release();
    }
    AARenderTexture.reset();
    Screenshot.reset();
}
