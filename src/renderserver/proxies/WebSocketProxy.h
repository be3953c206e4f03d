#pragma once

#include "src/renderserver/channel/ImageWriter.h"
#include "src/renderserver/channel/RenderJob.h"
#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"

#include "platform/mvc/Proxy.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RenderHttpChannel;
class RenderRequestProxy;

// The request channel's side on the main thread: it turns requesters'
// submissions and cancels into queue notifications, keeps each request's
// status, receives the image or the error of the current render, writes the
// image below the output folder and completes the request so the queue goes
// on. The HTTP transport (when enabled) only calls in here, on the main thread.
class WebSocketProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "WebSocketProxy";

    // Why a submission was refused: a bad request, or one the server cannot
    // take now (try again later).
    enum class Refusal { NONE, INVALID, NOT_READY, QUEUE_FULL };

    enum class CancelOutcome { UNKNOWN, CANCELLED, ALREADY_ENDED };

    struct SubmitResult {
        bool Accepted = false;
        Refusal Why = Refusal::INVALID;
        // What in the request was wrong, for the requester; empty when not known.
        std::string Detail;
        std::string Id;
        // Requests ahead of it; 0 when it renders now or next.
        int Position = 0;
        RenderJob::State State = RenderJob::State::QUEUED;
        RenderError Error = RenderError::RENDER_REQUEST_VALIDATION_ERROR;
        std::string Message;
    };

    struct ServerState {
        bool Ready = false;
        bool Connected = false;
        bool Rendering = false;
        int Queued = 0;
        std::string CurrentId;
        // The instance name; empty when unnamed.
        std::string Instance;
        // Bike id -> why it cannot be rendered.
        std::map<std::string, std::string> Unavailable;
    };

    WebSocketProxy();
    ~WebSocketProxy() override;

    // Starts the HTTP transport when the settings ask for it.
    void OnRegister() override;
    // Stops the transport; requesters can no longer reach the server.
    void OnRemove() override;

    // Whether requesters can reach the server.
    void SetConnected(bool aConnected);

    SubmitResult Submit(const std::shared_ptr<RenderRequestVO>& aRequest);
    std::optional<RenderJobStatus> GetStatus(const std::string& aId) const;
    // The JPEG of a finished job; nothing when the job is unknown or has no image.
    std::optional<std::vector<std::uint8_t>> GetImage(const std::string& aId) const;
    // A job that has ended stays as it was (aState tells).
    CancelOutcome Cancel(const std::string& aId, RenderJob::State* aState = nullptr);
    // The number of jobs cancelled.
    int CancelAll();
    ServerState GetServerState() const;

    // The end of a capture: the image of the current request.
    void HandleScreenshotComplete(const std::vector<std::uint8_t>& aBytes, const std::string& aExtension);
    // The end of a capture as raw pixels: the queue goes on at once while the
    // JPEG is encoded and written on the image writer's thread; the job stays
    // "rendering" until its file is written.
    void HandleScreenshotPixels(Render::ImageData aPixels, int aQuality);
    // Takes the writer's finished images into their jobs (each frame while any are pending).
    void CollectImages();
    // Images still being encoded or written.
    std::size_t GetPendingImages() const { return _writer.GetPending(); }
    // A render error with the requester's message.
    void HandleRenderError(RenderError aError, const std::string& aMessage);

    // Folder the images are written to.
    std::filesystem::path GetOutputFolder() const;
    const std::string& GetDefaultImageFileName() const { return _defaultImageFileName; }
    // The port the HTTP transport listens on; 0 without one.
    int GetChannelPort() const;
    // The address the HTTP transport listens on; empty without one.
    std::string GetChannelHost() const;

private:
    RenderJob* FindJob(const std::string& aId);
    const RenderJob* FindJob(const std::string& aId) const;
    RenderJob* FindJobOf(const std::shared_ptr<RenderRequestVO>& aRequest);
    RenderJob& JobForCurrent(const std::shared_ptr<RenderRequestVO>& aRequest);
    // The request an arriving image belongs to; null (and a warning) without a render in progress.
    std::shared_ptr<RenderRequestVO> CurrentForImage(RenderRequestProxy* aQueue) const;
    void Finish(RenderJob& aJob, RenderJob::State aState);
    void CompleteCurrent(const std::shared_ptr<RenderRequestVO>& aRequest, bool aDeferred);
    // Forgets finished jobs beyond the count or the age, never the one rendering.
    void PruneFinished();
    void ReadSettings();
    std::string NextId() const;

    std::map<std::string, RenderJob> _jobs;
    std::deque<std::string> _finishedOrder;
    // The request being submitted: a validation error during its add belongs to it.
    RenderJob* _submitting = nullptr;
    std::optional<RenderError> _submitError;

    std::filesystem::path _outputFolder;
    std::string _defaultImageFileName = "image.jpg";
    std::size_t _finishedJobsKept = 1000;
    double _finishedJobsMaxAge = 3600.0;
    std::size_t _queueLimit = 1000;
    std::string _instanceName;
    std::unique_ptr<RenderHttpChannel> _channel;
    ImageWriter _writer;
    bool _collecting = false;
};
