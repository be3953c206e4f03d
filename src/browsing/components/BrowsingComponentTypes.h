#pragma once

// Range browsing's view components by their template names; its runtime
// layer (BrowsingRuntime) calls it.
class BrowsingComponentTypes {
public:
    static void Register();
};
