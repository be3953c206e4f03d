#pragma once

namespace Video {

// The video components in the component registry (ComponentTypes::RegisterAll).
class VideoComponents {
public:
    static void Register();
};

} // namespace Video
