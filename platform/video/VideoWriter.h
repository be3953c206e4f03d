#pragma once

#include "platform/render/Color.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Video {

// Writes a VP8 clip in WebM (libav with Debian's libvpx encoder): the
// generated attract clip and the clips of the tests. Pictures come as RGBA
// rows bottom-up, as Render::Texture2D holds them.
class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Even sizes only (the encoder's 4:2:0 pictures); false with a reason.
    bool Open(const std::filesystem::path& aFile, int aWidth, int aHeight, int aFramesPerSecond,
              int aBitRate = 2000000);
    bool AddFrame(const std::vector<Render::Color32>& aPixels);
    // Flushes the encoder and writes the index; the file is complete only after it.
    bool Finish();
    const std::string& GetError() const { return _error; }

private:
    struct State;
    bool Fail(const std::string& aWhat, int aCode);
    bool Drain();

    std::unique_ptr<State> _state;
    std::string _error;
};

} // namespace Video
