#pragma once

// The dealer forms' view components by their template names; their runtime
// layer (DealerRuntime) calls it.
class DealerComponentTypes {
public:
    static void Register();
};
