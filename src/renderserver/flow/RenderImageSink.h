#pragma once

#include "platform/render/ImageFile.h"

// Where a render's captured frame goes: the request channel's side on the
// main thread, which encodes and writes it and completes the request. The
// proxy registered under NAME takes it.
class RenderImageSink {
public:
    static constexpr const char* NAME = "WebSocketProxy";

    virtual ~RenderImageSink() = default;

    // The captured frame as RGBA pixels and the JPEG quality to encode it with.
    virtual void HandleScreenshotPixels(Render::ImageData aPixels, int aQuality) = 0;
};
