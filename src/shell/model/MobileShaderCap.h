#pragma once

// The consumer app's cap on the shader level of detail for mobile devices,
// as the screens below the shell see it: the application behaviour
// (BikeloftBehaviour) implements it, the photo studio switches it off while
// it is shown.
class MobileShaderCap {
public:
    virtual bool GetUseMobileShaders() const = 0;
    virtual void SetUseMobileShaders(bool aUse) = 0;

protected:
    ~MobileShaderCap() = default;
};
