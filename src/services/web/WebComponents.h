#pragma once

// The component types of the embedded web app, listed by its runtime layer
// (WebRuntime).
class WebComponents {
public:
    static void Register();
};
