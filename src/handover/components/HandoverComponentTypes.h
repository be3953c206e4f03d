#pragma once

// The handover popups' view components, listed by its runtime layer
// (HandoverRuntime).
class HandoverComponentTypes {
public:
    static void Register();
};
