#include "platform/render/ImageFileRequest.h"

#include "platform/render/Texture2D.h"

#include <utility>

namespace Render {

ImageFileRequest::ImageFileRequest(std::string aPath) : _path(std::move(aPath))
{}

std::shared_ptr<ImageFileRequest> ImageFileRequest::Start(const std::string& aPath)
{
    std::shared_ptr<ImageFileRequest> request(new ImageFileRequest(aPath));
    ImageFileRequest* self = request.get();
    // The worker writes only the image and the flag before it raises done;
    // the destructor joins it, so it never outlives the request.
    request->_worker = std::thread([self] {
        self->_decoded =
            ImageFile::Load(self->_path, self->_image, 4) && self->_image.width > 0 && self->_image.height > 0;
        if (!self->_decoded) {
            self->_image = ImageData{};
        }
        self->_done.store(true, std::memory_order_release);
    });
    return request;
}

ImageFileRequest::~ImageFileRequest()
{
    if (_worker.joinable()) {
        _worker.join();
    }
}

std::shared_ptr<Texture2D> ImageFileRequest::GetTexture()
{
    if (!IsDone() || !_decoded) {
        return nullptr;
    }
    if (!_texture) {
        _texture = Texture2D::FromImage(_image);
        _image = ImageData{};
    }
    return _texture;
}

} // namespace Render
