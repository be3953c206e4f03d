#pragma once

#include "platform/render/SceneRecord.h"

#include <memory>

namespace Render {

class RenderTexture;

// The share of the screen's width and height a frame in motion draws its 3D
// picture at, chosen from the frame times of the frames in motion before it
// so that they hold kTargetMs.
class MotionScale {
public:
    static constexpr double kTargetMs = 25.0;
    static constexpr float kMin = 0.25f;
    static constexpr float kStart = 0.6f;

    float Get() const { return _scale; }
    // The time from one frame in motion to the next.
    void Measure(double aFrameMs);
    void Reset() { _scale = kStart; }

private:
    float _scale = kStart;
};

// The frame's 3D picture kept from one frame to the next (Renderer): the
// cameras that draw onto the screen draw into it instead, it is shown on the
// screen and the overlays (UI) compose over it. While the scene stays as
// recorded the cameras are not drawn again and the kept picture is shown.
class ScenePicture {
public:
    // Everything the screen's cameras draw from, as it is now.
    static void RecordScene(SceneRecord& aRecord);

    // The target the cameras draw into for the screen, the size of the
    // screen with its multisampling; remade when either changes. Null when
    // it cannot be made.
    std::shared_ptr<RenderTexture> Target(int aWidth, int aHeight, int aSamples);
    // Whether the kept picture shows the scene as aRecord has it.
    bool Holds(const SceneRecord& aRecord, int aWidth, int aHeight, int aSamples) const;
    // The picture now shows the scene as aRecord has it (swapped in).
    void Keep(SceneRecord& aRecord);
    void Forget();
    // Draws the kept picture over the whole screen.
    bool Show() const;
    // Whether a picture is kept (of whatever scene).
    bool IsKept() const { return _valid; }

    // The single-sampled target of a frame in motion, at aWidth x aHeight.
    std::shared_ptr<RenderTexture> MotionTarget(int aWidth, int aHeight);

private:
    std::shared_ptr<RenderTexture> _target;
    std::shared_ptr<RenderTexture> _motionTarget;
    SceneRecord _record;
    bool _valid = false;
};

} // namespace Render
