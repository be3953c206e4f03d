#pragma once

#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One request as the channel's requester sees it, from submission to its
// image or error.
struct RenderJob {
    enum class State { QUEUED, RENDERING, DONE, FAILED, CANCELLED };

    std::string Id;
    std::shared_ptr<RenderRequestVO> Request;
    // Set once the job has ended; until then the queue tells the state.
    std::optional<State> Final;
    std::optional<RenderError> Error;
    std::string ErrorText;
    std::string ErrorDetail;
    std::vector<std::uint8_t> Jpeg;
    // The file name written below the output folder.
    std::string ImageFile;
    double SubmittedAt = 0.0;
    double StartedAt = -1.0;
    double FinishedAt = -1.0;
    // Captured, its JPEG still being encoded or written.
    bool Writing = false;

    static const char* StateName(State aState);
};

// What a status query answers, copied out on the main thread.
struct RenderJobStatus {
    std::string Id;
    RenderJob::State State = RenderJob::State::QUEUED;
    // Requests ahead of it in the queue; -1 once it is no longer queued.
    int Position = -1;
    std::optional<RenderError> Error;
    std::string ErrorText;
    std::string ErrorDetail;
    std::string ImageFile;
    // Seconds from the start of its render to its end; -1 until then.
    double RenderSeconds = -1.0;
};
