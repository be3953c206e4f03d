#pragma once

#include "platform/render/SceneRecord.h"

#include <memory>

namespace Render {

class RenderTexture;

// The share of the screen's width and height a frame in motion draws its 3D
// picture at, chosen from the frame times of the frames in motion before it
// so that they hold kTargetMs. The drawn share follows only changes of at
// least kHysteresis of it, so the targets of a motion are not remade for
// every small correction.
class MotionScale {
public:
    static constexpr double kTargetMs = 25.0;
    static constexpr float kMin = 0.25f;
    static constexpr float kStart = 0.6f;
    static constexpr float kHysteresis = 0.05f;

    // The share the next frame in motion draws at.
    float Get() const { return _drawn; }
    // The time from one frame in motion to the next: a slow frame lowers the
    // share at once, fast ones raise it halfway each frame.
    void Measure(double aFrameMs);
    // The time of a frame that drew the 3D picture whole at full resolution:
    // a motion that begins after it starts no higher than that frame's time
    // says would hold the target (the previous motion may have been of
    // another, lighter scene).
    void MeasureWhole(double aFrameMs);
    // The first frame of a motion.
    void Begin();
    void Reset();

private:
    void Draw(float aScale);

    float _scale = kStart;
    float _drawn = kStart;
    double _wholeMs = 0.0;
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

    // The single-sampled targets of a frame in motion, at aWidth x aHeight:
    // the cameras draw into the first (with depth), the edge-smoothing
    // filter into the second; remade only when the size changes.
    std::shared_ptr<RenderTexture> MotionTarget(int aWidth, int aHeight);
    std::shared_ptr<RenderTexture> SmoothedTarget(int aWidth, int aHeight);

private:
    std::shared_ptr<RenderTexture> _target;
    std::shared_ptr<RenderTexture> _motionTarget;
    std::shared_ptr<RenderTexture> _smoothedTarget;
    SceneRecord _record;
    bool _valid = false;
};

} // namespace Render
