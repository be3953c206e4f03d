#include "platform/input/Utf8.h"

namespace Input::Utf8 {

std::u32string Decode(std::string_view aText)
{
    std::u32string result;
    std::size_t i = 0;
    while (i < aText.size()) {
        const auto lead = static_cast<unsigned char>(aText[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t codePoint = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= aText.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(aText[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (!valid) {
            result += U'\uFFFD';
            ++i;
            continue;
        }
        result += codePoint;
        i += static_cast<std::size_t>(length);
    }
    return result;
}

} // namespace Input::Utf8
