#pragma once

#include <string>

// A file attached to a verdict; data holds its content as Base64 text.
class SessionItemStatusFileVO {
public:
    SessionItemStatusFileVO() = default;
    SessionItemStatusFileVO(std::string aFileName, std::string aFileType, std::string aFilePath, std::string aData)
        : fileName(std::move(aFileName)), fileType(std::move(aFileType)), filePath(std::move(aFilePath)),
          data(std::move(aData))
    {}

    std::string fileName;
    std::string fileType;
    std::string filePath;
    std::string data;
};
