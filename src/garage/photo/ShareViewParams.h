#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Render {
class Texture2D;
}

// What the share popup ("ViewNotes.ShowSharePopup") shows and hands on: the
// image file's bytes for the share commands, the texture shown, the address
// that must be set for any share button to act, and a caption.
class ShareViewParams {
public:
    std::vector<std::uint8_t> byteArray;
    std::shared_ptr<Render::Texture2D> image;
    std::optional<std::string> imageUrl;
    std::string caption;
};
