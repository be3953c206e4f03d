#pragma once

#include "src/renderserver/channel/ImageWriter.h"
#include "src/renderserver/channel/RenderJob.h"
#include "src/renderserver/channel/RenderJobService.h"
#include "src/renderserver/flow/RenderImageSink.h"
#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"

#include "platform/mvc/Proxy.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RenderHttpChannel;
class RenderRequestProxy;

// The request channel's side on the main thread: it hands requesters'
// submissions and cancels to the queue, keeps each request's
// status, receives the image or the error of the current render, writes the
// image below the output folder and completes the request so the queue goes
// on. The HTTP transport (when enabled) reaches it only as its RenderJobService,
// on the main thread.
class WebSocketProxy : public Mvc::Proxy, public RenderJobService, public RenderImageSink {
public:
    static constexpr const char* NAME = "WebSocketProxy";

    WebSocketProxy();
    ~WebSocketProxy() override;

    // Starts the HTTP transport when the settings ask for it.
    void OnRegister() override;
    // Stops the transport; requesters can no longer reach the server.
    void OnRemove() override;

    // Whether requesters can reach the server.
    void SetConnected(bool aConnected);

    SubmitResult Submit(const std::shared_ptr<RenderRequestVO>& aRequest) override;
    std::optional<RequestCheck::Problem> CheckAgainstCatalogue(const RenderRequestVO& aRequest) const override;
    std::optional<RenderJobStatus> GetStatus(const std::string& aId) const override;
    std::optional<std::vector<std::uint8_t>> GetImage(const std::string& aId) const override;
    CancelOutcome Cancel(const std::string& aId, RenderJob::State* aState = nullptr) override;
    int CancelAll() override;
    ServerState GetServerState() const override;

    // The end of a capture: the image of the current request.
    void HandleScreenshotComplete(const std::vector<std::uint8_t>& aBytes, const std::string& aExtension);
    // The end of a capture as raw pixels: the queue goes on at once while the
    // JPEG is encoded and written on the image writer's thread; the job stays
    // "rendering" until its file is written.
    void HandleScreenshotPixels(Render::ImageData aPixels, int aQuality) override;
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
    // Stores the image of a job at its path: false with the reason when it cannot.
    using ImageStore = std::function<bool(RenderJob&, const std::filesystem::path&, std::string&)>;

    // The queue, when an arriving image or error has a render in progress to
    // belong to; null (and a warning naming aArrived) without one.
    RenderRequestProxy* QueueRendering(const std::string& aArrived) const;
    // The current render's image, stored by aStore; the queue goes on.
    void TakeImage(const ImageStore& aStore);
    void Finish(RenderJob& aJob, RenderJob::State aState);
    void CompleteCurrent(const std::shared_ptr<RenderRequestVO>& aRequest, bool aDeferred);
    // Forgets finished jobs beyond the count or the age, never the one rendering.
    void PruneFinished();
    void ReadSettings();
    std::string NextId() const;

    std::map<std::string, RenderJob> _jobs;
    std::deque<std::string> _finishedOrder;
    // The job of the request being submitted: never pruned before the queue has answered.
    RenderJob* _submitting = nullptr;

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
