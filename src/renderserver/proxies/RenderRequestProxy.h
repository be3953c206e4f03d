#pragma once

#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"
#include "src/renderserver/records/RenderStatus.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/Proxy.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RenderCapture;
class RenderFlow;

// The first-in, first-out queue of render requests. The head request stays
// in the queue while it renders; one request renders at a time, and only
// while the server is ready and its channel connected. Taking a request
// makes its RenderFlow, which holds that render's state until the request
// completes.
class RenderRequestProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "RenderRequestProxy";

    using RequestList = std::vector<std::shared_ptr<RenderRequestVO>>;

    RenderRequestProxy();

    // False when the request is refused (none, or no BikeId: the validation error is sent).
    bool AddRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    // Adds and, unless a request renders, starts the queue; false when the request is refused.
    bool TakeRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    // A requester's request: an invalid one is refused first, then any while
    // the server is not ready or aLimit requests wait; else as TakeRequest.
    RenderRefusal SubmitRequest(const std::shared_ptr<RenderRequestVO>& aRequest, std::size_t aLimit);
    bool ValidateRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    void UnifyRequest(RenderRequestVO& aRequest);
    void CancelRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    void CancelAllRequests();

    // The request rendering, from its start until its completion; null while idle.
    std::shared_ptr<RenderRequestVO> GetCurrentRequest() const;
    // The current request's render; null while idle.
    const std::shared_ptr<RenderFlow>& GetCurrentRender() const { return _current; }
    RenderStatus GetRenderStatus() const { return _renderStatus; }
    bool IsRendering() const { return _current && _renderStatus == RenderStatus::RENDERING; }
    // Whether the current render still waits for its image or its error.
    bool IsRenderInProgress() const;
    // Ends the current render, so later answers and errors of it are ignored;
    // what exactly failed in it (a part's name, say), empty when nothing more is known.
    std::string EndCurrentRender();
    // ServerClockSeconds() at the start of the current render; 0 while idle.
    double GetCurrentStartTime() const;
    // The capture target and image every render of this queue uses.
    const std::shared_ptr<RenderCapture>& GetCapture() const { return _capture; }

    void StartRenderQueue();
    void StartNextRenderRequest();
    // Only the current request completes; any other is just taken out of the queue.
    void SetRenderComplete(const std::shared_ptr<RenderRequestVO>& aRequest);

    const RequestList& GetRenderRequestList() const { return renderRequestList; }
    // Position in the queue from 0 (the head); -1 when not queued.
    int GetQueuePosition(const std::shared_ptr<RenderRequestVO>& aRequest) const;

private:
    static Engine::Routine WatchRender(std::weak_ptr<Mvc::Proxy> aProxy, std::weak_ptr<RenderFlow> aRender,
                                       double aSeconds);
    void StartWatchdog();
    void CheckWatchdog(const std::shared_ptr<RenderFlow>& aRender, double aSeconds);
    bool MayRender() const;

    RequestList renderRequestList;
    std::shared_ptr<RenderFlow> _current;
    RenderStatus _renderStatus = RenderStatus::IDLE;
    std::shared_ptr<RenderCapture> _capture;
};
