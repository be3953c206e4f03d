#pragma once

#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"
#include "src/renderserver/records/RenderStatus.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/Proxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The first-in, first-out queue of render requests. The head request stays
// in the queue while it renders; one request renders at a time, and only
// while the server is ready and its channel connected.
class RenderRequestProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "RenderRequestProxy";

    // How far the current render has come; the flow's steps act only in
    // their own stage, so a late answer meant for an earlier request is ignored.
    enum class RenderStage { NONE, LOADING_MODEL, SWITCHING_SCENE, CAPTURING, ENDED };

    using RequestList = std::vector<std::shared_ptr<RenderRequestVO>>;

    RenderRequestProxy();

    void AddRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    bool ValidateRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    void UnifyRequest(RenderRequestVO& aRequest);
    void CancelRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    void CancelAllRequests();

    const std::shared_ptr<RenderRequestVO>& GetCurrentRequest() const { return _currentRequestVO; }
    RenderStatus GetRenderStatus() const { return _renderStatus; }
    bool IsRendering() const { return _currentRequestVO && _renderStatus == RenderStatus::RENDERING; }

    void StartRenderQueue();
    void StartNextRenderRequest();
    // Only the current request completes; any other is just taken out of the queue.
    void SetRenderComplete(const std::shared_ptr<RenderRequestVO>& aRequest);

    const RequestList& GetRenderRequestList() const { return renderRequestList; }
    // Position in the queue from 0 (the head); -1 when not queued.
    int GetQueuePosition(const std::shared_ptr<RenderRequestVO>& aRequest) const;

    RenderStage GetRenderStage() const { return _stage; }
    void SetRenderStage(RenderStage aStage) { _stage = aStage; }
    // The model code the current render waits for from the model loader.
    const std::string& GetExpectedModelCode() const { return _expectedModelCode; }
    void SetExpectedModelCode(const std::string& aCode) { _expectedModelCode = aCode; }

    // What exactly failed in the current render (a part's name, say), for
    // the requester; the render error that follows takes it.
    void SetErrorDetail(std::string aDetail) { _errorDetail = std::move(aDetail); }
    std::string TakeErrorDetail() { return std::exchange(_errorDetail, std::string()); }

    // ServerClockSeconds() at the start of the current render.
    double GetCurrentStartTime() const { return _currentStartTime; }

    // The error a render stuck in aStage ends with.
    static RenderError ErrorOfStage(RenderStage aStage);

private:
    static Engine::Routine WatchRender(std::weak_ptr<Mvc::Proxy> aProxy, std::uint64_t aSerial, double aSeconds);
    void StartWatchdog();
    void CheckWatchdog(std::uint64_t aSerial, double aSeconds);
    bool MayRender() const;

    RequestList renderRequestList;
    std::shared_ptr<RenderRequestVO> _currentRequestVO;
    RenderStatus _renderStatus = RenderStatus::IDLE;

    RenderStage _stage = RenderStage::NONE;
    std::string _expectedModelCode;
    std::uint64_t _renderSerial = 0;
    double _currentStartTime = 0.0;
    std::string _errorDetail;
};
