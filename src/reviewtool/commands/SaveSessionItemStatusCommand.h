#pragma once

#include "src/reviewtool/records/SessionItemStatusFileVO.h"
#include "src/reviewtool/records/ReviewTime.h"

#include "platform/mvc/Command.h"

#include <optional>
#include <string>

namespace ReviewTool {

// Records the reviewer's verdict on the current item. An approval is
// recorded and posted at once, without a picture; any other verdict waits
// for the end of the frame and goes with a JPEG of the main camera's 3D view
// (1920x1080 whatever the window), and the feedback view posts it with its
// comment.
class SaveSessionItemStatusCommand : public Mvc::Command<std::string> {
public:
    static constexpr int DEFAULT_WIDTH = 1920;
    static constexpr int DEFAULT_HEIGHT = 1080;
    static constexpr int JPEG_QUALITY = 75;

    SaveSessionItemStatusCommand();

    int Width;
    int Height;
    int Upscale = 1;
    int AntiAliasing = 2;
    std::string FileType = "jpg";

    // The main camera's picture as the verdict's file; none without a camera
    // or when nothing could be read back.
    std::optional<SessionItemStatusFileVO> Capture() const;
    // Local time as "2026-12-28_03-04-05-006" (12-hour clock) and the extension.
    static std::string FileNameOf(ReviewTime aTime, const std::string& aType);

protected:
    void Execute(const std::string& aVerdict) override;
};

} // namespace ReviewTool
