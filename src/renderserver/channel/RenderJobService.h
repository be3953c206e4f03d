#pragma once

#include "src/renderserver/channel/RenderJob.h"
#include "src/renderserver/channel/RequestCheck.h"
#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"
#include "src/renderserver/records/RenderStatus.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a transport of the request channel asks of the server, on the main
// thread: take a request, tell a job's state or image, cancel jobs, tell the
// server's state. WebSocketProxy answers it; the HTTP transport knows no more.
class RenderJobService {
public:
    using Refusal = RenderRefusal;

    enum class CancelOutcome { UNKNOWN, CANCELLED, ALREADY_ENDED };

    struct SubmitResult {
        bool Accepted = false;
        Refusal Why = Refusal::INVALID;
        // What in the request was wrong, for the requester; empty when not known.
        std::string Detail;
        // The request field the refusal is about; empty when none is.
        std::string Field;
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

    virtual ~RenderJobService() = default;

    // Queues the request as the render flow takes it: its own fallbacks apply
    // to what it cannot use (Part sizes, colours, parts and environments).
    virtual SubmitResult Submit(const std::shared_ptr<RenderRequestVO>& aRequest) = 0;
    // What of a requester's request names nothing the loaded catalogue knows
    // (RequestCheck::CheckAgainstCatalogue); the transport refuses it.
    virtual std::optional<RequestCheck::Problem> CheckAgainstCatalogue(const RenderRequestVO& aRequest) const = 0;
    virtual std::optional<RenderJobStatus> GetStatus(const std::string& aId) const = 0;
    // The JPEG of a finished job; nothing when the job is unknown or has no image.
    virtual std::optional<std::vector<std::uint8_t>> GetImage(const std::string& aId) const = 0;
    // A job that has ended stays as it was (aState tells).
    virtual CancelOutcome Cancel(const std::string& aId, RenderJob::State* aState = nullptr) = 0;
    // The number of jobs cancelled.
    virtual int CancelAll() = 0;
    virtual ServerState GetServerState() const = 0;
};
