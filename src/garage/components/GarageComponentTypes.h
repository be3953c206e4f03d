#pragma once

// The garage's component types, listed by ComponentTypes::RegisterAll.
class GarageComponentTypes {
public:
    static void Register();
};
