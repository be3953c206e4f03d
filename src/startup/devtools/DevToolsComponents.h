#pragma once

// Registers the developer tools (request components, high-resolution
// screenshot, ghosting and quality panels) under their class names with the
// properties a scene sets on them. Registering makes them placeable; only a
// scene that places them has them.
class DevToolsComponents {
public:
    static void Register();
};
