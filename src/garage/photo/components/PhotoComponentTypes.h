#pragma once

// The photo mode's view components by their template names;
// ComponentTypes::RegisterAll calls it.
class PhotoComponentTypes {
public:
    static void Register();
};
