#pragma once

#include "src/core/CoreBehaviour.h"

// The consumer app's application behaviour, one in the main scene: caps the
// shader level of detail for mobile devices, registers the consumer tables and
// start-up macro, lets the core start, then fixes the culture to "en-US".
class BikeloftBehaviour : public CoreBehaviour {
public:
    static constexpr int MOBILE_SHADER_LOD = 400;
    static constexpr int NO_SHADER_LOD_CAP = 2147483647;

    BikeloftBehaviour();

    bool GetUseMobileShaders() const { return _useMobileShaders; }
    // The photo studio switches the cap off while it is shown.
    void SetUseMobileShaders(bool aUse);
    void UpdateFallback();

protected:
    void OnStart() override;
    void InitializeApplication() override;

private:
    bool _useMobileShaders = true;
};
