#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Net {

// Sections of a multipart/form-data post: plain fields and files given as bytes.
class MultipartForm {
public:
    struct Section {
        std::string Name;
        std::string Data;
        std::string FileName;    // empty for a plain field
        std::string ContentType; // empty lets the client choose
    };

    void AddField(std::string aName, std::string aValue)
    {
        _sections.push_back({std::move(aName), std::move(aValue), {}, {}});
    }
    void AddFile(std::string aName, std::string aFileName, std::string aBytes,
                 std::string aContentType = "application/octet-stream")
    {
        _sections.push_back({std::move(aName), std::move(aBytes), std::move(aFileName), std::move(aContentType)});
    }
    const std::vector<Section>& GetSections() const { return _sections; }

private:
    std::vector<Section> _sections;
};

} // namespace Net
