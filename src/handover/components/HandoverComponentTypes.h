#pragma once

// The handover popups' view components, listed from ComponentTypes::RegisterAll.
class HandoverComponentTypes {
public:
    static void Register();
};
