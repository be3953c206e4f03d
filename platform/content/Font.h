#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// A font file; the UI rasterises it. Built-in fonts are either font files in
// the resources or a ".font" document naming a file of the system font folder.
class Font {
public:
    Font(std::string aName, std::filesystem::path aPath) : _name(std::move(aName)), _path(std::move(aPath)) {}

    const std::string& GetName() const { return _name; }
    const std::filesystem::path& GetPath() const { return _path; }

private:
    std::string _name;
    std::filesystem::path _path;
};

} // namespace Engine
