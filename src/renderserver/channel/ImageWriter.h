#pragma once

#include "src/renderserver/records/RenderError.h"

#include "platform/render/ImageFile.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Encodes captured frames to JPEG and writes them on a worker thread, so the
// next request's drawing overlaps the encoding and the file write. Only the
// pixel copy crosses threads; results are taken back on the main thread.
class ImageWriter {
public:
    struct Task {
        std::string Id;
        Render::ImageData Pixels;
        int Quality = 80;
        // The file to write; empty: encode only.
        std::filesystem::path Path;
    };

    struct Result {
        std::string Id;
        bool Ok = false;
        std::vector<std::uint8_t> Jpeg;
        std::filesystem::path Path;
        // When not Ok: the failed step and why.
        RenderError Error = RenderError::SCREENSHOT_GENERATION_ERROR;
        std::string Detail;
    };

    ImageWriter() = default;
    // Finishes the tasks already posted before the worker ends.
    ~ImageWriter();

    ImageWriter(const ImageWriter&) = delete;
    ImageWriter& operator=(const ImageWriter&) = delete;

    void Post(Task aTask);
    // The results finished so far, oldest first.
    std::vector<Result> TakeResults();
    // Blocks until every posted task has its result.
    void WaitIdle();
    // Tasks posted whose results have not been taken yet.
    std::size_t GetPending() const;

    // The work of one task, on the calling thread.
    static Result Run(const Task& aTask);

private:
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Task> _tasks;
    std::vector<Result> _results;
    std::size_t _busy = 0;
    bool _stopping = false;
    std::thread _worker;
};
