/*
 * Decodes a clip on a background thread and shows its pictures in a texture at the player's own
 * time. Prepare resolves the clip to a file and starts a Worker, which keeps a short queue filled.
 * Update, on the main thread, first picks up whether the worker opened or failed, then takes the
 * due pictures from the queue. The two threads meet only in the Worker's fields, guarded by its
 * mutex, and one condition variable wakes both sides. The thread is always joined before its
 * Worker is destroyed.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/content/Resources.h"
#include "platform/engine/Log.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"
#include "platform/os/Files.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Texture2D.h"
#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Video {

namespace {

// Pictures decoded ahead: enough to cover a slow frame, few enough to keep memory small.
constexpr std::size_t kQueuedFrames = 4;
// How long a fixed-step frame waits for its picture before going on without it.
constexpr std::chrono::seconds kFrameWait{5};
// The last picture of a whole clip starts within this of its length.
constexpr double kShortBy = 0.5;

// A path below aRoot, each "/"-separated part a plain name.
std::optional<std::filesystem::path> JoinResource(const std::filesystem::path& aRoot, const std::string& aPath)
{
    if (aRoot.empty())
        return std::nullopt;
    std::optional<std::filesystem::path> file = aRoot;
    std::size_t start = 0;
    // "Videos/Attract.webm" gives "Videos", then start moves to 7 and gives "Attract.webm". Once
    // SafeJoin refuses a part the loop ends, and the result is none.
    while (file && start <= aPath.size()) {
        const std::size_t slash = aPath.find('/', start);
        const std::string part = aPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        file = Os::SafeJoin(*file, part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::error_code error;
    // With an error_code a missing or unreadable path counts as false instead of throwing. A
    // directory is no clip either.
    if (!file || !std::filesystem::is_regular_file(*file, error))
        return std::nullopt;
    return file;
}

} // namespace

// State shared by the player and its decoding thread. Frames, Stopping, Opened and Ended change
// under Mutex and are followed by a notify on Changed, because both threads sleep on predicates
// over these fields; a change without the notify could leave the other side asleep.
struct VideoPlayer::Worker {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<VideoFrame> Frames;
    bool Stopping = false;
    bool Opened = false;
    bool Failed = false;
    bool Ended = false;
    std::string Error;
    int Width = 0;
    int Height = 0;
    double Duration = 0.0;
    // Set before the thread starts and not changed afterwards, so the worker reads it without the
    // lock. A later SetLooping on the player does not reach a running worker.
    bool Looping = false;
    std::thread Thread;

    void Run(const std::filesystem::path& aFile)
    {
        VideoDecoder decoder;
        if (!decoder.Open(aFile)) {
            Finish(true, decoder.GetError());
            return;
        }
        {
            std::lock_guard lock(Mutex);
            // Stored under the same lock as the size and length, so a reader that sees Opened also
            // sees their final values.
            Opened = true;
            Width = decoder.GetWidth();
            Height = decoder.GetHeight();
            Duration = decoder.GetDuration();
        }
        Changed.notify_all();
        double offset = 0.0;
        double last = offset;
        bool any = false;
        bool anyThisPass = false;
        while (true) {
            {
                std::unique_lock lock(Mutex);
                // Keeps the queue at kQueuedFrames pictures or fewer: only this thread adds to it,
                // so the room found here is still there after decoding. The lock is released
                // before Next(), which lets the main thread take pictures meanwhile.
                Changed.wait(lock, [this] { return Stopping || Frames.size() < kQueuedFrames; });
                if (Stopping)
                    return;
            }
            std::optional<VideoFrame> frame = decoder.Next();
            if (!frame) {
                if (!decoder.GetError().empty()) {
                    Finish(true, decoder.GetError());
                    return;
                }
                // A clip cut short ends well before the length its header gives.
                if (Duration > 0.0 && last - offset + kShortBy < Duration) {
                    Finish(true, "the clip ends after " + std::to_string(last - offset) + " s of " +
                                     std::to_string(Duration) + " s: it is damaged or cut short");
                    return;
                }
                // A pass without a single picture would loop for ever.
                if (!Looping || !anyThisPass || !decoder.Rewind()) {
                    Finish(!any, any ? std::string() : "the clip holds no picture");
                    return;
                }
                // Times keep rising across loops. With a length of 2.0 s and a last picture at
                // 1.96 s, the second pass starts at 2.0; with no known length it starts a sixtieth
                // of a second after that picture, about 1.977.
                offset = std::max(offset + Duration, last + 1.0 / 60.0);
                anyThisPass = false;
                continue;
            }
            frame->Time += offset;
            last = frame->Time;
            any = anyThisPass = true;
            {
                std::lock_guard lock(Mutex);
                Frames.push_back(std::move(*frame));
            }
            Changed.notify_all();
        }
    }

    // Publishes the outcome in one step, with Ended telling waiters that no more pictures will
    // come. Queued pictures stay: after a normal end the player still shows them, after a failure
    // Update discards them with the worker.
    void Finish(bool aFailed, const std::string& aError)
    {
        {
            std::lock_guard lock(Mutex);
            Failed = aFailed;
            Error = aError;
            Ended = true;
        }
        Changed.notify_all();
    }
};

void VideoPlayer::DescribeProperties(Engine::PropertyTable<VideoPlayer> aTable)
{
    aTable.Field("clip", &VideoPlayer::_clip).Field("looping", &VideoPlayer::_looping);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer()
{
    EndWorker();
}

void VideoPlayer::SetClip(const std::string& aResourcePath)
{
    Stop();
    _clip = aResourcePath;
    // ResolveClip prefers the file to the resource path, so a leftover file would hide the new
    // clip.
    _clipFile.clear();
}

void VideoPlayer::SetClipFile(const std::filesystem::path& aFile)
{
    Stop();
    _clip.clear();
    _clipFile = aFile;
}

// Turns whichever clip is set into an existing regular file, or returns none with the reason in
// aError.
std::optional<std::filesystem::path> VideoPlayer::ResolveClip(std::string& aError) const
{
    const std::string name = _clipFile.empty() ? _clip : _clipFile.string();
    // Addresses are refused whatever their scheme: clips are local.
    if (name.find("://") != std::string::npos || (!_clipFile.empty() && name.find(':') != std::string::npos)) {
        aError = "only local clips are played, not " + name;
        return std::nullopt;
    }
    if (!_clipFile.empty()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(_clipFile, error))
            return _clipFile;
        aError = "no clip at " + name;
        return std::nullopt;
    }
    if (_clip.empty()) {
        aError = "no clip set";
        return std::nullopt;
    }
    // The content folder comes first, so a clip there hides a generated one of the same path.
    if (auto file = JoinResource(Engine::Resources::GetRoot(), _clip))
        return file;
    if (auto file = JoinResource(Engine::Resources::GetGeneratedRoot(), _clip))
        return file;
    aError = "no built-in clip " + _clip;
    return std::nullopt;
}

// Does nothing while a worker exists or the clip is prepared. A clip that cannot be resolved is
// only noted in _pendingError, so its ErrorReceived comes from Update, as the worker's failures
// do.
void VideoPlayer::Prepare()
{
    if (_worker || _prepared)
        return;
    _pendingError.reset();
    std::string error;
    std::optional<std::filesystem::path> file = ResolveClip(error);
    if (!file) {
        _pendingError = error;
        return;
    }
    _worker = std::make_unique<Worker>();
    _worker->Looping = _looping;
    // The thread holds a plain pointer to the Worker, valid because EndWorker joins the thread
    // before freeing it. The path is copied into the thread, so later changes to the player's clip
    // cannot touch it.
    Worker* worker = _worker.get();
    _worker->Thread = std::thread([worker, path = *file] { worker->Run(path); });
}

void VideoPlayer::Play()
{
    _time = 0.0;
    if (_prepared) {
        _playing = true;
        return;
    }
    // Must be set for Update to start playback once the worker has opened the clip; Prepare alone
    // leaves the player idle.
    _playWhenPrepared = true;
    Prepare();
}

// Stops and frees the worker, waiting for a picture being decoded to be done. Without a worker it
// does nothing, so Stop, OnDestroy and the destructor may follow one another.
void VideoPlayer::EndWorker()
{
    if (!_worker)
        return;
    {
        // Setting the flag under the lock keeps the worker from missing it between testing its
        // predicate and falling asleep. The lock must be gone before join, since the worker needs
        // it to see the flag.
        std::lock_guard lock(_worker->Mutex);
        _worker->Stopping = true;
    }
    _worker->Changed.notify_all();
    if (_worker->Thread.joinable())
        _worker->Thread.join();
    _worker.reset();
}

void VideoPlayer::Stop()
{
    EndWorker();
    _pendingError.reset();
    _prepared = false;
    _playing = false;
    _playWhenPrepared = false;
    _time = 0.0;
    _texture.reset();
}

void VideoPlayer::OnDisable()
{
    Stop();
}

void VideoPlayer::OnDestroy()
{
    EndWorker();
}

void VideoPlayer::Update()
{
    if (_pendingError) {
        // Copied and cleared before the event, because a listener may call Prepare or Stop, which
        // reset _pendingError.
        const std::string error = *_pendingError;
        _pendingError.reset();
        _playWhenPrepared = false;
        Engine::Log::Warning("VideoPlayer: " + error);
        ErrorReceived.Invoke(*this, error);
        return;
    }
    if (!_worker)
        return;
    bool failed = false;
    bool opened = false;
    std::string error;
    {
        std::unique_lock lock(_worker->Mutex);
        // A fixed-step run waits for the clip to open as it waits for its
        // pictures: its frames would otherwise outrun the decoder.
        if (!_prepared && Engine::Time::GetCaptureDeltaTime() > 0.0f)
            _worker->Changed.wait_for(lock, kFrameWait, [this] { return _worker->Opened || _worker->Ended; });
        // The outcome is copied out so that the rest runs unlocked: EndWorker takes this mutex
        // itself and then destroys it.
        failed = _worker->Failed;
        error = _worker->Error;
        opened = _worker->Opened;
        if (opened && !_prepared) {
            _width = _worker->Width;
            _height = _worker->Height;
            _length = _worker->Duration;
        }
    }
    if (failed) {
        // Everything is reset before the event is raised, so a listener can set another clip or
        // call Play again.
        EndWorker();
        _prepared = false;
        _playing = false;
        _playWhenPrepared = false;
        _texture.reset();
        Engine::Log::Warning("VideoPlayer: " + error);
        ErrorReceived.Invoke(*this, error);
        return;
    }
    if (opened && !_prepared) {
        _texture = Render::Texture2D::Create(_width, _height);
        if (_texture) {
            // Transparent until the first picture is due.
            _texture->SetPixels32(std::vector<Render::Color32>(static_cast<std::size_t>(_width) * _height));
            if (Render::GraphicsDevice::IsReady())
                _texture->Apply(false);
        }
        _prepared = true;
        if (_playWhenPrepared) {
            _playWhenPrepared = false;
            _playing = true;
            _time = 0.0;
        }
        PrepareCompleted.Invoke(*this);
        // A listener may have stopped the player.
        if (!_worker)
            return;
    }
    if (_playing) {
        ShowDuePicture();
        // Time advances after showing, so the first playing frame looks for the picture at 0.
        _time += Engine::Time::GetDeltaTime();
    }
}

// Takes all due pictures off the queue and uploads only the newest, so a slow frame skips pictures
// instead of falling behind.
void VideoPlayer::ShowDuePicture()
{
    const bool wait = Engine::Time::GetCaptureDeltaTime() > 0.0f;
    std::optional<VideoFrame> due;
    bool ended = false;
    {
        std::unique_lock lock(_worker->Mutex);
        while (true) {
            // With pictures at 0, 0.033 and 0.067 and _time at 0.05, the first two are taken, the
            // second is shown and the third stays queued. The small margin absorbs rounding in the
            // summed frame times.
            while (!_worker->Frames.empty() && _worker->Frames.front().Time <= _time + 1e-6) {
                due = std::move(_worker->Frames.front());
                _worker->Frames.pop_front();
                _worker->Changed.notify_all();
            }
            // With fixed frame times an empty queue proves nothing, as the next picture might be
            // due too. Only a later picture left in the queue, or the clip's end, settles which
            // one to show; a timeout gives up.
            if (!wait || _worker->Ended || !_worker->Frames.empty())
                break;
            if (!_worker->Changed.wait_for(lock, kFrameWait,
                                           [this] { return _worker->Ended || !_worker->Frames.empty(); }))
                break;
        }
        ended = _worker->Ended && !_worker->Failed && _worker->Frames.empty();
    }
    if (due && _texture) {
        _texture->SetPixels32(due->Pixels);
        if (Render::GraphicsDevice::IsReady())
            _texture->Apply(false);
    }
    // A clip that does not loop keeps its last picture once played.
    if (ended && !due)
        _playing = false;
}

} // namespace Video
