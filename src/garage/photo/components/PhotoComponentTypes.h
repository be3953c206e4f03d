#pragma once

// The photo mode's view components by their template names; the garage's
// runtime layer (GarageRuntime) calls it.
class PhotoComponentTypes {
public:
    static void Register();
};
