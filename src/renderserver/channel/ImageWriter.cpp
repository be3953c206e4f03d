/*
 * Hands captured frames from the posting thread to one worker thread and collects the outcomes.
 * Post queues a task, Work takes it off the queue and calls Run without the lock, and the result
 * waits until TakeResults fetches it. One mutex guards the queue, the results, the busy count and
 * the stop flag. The destructor sets that flag and joins the worker, which empties the queue
 * first.
 */
#include "src/renderserver/channel/ImageWriter.h"

#include "platform/os/Files.h"

#include <string_view>
#include <utility>

ImageWriter::~ImageWriter()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) {
        _worker.join();
    }
}

void ImageWriter::Post(Task aTask)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _tasks.push_back(std::move(aTask));
        ++_busy;
        if (!_worker.joinable()) {
            _worker = std::thread([this] { Work(); });
        }
    }
    _wake.notify_one();
}

std::vector<ImageWriter::Result> ImageWriter::TakeResults()
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<Result> results = std::move(_results);
    _results.clear();
    _busy -= results.size();
    return results;
}

void ImageWriter::WaitIdle()
{
    std::unique_lock<std::mutex> lock(_mutex);
    // A task being encoded is in neither container but still counts as busy: with 3 posted, 2
    // results and 1 in Run, 3 != 2 keeps the wait going.
    _idle.wait(lock, [this] { return _tasks.empty() && _busy == _results.size(); });
}

std::size_t ImageWriter::GetPending() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _busy;
}

ImageWriter::Result ImageWriter::Run(const Task& aTask)
{
    Result result;
    result.Id = aTask.Id;
    result.Path = aTask.Path;
    result.Jpeg = Render::ImageFile::EncodeJpeg(aTask.Pixels, aTask.Quality);
    if (result.Jpeg.empty()) {
        result.Error = RenderError::SCREENSHOT_GENERATION_ERROR;
        result.Detail = "the captured frame could not be encoded";
        return result;
    }
    if (!aTask.Path.empty()) {
        std::string error;
        if (!Os::EnsureFolder(aTask.Path.parent_path(), &error) ||
            !Os::WriteFileAtomic(
                aTask.Path, std::string_view(reinterpret_cast<const char*>(result.Jpeg.data()), result.Jpeg.size()),
                &error)) {
            result.Error = RenderError::SCREENSHOT_WRITE_ERROR;
            result.Detail = error;
            return result;
        }
    }
    result.Ok = true;
    return result;
}

void ImageWriter::Work()
{
    std::unique_lock<std::mutex> lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
        // Tested instead of _stopping, so a stop with tasks left still works through them.
        if (_tasks.empty()) {
            return;
        }
        Task task = std::move(_tasks.front());
        _tasks.pop_front();
        // Run encodes and writes without the lock, so Post and TakeResults need not wait for it.
        lock.unlock();
        Result result = Run(task);
        lock.lock();
        _results.push_back(std::move(result));
        _idle.notify_all();
    }
}
