#pragma once

// The main menu subsystem's component types (the audio container); its
// runtime layer (MenuRuntime) calls it.
class MenuComponentTypes {
public:
    static void Register();
};
