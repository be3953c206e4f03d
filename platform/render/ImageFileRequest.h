#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/render/ImageFile.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace Render {

class Texture2D;

// An image file read and decoded on a worker thread, so a list of pictures
// from disk does not stall the frames; a routine awaits it like any other
// operation. The texture is made on the main thread, on the first
// GetTexture() after the decode. A missing or damaged file ends as done
// without a texture.
class ImageFileRequest : public Engine::AsyncOperation {
public:
    static std::shared_ptr<ImageFileRequest> Start(const std::string& aPath);
    ~ImageFileRequest() override;
    ImageFileRequest(const ImageFileRequest&) = delete;
    ImageFileRequest& operator=(const ImageFileRequest&) = delete;

    bool IsDone() const override { return _done.load(std::memory_order_acquire); }
    float GetProgress() const override { return IsDone() ? 1.0f : 0.0f; }

    // Main thread, once done: the picture, or null when the file could not
    // be read or decoded (and before the decode has ended).
    std::shared_ptr<Texture2D> GetTexture();
    // Once done: whether the file gave a picture.
    bool Succeeded() const { return IsDone() && _decoded; }
    const std::string& GetPath() const { return _path; }

private:
    explicit ImageFileRequest(std::string aPath);

    std::string _path;
    ImageData _image;
    bool _decoded = false;
    std::atomic<bool> _done{false};
    std::shared_ptr<Texture2D> _texture;
    std::thread _worker;
};

} // namespace Render
