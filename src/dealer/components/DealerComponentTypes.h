#pragma once

// The dealer forms' view components by their template names;
// ComponentTypes::RegisterAll calls it.
class DealerComponentTypes {
public:
    static void Register();
};
