#pragma once

// Registers the component types of the shared overlays, widgets, animations
// and themers in the engine's component registry (each class describes its
// template properties) and the message box's bindable methods, so that
// view templates can name them. Safe to call more than once; the shared mediators call it.
class SharedComponentTypes {
public:
    static void Register();
};
