#pragma once

#include <string>

// Settings of a render request channel; stored, read by nothing.
struct SocketIOConfigVO {
    std::string Host = "localhost";
    std::string Port = "3000";
    std::string DefaultImagePath = "default";
    std::string DefaultImageFileName = "image.jpg";
};
