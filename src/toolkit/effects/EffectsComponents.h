#pragma once

// Registers the rendering and scene-decoration components (mirror
// reflection, probes, texture and rotation scripts, gyroscope scripts) under
// their class names with the properties scenes set on them, and the effects'
// asset types. Called once by the application start-up, before scenes load.
class EffectsComponents {
public:
    static void Register();
};
