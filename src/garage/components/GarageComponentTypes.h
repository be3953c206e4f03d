#pragma once

// The garage's component types, listed by its runtime layer (GarageRuntime).
class GarageComponentTypes {
public:
    static void Register();
};
