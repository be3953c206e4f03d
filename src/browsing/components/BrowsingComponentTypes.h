#pragma once

// Range browsing's view components by their template names;
// ComponentTypes::RegisterAll calls it.
class BrowsingComponentTypes {
public:
    static void Register();
};
