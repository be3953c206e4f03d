#pragma once

#include <string>

namespace Engine {

// A text or byte file from the built-in resources or a bundle.
class TextAsset {
public:
    TextAsset(std::string aName, std::string aBytes) : _name(std::move(aName)), _bytes(std::move(aBytes)) {}

    const std::string& GetName() const { return _name; }
    const std::string& GetText() const { return _bytes; }
    const std::string& GetBytes() const { return _bytes; }

private:
    std::string _name;
    std::string _bytes;
};

} // namespace Engine
