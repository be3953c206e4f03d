#pragma once

#include "src/assets/preload/SegmentScenePreloader.h"

#include "platform/mvc/SimpleCommand.h"

namespace Server {

// The render server's scene preload: every segment scene is loaded and put
// into the application at start, each announced as soon as it is in; the
// render flow switches between them.
class LoadSceneCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

    static SegmentScenePreloadConfig GetPreloadConfig();
};

} // namespace Server
