#pragma once

#include "platform/render/Color.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Video {

// One picture of a clip: RGBA rows bottom-up, as Render::Texture2D holds them.
struct VideoFrame {
    double Time = 0.0; // seconds from the clip's start
    std::vector<Render::Color32> Pixels;
};

// Reads the first video stream of a local file with libav (no network
// protocol is opened) and turns its pictures into RGBA. Audio is skipped.
// Not thread-safe: one thread at a time.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False with a reason in GetError() when the file is no clip we can decode.
    bool Open(const std::filesystem::path& aFile);
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    // Seconds; 0 when the container does not say.
    double GetDuration() const { return _duration; }
    const std::string& GetError() const { return _error; }

    // The next picture; none at the end of the clip or on a decoding error
    // (then GetError() is set).
    std::optional<VideoFrame> Next();
    // Back to the first picture.
    bool Rewind();

private:
    struct State;
    bool Fail(const std::string& aWhat, int aCode);

    std::unique_ptr<State> _state;
    int _width = 0;
    int _height = 0;
    double _duration = 0.0;
    std::string _error;
};

} // namespace Video
