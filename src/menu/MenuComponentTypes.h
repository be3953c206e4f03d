#pragma once

// The main menu subsystem's component types (the audio container);
// ComponentTypes::RegisterAll calls it.
class MenuComponentTypes {
public:
    static void Register();
};
