/*
 * Takes one request from its bike id to the RGBA pixels of a frame. Start, OnModelLoaded and
 * OnSceneChanged each act only in their own _stage, then send the notification whose answer brings
 * the next step; the Capture coroutine finishes at the end of the frame. The stage and the fields
 * a later step reads are set before the notification goes out, because the answer can come back
 * within the same call. Failures go through Fail, which keeps a detail and sends RENDER_ERROR. The
 * static readers turn the request's texts into values and fall back to defaults.
 */
#include "src/renderserver/flow/RenderFlow.h"

#include "src/catalogue/AssetMappingProxy.h"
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
#include "src/renderserver/ServerClock.h"
#include "src/renderserver/commands/ModelBundleProbeCommand.h"
#include "src/renderserver/flow/RenderCapture.h"
#include "src/renderserver/flow/RenderImageSink.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/renderserver/RequestText.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Ascii.h"

#include <charconv>

namespace {

// A model without details counts as year 0, the same value ReadBikeId gives for a bare code. Both
// the bundle id and the mapping lookup take their year from here, so they agree.
int ModelYearOf(const ModelVO& aModel)
{
    return aModel.ModelDetails ? aModel.ModelDetails->ProductModelYear : 0;
}

} // namespace

// Width and Height hold the defaults until OnSceneChanged reads the request's Format. The clock
// starts with construction, before the bike is looked up.
RenderFlow::RenderFlow(const std::string& aFacadeKey, std::shared_ptr<RenderRequestVO> aRequest,
                       std::shared_ptr<RenderCapture> aCapture)
    : Width(DEFAULT_WIDTH), Height(DEFAULT_HEIGHT), _request(std::move(aRequest)), _capture(std::move(aCapture)),
      _startTime(ServerClockSeconds())
{
    InitializeNotifier(aFacadeKey);
}

// The queue's watchdog uses this to name a timeout by the step that hangs: a render stuck in
// SWITCHING_SCENE ends as SCENE_LOAD_ERROR. Outside the three working stages there is no step to
// blame, so the error is INTERNAL_ERROR.
RenderError RenderFlow::ErrorOfStage(Stage aStage)
{
    switch (aStage) {
    case Stage::LOADING_MODEL:
        return RenderError::MODEL_LOAD_ERROR;
    case Stage::SWITCHING_SCENE:
        return RenderError::SCENE_LOAD_ERROR;
    case Stage::CAPTURING:
        return RenderError::SCREENSHOT_GENERATION_ERROR;
    case Stage::NONE:
    case Stage::ENDED:
    default:
        return RenderError::INTERNAL_ERROR;
    }
}

void RenderFlow::Fail(RenderError aError, std::string aDetail)
{
    // Stored before the notification, because RenderRequestProxy::EndCurrentRender hands this text
    // out and may be called while the note is still being handled. Fail does not touch _stage
    // itself, so callers return right after it.
    _errorDetail = std::move(aDetail);
    // The request channel answers the requester and ends this render.
    SendNotification(BikeloftServerNotes::RENDER_ERROR, aError);
}

void RenderFlow::Start()
{
    Mvc::Facade* facade = GetFacade();
    auto* data = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    // A flow starts once: after the first call the stage is no longer NONE, and a repeated start
    // note does nothing.
    if (!_request || !data || _stage != Stage::NONE) {
        return;
    }
    // Set before the lookups, so that a failure below is already one of the loading stage, and so
    // that OnModelLoaded accepts a bike that arrives during the notification at the end.
    _stage = Stage::LOADING_MODEL;

    int year = 0;
    std::string code;
    ReadBikeId(_request->BikeId, year, code);
    const std::shared_ptr<ModelVO> model = data->GetModelByCode(code, year);
    if (!model) {
        AppLogger::LogWarning("ModelVO data of {0} is unknown!", _request->BikeId);
        Fail(RenderError::MODEL_LOAD_ERROR);
        return;
    }

    const auto* server = facade->Retrieve<ServerProxy>();
    // Built from the model that was found, not from the request's text, so the model's own year
    // goes in even when the requester sent a bare code. Without a server proxy there is no reason
    // to refuse, and the render goes on.
    const std::string bikeId = Server::ModelBundleProbeCommand::BikeIdOf(model->Code, ModelYearOf(*model));
    if (const std::optional<std::string> reason = server ? server->GetUnavailableReason(bikeId) : std::nullopt) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> {0} is unavailable: {1}", bikeId, *reason);
        Fail(RenderError::MODEL_LOAD_ERROR, bikeId + " is unavailable: " + *reason);
        return;
    }

    // The requested environment wins; an empty or unknown one falls back to the model's own
    // segment. The choice is left in ProductDataProxy, where OnModelLoaded picks it up again once
    // the bike is there.
    std::shared_ptr<SegmentVO> segment;
    if (!_request->EnvironmentId.empty()) {
        segment = data->GetSegmentByKey(_request->EnvironmentId);
    }
    if (!segment) {
        segment = data->GetSegmentByEnum(model->SegmentID);
    }
    data->SetCurrentSegment(segment);

    auto config = std::make_shared<ModelConfigVO>();
    config->ModelData = model;
    config->ModelCode = model->Code;
    // A colour the model does not have is left out of the config, and so are part ids that find no
    // part below; neither ends the render. A part that is known but fails to load does end it, in
    // OnModelLoaded.
    if (!_request->BikeColor.empty() && model->GetModelColorOfKey(_request->BikeColor)) {
        config->ModelColor = _request->BikeColor;
    }
    for (const std::string& id : _request->PartIds) {
        if (std::shared_ptr<PartVO> part = data->GetPartById(id)) {
            config->Parts.push_back(part);
        }
    }

    // The model loader drops a model without bike mapping silently; fail it here.
    auto* mapping = facade->Retrieve<AssetMappingProxy>();
    if (!mapping || !mapping->GetAssetMapOfBike(model->Code, ModelYearOf(*model))) {
        AppLogger::LogWarning("No Bike mapping data for model: {0} - {1} is unknown!", model->Code,
                              ModelYearOf(*model));
        Fail(RenderError::MODEL_LOAD_ERROR);
        return;
    }
    // Must be set before the request goes out: OnModelLoaded compares the bike's name with it and
    // would ignore a bike delivered within the call.
    _expectedModelCode = model->Code;
    SendNotification(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG_FOR_SCREENSHOT, config);
}

// Counts only while the bike is awaited; once the scene switch has begun, a failure note no longer
// ends this render.
void RenderFlow::OnModelLoadFailed()
{
    if (_stage == Stage::LOADING_MODEL) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> the bike model could not be loaded");
        Fail(RenderError::MODEL_LOAD_ERROR);
    }
}

void RenderFlow::OnModelLoaded(Engine::GameObject* aBike)
{
    if (_stage != Stage::LOADING_MODEL) {
        return;
    }
    if (!aBike) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> the bike model is not loaded");
        Fail(RenderError::MODEL_LOAD_ERROR);
        return;
    }
    // The assembled object has to carry the model code as its name. The stage stays LOADING_MODEL
    // on a mismatch, so the right bike is still accepted afterwards.
    if (aBike->GetName() != _expectedModelCode) {
        // A late answer to an earlier request; this render's bike is still coming.
        AppLogger::LogWarning("RenderRequestFlowCommand -> ignoring the bike {0}, waiting for {1}", aBike->GetName(),
                              _expectedModelCode);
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
        Fail(RenderError::MODEL_LOAD_ERROR,
             "The part \"" + part + "\" of " + aBike->GetName() + " could not be loaded");
        return;
    }
    // The segment Start left as current comes first. Only when there is none does the bike's name,
    // used as a model code with year 0, lead to the model's own segment.
    Segments segment = Segments::NONE;
    if (data->GetCurrentSegment()) {
        segment = data->GetCurrentSegment()->SegmentID;
    } else if (const std::shared_ptr<ModelVO> model = data->GetModelByCode(aBike->GetName(), 0)) {
        segment = model->SegmentID;
    } else {
        AppLogger::LogWarning("ModelVO data of {0} is unknown!", aBike->GetName());
        Fail(RenderError::MODEL_LOAD_ERROR);
        return;
    }
    // Stage, bike and scene key are all set before the switch note, since OnSceneChanged may run
    // inside SendNotification: it needs this stage to act, and the capture it starts reads the
    // other two. After an answer it has moved the stage on to CAPTURING, which is how the check
    // below tells an answer from silence.
    _stage = Stage::SWITCHING_SCENE;
    _bike = Engine::Ref<Engine::GameObject>(aBike);
    _sceneKey = ProductDataProxy::GetSegmentNameByEnum(segment);
    SendNotification(
        BikeloftServerNotes::SWITCH_SEGMENT_SCENE,
        std::make_shared<SwitchSceneVO>(segment, ProductDataProxy::GetSegmentNameByEnum(segment), aBike->GetName()));
    // The switch answers at once when it can; silence means no such scene is loaded.
    if (_stage == Stage::SWITCHING_SCENE) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> no scene of segment {0} to switch to",
                              SegmentTables::EnumName(segment));
        Fail(RenderError::SCENE_LOAD_ERROR);
    }
}

void RenderFlow::OnSceneChanged()
{
    if (_stage != Stage::SWITCHING_SCENE) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    const std::shared_ptr<CameraTargetVO> target =
        GetCameraTargetOfCameraRequest(facade ? facade->Retrieve<CameraDataProxy>() : nullptr, _request->Camera);
    // An unknown preset does not end here, because the lookup falls back to the default target.
    // Null means that there is no camera proxy or no default target.
    if (!target) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> no camera target for \"{0}\"", _request->Camera);
        Fail(RenderError::CAMERA_ERROR);
        return;
    }
    _stage = Stage::CAPTURING;
    // Sent before the coroutine starts, so the new target is known by the time the frame is
    // captured at its end.
    SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, target);
    ReadFormat(_request->Format, Width, Height);

    auto* application = dynamic_cast<ApplicationFacade*>(GetFacade());
    CoreBehaviour* host = application ? application->GetAppBehavior() : nullptr;
    if (!host || !_capture) {
        Fail(RenderError::SCREENSHOT_GENERATION_ERROR);
        return;
    }
    const int antiAliasing = BikeloftServerBehaviour::GetSettingsOf(host).CaptureAntiAliasing;
    // The coroutine gets a weak pointer, so waiting for the end of the frame does not keep a
    // completed render alive.
    host->StartCoroutine(Capture(weak_from_this(), antiAliasing));
}

// Static, with the flow passed weakly: after the wait the object may no longer exist, so nothing
// is read from it before the lock. The locked pointer then holds it until the pixels are handed
// over.
Engine::Routine RenderFlow::Capture(std::weak_ptr<RenderFlow> aFlow, int aAntiAliasing)
{
    co_await Engine::WaitForEndOfFrame{};

    // Gone when the request completed meanwhile; ended when it failed.
    const std::shared_ptr<RenderFlow> flow = aFlow.lock();
    if (!flow || flow->_stage != Stage::CAPTURING) {
        co_return;
    }
    // The reflection map has to be on the bike before Take draws it, or the metal would not show
    // this room.
    flow->_capture->ReflectRoom(flow->_bike.Get(), flow->_sceneKey);
    // Upscale multiplies both sides: 1280 x 720 with an Upscale of 2 is drawn at 2560 x 1440.
    std::optional<Render::ImageData> image = flow->_capture->Take(
        flow->Width * flow->Upscale, flow->Height * flow->Upscale, aAntiAliasing, flow->_bike.Get());
    if (!image) {
        flow->Fail(RenderError::SCREENSHOT_GENERATION_ERROR);
        co_return;
    }
    // Only this copy of the pixels leaves the main thread: the next request
    // draws while the channel's writer encodes and writes this one.
    Mvc::Facade* facade = flow->GetFacade();
    // Handing over the pixels leaves the stage at CAPTURING; the render counts as ended only when
    // the channel sets ENDED, and until then the watchdog can still time it out.
    if (auto* sink = facade ? facade->Retrieve<RenderImageSink>() : nullptr) {
        sink->HandleScreenshotPixels(std::move(*image), flow->JpgQuality);
    }
}

void RenderFlow::ReadBikeId(const std::string& aBikeId, int& aYear, std::string& aCode)
{
    // The result for a bare code is filled in first, so each way out below without a year leaves
    // year 0 and the whole text.
    aYear = 0;
    aCode = aBikeId;
    // Four digits and a separator need five characters; "XR9" has three and stays whole.
    if (aBikeId.size() < 5) {
        return;
    }
    int year = 0;
    const char* begin = aBikeId.data();
    const auto parsed = std::from_chars(begin, begin + 4, year);
    // All four characters must be part of the number. For "20a4-XR9" parsing stops after "20", the
    // end pointer is not at begin + 4, and the text is kept as a code.
    if (parsed.ec == std::errc() && parsed.ptr == begin + 4) {
        aYear = year;
        aCode = aBikeId.substr(5);
    }
}

std::shared_ptr<CameraTargetVO> RenderFlow::GetCameraTargetOfCameraRequest(const CameraDataProxy* aCameras,
                                                                           const std::string& aCamera)
{
    if (!aCameras) {
        return nullptr;
    }
    // The separator is a lower-case x; RenderRequestProxy::UnifyRequest has lowered the text of
    // queued requests. A preset id that contains an x gets in here too, but its pieces do not
    // parse as three numbers, so it goes on to the preset lookup.
    if (!aCamera.empty() && aCamera.find('x') != std::string::npos) {
        const std::vector<std::string> parts = RequestText::Split(aCamera, 'x');
        if (parts.size() >= 3) {
            const auto a = RequestText::ParseFloat(parts[0]);
            const auto b = RequestText::ParseFloat(parts[1]);
            const auto z = RequestText::ParseFloat(parts[2]);
            if (a && b && z) {
                const std::shared_ptr<CameraTargetVO> defaultTarget = aCameras->GetDefaultCameraTarget();
                if (!defaultTarget) {
                    return nullptr;
                }
                // A copy, because the default target belongs to the camera proxy and later
                // requests start from it again.
                std::shared_ptr<CameraTargetVO> target = defaultTarget->Clone();
                // Equal lower and upper limits pin the angle. "10x20x3" gives X limits 10 to 10, Y
                // limits 20 to 20, the attitude {10, 20, 0} and zoom 3.
                target->RotXLimits = {*a, *a};
                target->RotYLimits = {*b, *b};
                target->Attitude = {*a, *b, 0.0f};
                target->Zoom = *z;
                return target;
            }
        }
    }
    if (!aCamera.empty()) {
        if (std::shared_ptr<CameraTargetVO> preset = aCameras->GetTargetByPresetID(Text::ToLowerAscii(aCamera))) {
            return preset;
        }
    }
    return aCameras->GetDefaultCameraTarget();
}

// Both defaults are set first, so an early return leaves a complete size.
void RenderFlow::ReadFormat(const std::string& aFormat, int& aWidth, int& aHeight)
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
    // The sides are judged separately: "8000x600" gives 1280 x 600, while "800xabc" has already
    // returned with 1280 x 720.
    aWidth = *width >= 1 && *width <= MAX_SIDE ? *width : DEFAULT_WIDTH;
    aHeight = *height >= 1 && *height <= MAX_SIDE ? *height : DEFAULT_HEIGHT;
}
