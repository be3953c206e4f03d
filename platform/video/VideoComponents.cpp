/*
 * Enters VideoPlayer in the component registry under the name "VideoPlayer" when Register is
 * called.
 */
#include "platform/video/VideoComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/video/VideoPlayer.h"

namespace Video {

void VideoComponents::Register()
{
    Engine::ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
}

} // namespace Video
