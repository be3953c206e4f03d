#pragma once

// Registers the scene components of the utilities (input controller, input
// blocker, drag threshold, message receiver, keyboard navigation and
// launcher, orbit camera) under their class names, with the properties
// scenes set on them. Called once by the application start-up.
class UtilitiesComponents {
public:
    static void Register();
};
