#pragma once

#include "src/shell/model/MobileShaderCap.h"
#include "src/catalogue/BuildInfoVO.h"
#include "src/core/CoreBehaviour.h"

#include <optional>
#include <string>

// The consumer app's application behaviour, one in the main scene: caps the
// shader level of detail for mobile devices, registers the consumer tables and
// start-up macro, lets the core start, then fixes the culture to "en-US".
class BikeloftBehaviour : public CoreBehaviour, public MobileShaderCap {
public:
    static constexpr int MOBILE_SHADER_LOD = 400;
    static constexpr int NO_SHADER_LOD_CAP = 2147483647;

    BikeloftBehaviour();

    // Start settings, read by the start flow (set them before the first frame).
    // The build environment in place of the built-in application data's.
    std::optional<SERVER_ENVIRONMENT> Environment;
    // The feed root under which the app-settings document is fetched; the
    // document's own feed root takes over once it is read.
    std::optional<std::string> FeedsUrl;
    // The asset root until the app-settings document names one.
    std::optional<std::string> AssetsUrl;

    bool GetUseMobileShaders() const override { return _useMobileShaders; }
    // The photo studio switches the cap off while it is shown.
    void SetUseMobileShaders(bool aUse) override;
    void UpdateFallback();

protected:
    void OnStart() override;
    void InitializeApplication() override;

private:
    bool _useMobileShaders = true;
};
