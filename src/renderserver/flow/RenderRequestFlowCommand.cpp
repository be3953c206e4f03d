#include "src/renderserver/flow/RenderRequestFlowCommand.h"
#include "platform/text/Ascii.h"

#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/renderserver/RequestText.h"
#include "src/renderserver/commands/ModelBundleProbeCommand.h"
#include "src/renderserver/commands/StartPreloadCommand.h"
#include "src/renderserver/flow/RenderFlow.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"

#include <charconv>

namespace {

// The render of the current request; null while nothing renders.
std::shared_ptr<RenderFlow> CurrentFlow(const Mvc::Notifier& aCommand)
{
    const auto* queue = aCommand.Retrieve<RenderRequestProxy>();
    return queue ? queue->GetCurrentRender() : nullptr;
}

} // namespace

void RenderRequestFlowCommand::HandleStartRenderRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    if (const std::shared_ptr<RenderFlow> flow = CurrentFlow(*this);
        flow && aRequest && flow->GetRequest() == aRequest) {
        flow->Start();
    }
}

void RenderRequestFlowCommand::HandleModelLoadFailed()
{
    const std::shared_ptr<RenderFlow> flow = CurrentFlow(*this);
    if (!flow && Retrieve<RenderRequestProxy>() && Server::StartPreloadCommand::IsPreloadStarted() && GetFacade()) {
        // The preload of every model bundle failed as a whole: find out which of them are bad.
        Server::ModelBundleProbeCommand::Start(*GetFacade());
        return;
    }
    if (flow) {
        flow->OnModelLoadFailed();
    }
}

void RenderRequestFlowCommand::HandleModelLoadedForScreenshot(Engine::GameObject* aBike)
{
    if (const std::shared_ptr<RenderFlow> flow = CurrentFlow(*this)) {
        flow->OnModelLoaded(aBike);
    }
}

void RenderRequestFlowCommand::HandleSceneChanged()
{
    if (const std::shared_ptr<RenderFlow> flow = CurrentFlow(*this)) {
        flow->OnSceneChanged();
    }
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

std::shared_ptr<CameraTargetVO>
RenderRequestFlowCommand::GetCameraTargetOfCameraRequest(const CameraDataProxy* aCameras, const std::string& aCamera)
{
    if (!aCameras) {
        return nullptr;
    }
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
        if (std::shared_ptr<CameraTargetVO> preset = aCameras->GetTargetByPresetID(Text::ToLowerAscii(aCamera))) {
            return preset;
        }
    }
    return aCameras->GetDefaultCameraTarget();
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
