#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>

class RenderRequestProxy;
class RenderRequestVO;

// Turns the queue notifications into render request proxy calls.
class RenderRequestCommand : public Mvc::SimpleCommand {
public:
    // The handlers of the notes BikeloftServerNotes::Register maps to this command.
    void AddRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    void OnServerReady(const bool& aReady);
    void CancelCurrentRequest();
    void CancelSpecificRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    void CancelAllRequests();
    void CompleteRequest(const std::shared_ptr<RenderRequestVO>& aRequest);

private:
    RenderRequestProxy* GetProxy() const;
};
