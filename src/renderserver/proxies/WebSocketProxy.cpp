/*
 * Keeps job records for render requests and connects the HTTP channel with the render queue.
 * Submit files a job and hands its request to the queue; the render comes back as bytes, pixels or
 * an error, and the matching handler records the outcome and completes the request so the queue
 * can go on. Pixels go to a writer whose results CollectImages picks up on later frames, so a job
 * can outlast its place in the queue. Jobs end through Finish, which also prunes old ones and may
 * erase the very job it was given.
 */
#include "src/renderserver/proxies/WebSocketProxy.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/ApplicationProxy.h"
#include "src/renderserver/BikeloftServerBehaviour.h"
#include "src/renderserver/RequestText.h"
#include "src/renderserver/ServerClock.h"
#include "src/renderserver/channel/ImageOutput.h"
#include "src/renderserver/channel/RenderHttpChannel.h"
#include "src/renderserver/channel/RequestCheck.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/IOUtils.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/os/Files.h"
#include "platform/text/Trim.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string_view>

namespace {

RenderRequestProxy* QueueOf(Mvc::Facade* aFacade)
{
    return aFacade ? aFacade->Retrieve<RenderRequestProxy>() : nullptr;
}

// Looks up the facade and the proxy again after every wait, because either may be gone by then.
// The key is taken by value since the coroutine outlives the call that made it.
Engine::Routine CollectImagesEachFrame(std::string aFacadeKey)
{
    while (true) {
        co_await Engine::WaitForNextFrame{};
        Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
        auto* channel = facade ? facade->Retrieve<WebSocketProxy>() : nullptr;
        if (!channel) {
            co_return;
        }
        channel->CollectImages();
        if (channel->GetPendingImages() == 0) {
            co_return;
        }
    }
}

Engine::Routine CompleteLater(std::string aFacadeKey, std::shared_ptr<RenderRequestVO> aRequest)
{
    if (RenderRequestProxy* queue = QueueOf(Mvc::Facade::RetrieveCore(aFacadeKey))) {
        queue->SetRenderComplete(aRequest);
    }
    co_return;
}

} // namespace

static_assert(std::string_view(WebSocketProxy::NAME) == RenderImageSink::NAME,
              "the flow finds the channel by its name");

WebSocketProxy::WebSocketProxy() : Mvc::Proxy(NAME)
{}

// Covers a proxy destroyed without OnRemove; the channel was given a reference to this object and
// must not go on using it.
WebSocketProxy::~WebSocketProxy()
{
    if (_channel) {
        _channel->Stop();
    }
}

// Both limits are raised to at least 1, so a queue limit of 0 still lets one request wait. The
// maximum age is taken as it is, and PruneFinished reads 0 or less as no age limit.
void WebSocketProxy::ReadSettings()
{
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    const RenderServerSettings& settings =
        BikeloftServerBehaviour::GetSettingsOf(facade ? facade->GetAppBehavior() : nullptr);
    auto* productData = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    const SocketIOConfigVO config = productData ? productData->SocketIOConfig : SocketIOConfigVO();

    _defaultImageFileName = config.DefaultImageFileName.empty() ? "image.jpg" : config.DefaultImageFileName;
    _finishedJobsKept = std::max<std::size_t>(1, settings.FinishedJobsKept);
    _finishedJobsMaxAge = settings.FinishedJobsMaxAgeSeconds;
    _queueLimit = std::max<std::size_t>(1, settings.QueueLimit);
    // An invalid name counts as no name. Valid names hold no hyphen, so the first hyphen in an id
    // ends the name.
    _instanceName = RenderServerSettings::IsValidInstanceName(settings.InstanceName) ? settings.InstanceName : "";
    if (!settings.InstanceName.empty() && _instanceName.empty()) {
        AppLogger::LogWarning("WebSocketProxy -> the instance name \"{0}\" is not used: letters, digits and _ only",
                              settings.InstanceName);
    }
    // A folder from the settings is used as given, while the catalogue's path is joined below the
    // app data folder.
    if (!settings.OutputFolder.empty()) {
        _outputFolder = settings.OutputFolder;
    } else {
        const std::filesystem::path appData = IOUtils::GetAppDataPath();
        _outputFolder = Os::SafeJoin(appData, config.DefaultImagePath).value_or(appData / "default");
    }
}

// ReadSettings comes first, since the clean-up needs the output folder. If the channel is disabled
// or fails to start, the proxy stays registered but does not report a connection to ServerProxy.
void WebSocketProxy::OnRegister()
{
    ReadSettings();
    // Images of an earlier run that was killed mid-write leave temporary files.
    Os::RemoveStaleTempFiles(_outputFolder, false);
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    CoreBehaviour* host = facade ? facade->GetAppBehavior() : nullptr;
    const RenderServerSettings& settings = BikeloftServerBehaviour::GetSettingsOf(host);
    if (!settings.ChannelEnabled || !host) {
        return;
    }
    auto* productData = facade->Retrieve<ProductDataProxy>();
    const SocketIOConfigVO config = productData ? productData->SocketIOConfig : SocketIOConfigVO();

    RenderHttpChannel::Options options;
    options.Host = settings.Host.value_or(config.Host);
    if (settings.Port) {
        options.Port = *settings.Port;
    } else if (const std::optional<int> port = RequestText::ParseInt(config.Port)) {
        options.Port = *port;
    } else {
        AppLogger::LogWarning("WebSocketProxy -> the channel port \"{0}\" is no number; using 3000", config.Port);
    }
    options.Token = settings.Token;
    options.ReplyTimeoutMilliseconds = settings.ReplyTimeoutMilliseconds;

    _channel = std::make_unique<RenderHttpChannel>(host, *this, options);
    if (!_channel->Start()) {
        _channel.reset();
        return;
    }
    // Set only after Start succeeded, and before publishing, so the published state already
    // includes the connection.
    SetConnected(true);
    _channel->PublishState();
}

// The order matters: the channel stops first, then the writer drains, and only then does
// CollectImages take the last results, as the frame routine may not run again.
void WebSocketProxy::OnRemove()
{
    if (_channel) {
        _channel->Stop();
        _channel.reset();
    }
    // Images already captured are still written: nothing accepted is lost at shut-down.
    _writer.WaitIdle();
    CollectImages();
    SetConnected(false);
}

int WebSocketProxy::GetChannelPort() const
{
    return _channel ? _channel->GetPort() : 0;
}

std::string WebSocketProxy::GetChannelHost() const
{
    return _channel ? _channel->GetBindHost() : std::string();
}

void WebSocketProxy::SetConnected(bool aConnected)
{
    Mvc::Facade* facade = GetFacade();
    if (auto* server = facade ? facade->Retrieve<ServerProxy>() : nullptr) {
        server->SetServerConnected(aConnected);
    }
}

std::filesystem::path WebSocketProxy::GetOutputFolder() const
{
    return _outputFolder;
}

// Two 64-bit numbers give 32 hex digits, hence 33 characters with the terminator. An instance
// named a1 yields "a1-" and those digits. The loop draws again if a held job already has the id.
std::string WebSocketProxy::NextId() const
{
    // Random, so no id of an earlier run of the server (whose images a client
    // may still ask for) is ever handed out again.
    static std::mt19937_64 generator{
        (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    while (true) {
        char text[33];
        std::snprintf(text, sizeof(text), "%016llx%016llx", static_cast<unsigned long long>(generator()),
                      static_cast<unsigned long long>(generator()));
        // The name first, so a load balancer routes a query by the id alone.
        std::string id = _instanceName.empty() ? std::string(text) : _instanceName + "-" + text;
        if (!_jobs.count(id)) {
            return id;
        }
    }
}

RenderJob* WebSocketProxy::FindJob(const std::string& aId)
{
    const auto found = _jobs.find(aId);
    return found == _jobs.end() ? nullptr : &found->second;
}

const RenderJob* WebSocketProxy::FindJob(const std::string& aId) const
{
    const auto found = _jobs.find(aId);
    return found == _jobs.end() ? nullptr : &found->second;
}

RenderJob* WebSocketProxy::FindJobOf(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    for (auto& [id, job] : _jobs) {
        if (job.Request == aRequest) {
            return &job;
        }
    }
    return nullptr;
}

RenderJob& WebSocketProxy::JobForCurrent(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    if (RenderJob* job = FindJobOf(aRequest)) {
        return *job;
    }
    // A request queued by notification rather than through the channel.
    RenderJob job;
    job.Id = NextId();
    job.Request = aRequest;
    job.SubmittedAt = ServerClockSeconds();
    return _jobs.emplace(job.Id, std::move(job)).first->second;
}

// Takes the start time only while the request is current; a job sent to the writer got its own in
// HandleScreenshotPixels, as the queue may have moved on since. Pruning comes last and may erase
// aJob, so callers must not use it afterwards unless its request is still current.
void WebSocketProxy::Finish(RenderJob& aJob, RenderJob::State aState)
{
    aJob.Final = aState;
    aJob.FinishedAt = ServerClockSeconds();
    const RenderRequestProxy* queue = QueueOf(GetFacade());
    if (queue && queue->GetCurrentRequest() == aJob.Request) {
        aJob.StartedAt = queue->GetCurrentStartTime();
    }
    _finishedOrder.push_back(aJob.Id);
    PruneFinished();
}

// Drops finished jobs, oldest first, that exceed the count or age limit. With 2 kept and 5
// finished, excess is 3 and the three oldest go. If the very oldest is still current, it is
// skipped without lowering the excess, so the second, third and fourth go instead.
void WebSocketProxy::PruneFinished()
{
    const RenderRequestProxy* queue = QueueOf(GetFacade());
    const std::shared_ptr<RenderRequestVO> current = queue ? queue->GetCurrentRequest() : nullptr;
    const double now = ServerClockSeconds();
    std::size_t excess = _finishedOrder.size() > _finishedJobsKept ? _finishedOrder.size() - _finishedJobsKept : 0;
    for (auto entry = _finishedOrder.begin(); entry != _finishedOrder.end();) {
        const RenderJob* job = FindJob(*entry);
        if (!job) {
            entry = _finishedOrder.erase(entry);
            continue;
        }
        const bool tooOld = _finishedJobsMaxAge > 0.0 && now - job->FinishedAt > _finishedJobsMaxAge;
        if (excess == 0 && !tooOld) {
            // Oldest first: the rest are younger.
            break;
        }
        // A cancelled render still runs until its end; its record must see it through.
        if (job == _submitting || (current && job->Request == current)) {
            ++entry;
            continue;
        }
        _jobs.erase(*entry);
        entry = _finishedOrder.erase(entry);
        if (excess > 0) {
            --excess;
        }
    }
}

// The image path is checked before anything is stored, so a bad one leaves no job behind. The
// message starts as a validation error and is replaced or extended when the cause is known more
// exactly.
WebSocketProxy::SubmitResult WebSocketProxy::Submit(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    SubmitResult result;
    result.Message = RenderErrors::GetMessage(RenderError::RENDER_REQUEST_VALIDATION_ERROR);
    RenderRequestProxy* queue = QueueOf(GetFacade());
    if (!aRequest || !queue) {
        return result;
    }
    std::string why;
    if (!ImageOutput::FileNameFor(aRequest->ImagePath, _defaultImageFileName, &why)) {
        AppLogger::LogWarning("WebSocketProxy -> request refused: {0}", why);
        result.Message += ": " + why;
        result.Detail = why;
        result.Field = "ImagePath";
        return result;
    }
    PruneFinished();

    // The job exists before the queue takes the request: a render that starts
    // and fails at once reports to it.
    RenderJob fresh;
    fresh.Id = NextId();
    fresh.Request = aRequest;
    fresh.SubmittedAt = ServerClockSeconds();
    const std::string id = fresh.Id;
    // Marks the job so PruneFinished spares it: if the render fails inside SubmitRequest, the job
    // is already listed as finished while this method still needs it.
    _submitting = &_jobs.emplace(id, std::move(fresh)).first->second;
    const RenderRefusal refusal = queue->SubmitRequest(aRequest, _queueLimit);
    _submitting = nullptr;

    if (refusal != RenderRefusal::NONE) {
        std::erase(_finishedOrder, id);
        _jobs.erase(id);
        result.Why = refusal;
        if (refusal == RenderRefusal::NOT_READY) {
            result.Message = "The render server is not ready yet";
        } else if (refusal == RenderRefusal::QUEUE_FULL) {
            result.Message = "The render queue is full (" + std::to_string(_queueLimit) + " requests)";
        } else if (Text::Trim(aRequest->BikeId).empty()) {
            result.Detail = "BikeId is required";
            result.Field = "BikeId";
        }
        return result;
    }
    result.Accepted = true;
    result.Why = RenderRefusal::NONE;
    result.Id = id;
    // The state is read back because the request may already be rendering or have failed. The -1
    // of a request that is not queued becomes position 0.
    const std::optional<RenderJobStatus> status = GetStatus(id);
    result.State = status ? status->State : RenderJob::State::QUEUED;
    result.Position = status ? std::max(0, status->Position) : 0;
    return result;
}

std::optional<RequestCheck::Problem> WebSocketProxy::CheckAgainstCatalogue(const RenderRequestVO& aRequest) const
{
    const auto* data = GetFacade() ? GetFacade()->Retrieve<ProductDataProxy>() : nullptr;
    return data ? RequestCheck::CheckAgainstCatalogue(aRequest, *data) : std::nullopt;
}

// The order of the tests matters. A job being written may have left the queue already, so it is
// caught first and still counts as rendering. A final state comes next, and only a job that is
// neither final nor rendering gets a queue position.
std::optional<RenderJobStatus> WebSocketProxy::GetStatus(const std::string& aId) const
{
    const RenderJob* job = FindJob(aId);
    if (!job) {
        return std::nullopt;
    }
    RenderJobStatus status;
    status.Id = job->Id;
    status.Error = job->Error;
    status.ErrorText = job->ErrorText;
    status.ErrorDetail = job->ErrorDetail;
    status.ImageFile = job->ImageFile;
    if (job->Writing && !job->Final) {
        status.State = RenderJob::State::RENDERING;
        return status;
    }
    if (job->Final) {
        status.State = *job->Final;
        // A start at 12.0 and an end at 14.5 give 2.5 seconds. For images sent to the writer, this
        // includes the writing and the wait until they are collected.
        if (job->StartedAt >= 0.0) {
            status.RenderSeconds = job->FinishedAt - job->StartedAt;
        }
        return status;
    }
    const RenderRequestProxy* queue = QueueOf(GetFacade());
    if (queue && queue->GetCurrentRequest() == job->Request && queue->IsRendering()) {
        status.State = RenderJob::State::RENDERING;
        return status;
    }
    status.State = RenderJob::State::QUEUED;
    status.Position = queue ? queue->GetQueuePosition(job->Request) : -1;
    return status;
}

// Serves the bytes kept in the job, not the file. Comparing with DONE is also false while Final is
// empty, so unfinished, failed and cancelled jobs all give nullopt.
std::optional<std::vector<std::uint8_t>> WebSocketProxy::GetImage(const std::string& aId) const
{
    const RenderJob* job = FindJob(aId);
    if (!job || job->Final != RenderJob::State::DONE) {
        return std::nullopt;
    }
    return job->Jpeg;
}

// Outcome and state are worked out before Finish, as its pruning may erase the job. A job whose
// image is being written can be cancelled too; CollectImages then deletes the file.
WebSocketProxy::CancelOutcome WebSocketProxy::Cancel(const std::string& aId, RenderJob::State* aState)
{
    RenderJob* job = FindJob(aId);
    if (!job) {
        return CancelOutcome::UNKNOWN;
    }
    const CancelOutcome outcome = job->Final ? CancelOutcome::ALREADY_ENDED : CancelOutcome::CANCELLED;
    if (aState) {
        *aState = job->Final.value_or(RenderJob::State::CANCELLED);
    }
    if (!job->Final) {
        // The queue drops it; a render in progress still ends, and its image is dropped then.
        if (RenderRequestProxy* queue = QueueOf(GetFacade())) {
            queue->CancelRequest(job->Request);
        }
        Finish(*job, RenderJob::State::CANCELLED);
    }
    return outcome;
}

// The collected pointers stay usable through the loop, because Finish prunes only jobs listed as
// finished and those still ahead are not listed yet. Requests queued without a job are not
// counted.
int WebSocketProxy::CancelAll()
{
    std::vector<RenderJob*> open;
    for (auto& [id, job] : _jobs) {
        if (!job.Final) {
            open.push_back(&job);
        }
    }
    if (RenderRequestProxy* queue = QueueOf(GetFacade())) {
        queue->CancelAllRequests();
    }
    for (RenderJob* job : open) {
        Finish(*job, RenderJob::State::CANCELLED);
    }
    return static_cast<int>(open.size());
}

WebSocketProxy::ServerState WebSocketProxy::GetServerState() const
{
    ServerState state;
    state.Instance = _instanceName;
    Mvc::Facade* facade = GetFacade();
    if (const auto* server = facade ? facade->Retrieve<ServerProxy>() : nullptr) {
        state.Ready = server->IsReady();
        state.Connected = server->IsConnected();
        state.Unavailable = server->GetUnavailableModels();
    }
    if (const RenderRequestProxy* queue = QueueOf(facade)) {
        state.Rendering = queue->IsRendering();
        // Counts the whole list, including the head while it renders: one rendering and two
        // waiting give 3.
        state.Queued = static_cast<int>(queue->GetRenderRequestList().size());
        if (state.Rendering) {
            const std::shared_ptr<RenderRequestVO> current = queue->GetCurrentRequest();
            // A request queued by notification has no job until its image or error arrives, so
            // CurrentId can stay unset during its render.
            for (const auto& [id, job] : _jobs) {
                if (job.Request == current) {
                    state.CurrentId = id;
                }
            }
        }
    }
    return state;
}

// Null means that what arrived belongs to no running render, for example one EndCurrentRender
// already closed, and the caller drops it.
RenderRequestProxy* WebSocketProxy::QueueRendering(const std::string& aArrived) const
{
    RenderRequestProxy* queue = QueueOf(GetFacade());
    if (!queue || !queue->IsRenderInProgress()) {
        AppLogger::LogWarning("WebSocketProxy -> {0} without a render in progress", aArrived);
        return nullptr;
    }
    return queue;
}

// The shared path for both image forms; aStore does the part that differs. For a cancelled job
// storing is skipped, yet the render is still ended and completed, or the queue would stay on it.
void WebSocketProxy::TakeImage(const ImageStore& aStore)
{
    RenderRequestProxy* queue = QueueRendering("an image arrived");
    if (!queue) {
        return;
    }
    const std::shared_ptr<RenderRequestVO> current = queue->GetCurrentRequest();
    RenderJob& job = JobForCurrent(current);
    if (!job.Final) {
        std::string why;
        const std::optional<std::filesystem::path> path =
            ImageOutput::PathFor(_outputFolder, current->ImagePath, job.Id + ".jpg", &why);
        if (!path || !aStore(job, *path, why)) {
            AppLogger::LogWarning("WebSocketProxy -> the image of request {0} could not be written: {1}", job.Id, why);
            // HandleRenderError ends and completes the render itself, so this method must return
            // instead of completing the request a second time.
            HandleRenderError(RenderError::SCREENSHOT_WRITE_ERROR,
                              RenderErrors::GetMessage(RenderError::SCREENSHOT_WRITE_ERROR));
            return;
        }
    }
    queue->EndCurrentRender();
    CompleteCurrent(current, false);
}

// Writes the file within the call. Finish runs while the request is still current, which gives it
// the start time and keeps pruning from erasing the job that the log line uses next.
void WebSocketProxy::HandleScreenshotComplete(const std::vector<std::uint8_t>& aBytes, const std::string& aExtension)
{
    TakeImage([&](RenderJob& aJob, const std::filesystem::path& aPath, std::string& aError) {
        if (!Os::EnsureFolder(_outputFolder, &aError) ||
            !Os::WriteFileAtomic(aPath, std::string_view(reinterpret_cast<const char*>(aBytes.data()), aBytes.size()),
                                 &aError)) {
            return false;
        }
        aJob.Jpeg = aBytes;
        aJob.ImageFile = aPath.filename().string();
        Finish(aJob, RenderJob::State::DONE);
        AppLogger::Log("WebSocketProxy -> request {0} rendered to {1} ({2})", aJob.Id, aPath.string(), aExtension);
        return true;
    });
}

// Posts the pixels and reports success at once, so the queue can start the next render while the
// image is written. A write failure shows up later, in CollectImages, and fails only this job.
void WebSocketProxy::HandleScreenshotPixels(Render::ImageData aPixels, int aQuality)
{
    TakeImage([&](RenderJob& aJob, const std::filesystem::path& aPath, std::string&) {
        aJob.Writing = true;
        // Recorded now, since the queue may have another current request by the time the job
        // finishes.
        aJob.StartedAt = QueueOf(GetFacade())->GetCurrentStartTime();
        _writer.Post(ImageWriter::Task{aJob.Id, std::move(aPixels), aQuality, aPath});
        // One routine serves all pending images. Without an application behaviour none starts, and
        // the results wait for another CollectImages call, such as the one in OnRemove.
        if (!_collecting) {
            if (auto* application = GetFacade()->Retrieve<ApplicationProxy>();
                application && application->GetApplicationBehaviour()) {
                _collecting = true;
                const std::string key = GetFacade()->GetMultitonKey();
                application->StartCoroutine(Engine::RoutineFactory([key] { return CollectImagesEachFrame(key); }));
            }
        }
        return true;
    });
}

// Matches results to jobs by id, because the queue may have moved on to other requests since the
// pixels were posted.
void WebSocketProxy::CollectImages()
{
    for (ImageWriter::Result& result : _writer.TakeResults()) {
        RenderJob* job = FindJob(result.Id);
        if (!job || job->Final) {
            // Cancelled (or forgotten) while it was written: its image is dropped.
            if (result.Ok) {
                std::error_code ignored;
                std::filesystem::remove(result.Path, ignored);
            }
            continue;
        }
        job->Writing = false;
        if (!result.Ok) {
            job->Error = result.Error;
            job->ErrorText = RenderErrors::GetMessage(result.Error);
            job->ErrorDetail = result.Detail;
            AppLogger::LogWarning("WebSocketProxy -> the image of request {0} could not be written: {1}", job->Id,
                                  result.Detail);
            Finish(*job, RenderJob::State::FAILED);
            continue;
        }
        job->Jpeg = std::move(result.Jpeg);
        job->ImageFile = result.Path.filename().string();
        // Before Finish: its pruning may forget the job.
        AppLogger::Log("WebSocketProxy -> request {0} rendered to {1} (.jpg)", job->Id, result.Path.string());
        Finish(*job, RenderJob::State::DONE);
    }
    // Releasing the flag lets the next posted image start a new routine.
    if (_writer.GetPending() == 0) {
        _collecting = false;
    }
}

// Fails the render in progress. EndCurrentRender closes it to further errors and returns the
// detail, but the request stays current until completed. That keeps Finish from pruning the job,
// so its id can still be logged. A job already cancelled keeps that state.
void WebSocketProxy::HandleRenderError(RenderError aError, const std::string& aMessage)
{
    if (aError == RenderError::RENDER_REQUEST_VALIDATION_ERROR) {
        // It concerns a request being added (refused as the add's result), never the one rendering.
        return;
    }
    RenderRequestProxy* queue = QueueRendering(aMessage);
    if (!queue) {
        return;
    }
    const std::string detail = queue->EndCurrentRender();
    const std::shared_ptr<RenderRequestVO> current = queue->GetCurrentRequest();
    RenderJob& job = JobForCurrent(current);
    if (!job.Final) {
        job.Error = aError;
        job.ErrorText = aMessage;
        job.ErrorDetail = detail;
        Finish(job, RenderJob::State::FAILED);
    }
    AppLogger::LogWarning("WebSocketProxy -> request {0} failed: {1}{2}", job.Id, aMessage,
                          detail.empty() ? std::string() : " (" + detail + ")");
    // One frame later, so the queue never starts the next render from inside this one's failure.
    CompleteCurrent(current, true);
}

// Deferring needs an application behaviour to run the routine; without one the request is
// completed directly rather than left at the head of the queue.
void WebSocketProxy::CompleteCurrent(const std::shared_ptr<RenderRequestVO>& aRequest, bool aDeferred)
{
    Mvc::Facade* facade = GetFacade();
    RenderRequestProxy* queue = QueueOf(facade);
    if (!queue) {
        return;
    }
    auto* application = facade->Retrieve<ApplicationProxy>();
    if (aDeferred && application && application->GetApplicationBehaviour()) {
        const std::string key = facade->GetMultitonKey();
        // Key and request are captured by value, because this call's locals and its reference
        // parameter may be gone when the routine runs.
        application->StartCoroutine(Engine::RoutineFactory([key, aRequest] { return CompleteLater(key, aRequest); }));
        return;
    }
    queue->SetRenderComplete(aRequest);
}
