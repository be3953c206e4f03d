#pragma once

// The component types of the embedded web app, for ComponentTypes::RegisterAll.
class WebComponents {
public:
    static void Register();
};
