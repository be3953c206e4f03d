#pragma once

#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/VehicleShape.h"

#include <string_view>
#include <vector>

namespace DemoContent {

// What a template shows on the vehicle. Every template name of the bike
// mapping is read as one of these (docs/content.md lists the words).
enum class PartRole {
    Frame,
    Engine,
    Tank,
    Seat,
    FrontWheel,
    RearWheel,
    Wheels,
    Fork,
    Handlebar,
    Exhaust,
    ExhaustInsert,
    Mirrors,
    Screen,
    Headlight,
    FrontFender,
    RearFender,
    Fairing,
    BellyPan,
    Body,
    Panniers,
    Topcase,
    SideBag,
    BagHolder,
    CrashBars,
    SkidPlate,
    HandGuards,
    Rack,
    Backrest,
    Footrests,
    NumberPlate,
    RollCage,
    Roof,
    SteeringWheel,
    CargoBed,
    Bumper,
    Winch,
    LightBar,
    SpareWheel,
    Doors,
    PassengerPegs,
    Decal, // colour graphics on the painted bodywork
    LegCover,
    Basket,
    WinchMount,
    TopcasePad,   // backrest pad on the top case
    FairingLamps, // headlights set into a fairing's nose
    ElectricDrive,
    Generic,
};

// Modifiers a template name may carry ("seat_comfort", "screen_high").
struct PartVariant {
    bool Sport = false;
    bool Comfort = false;
    bool Solo = false;
    bool Low = false;
    bool High = false;
    bool Short = false;
    bool Rugged = false;
    bool Classic = false;
    bool Front = false;
    bool Soft = false; // fabric rather than a hard shell (sun tops)
    int Number = 0;    // the part number of a catalogue part ("-02" gives 2), 0 for none
    float Seed = 0.0f; // [0, 1) from the whole name
};

// The surface of one material slot; the slot's default material and the
// look of a coloured material follow from it.
enum class Finish { Paint, Black, Chrome, Metal, Rubber, Leather, Glass, Lamp, TailLamp, Accent };

PartRole RoleOfTemplate(std::string_view aTemplateName);
PartVariant VariantOfTemplate(std::string_view aTemplateName);
const char* RoleName(PartRole aRole);

// Models the part in the vehicle's frame into aBuilder and gives the finish
// of each material slot (slot 0 first; slot 0 is the part's colour wherever
// the part has one).
std::vector<Finish> BuildPart(PartRole aRole, const PartVariant& aVariant, const VehicleShape& aShape,
                              MeshBuilder& aBuilder);

// The parts of the two groups of vehicles (VehicleParts*.cpp).
std::vector<Finish> BuildTwoWheelerPart(PartRole aRole, const PartVariant& aVariant, const VehicleShape& aShape,
                                        MeshBuilder& aBuilder);
std::vector<Finish> BuildFourWheelerPart(PartRole aRole, const PartVariant& aVariant, const VehicleShape& aShape,
                                         MeshBuilder& aBuilder);
// Shared by both: wheels, mirrors, lamps, luggage, the unknown part.
std::vector<Finish> BuildCommonPart(PartRole aRole, const PartVariant& aVariant, const VehicleShape& aShape,
                                    MeshBuilder& aBuilder);

// The lofted bodies that decals follow.
std::vector<Section> TankSections(const PartVariant& aVariant, const VehicleShape& aShape);
std::vector<Section> FairingSections(const PartVariant& aVariant, const VehicleShape& aShape);
std::vector<Section> ScooterBodySections(const VehicleShape& aShape);
std::vector<Section> QuadFenderSections(const VehicleShape& aShape, bool aFront);
std::vector<Section> HoodSections(const VehicleShape& aShape);

// Colour graphics on a lofted body: two stripes along both of its sides, from
// aFrom to aTo of its length. The first (slot 0) is aWidth wide at aAngle
// around the body; the second (slot 1), aSecondWidth wide, follows after
// aGap. aLift holds both a hair above the surface.
struct DecalStripes {
    float From = 0.0f;
    float To = 1.0f;
    float Angle = 0.0f;
    float Width = 0.0f;
    float Gap = 0.0f;
    float SecondWidth = 0.0f;
    float Lift = 0.0f;
};
void BuildDecalStripes(MeshBuilder& aBuilder, const std::vector<Section>& aBody, const DecalStripes& aStripes);

// One wheel standing on the floor around aAxle (axis along Z).
void BuildWheel(MeshBuilder& aBuilder, const glm::vec3& aAxle, float aRadius, float aTyre, VehicleStyle aStyle,
                bool aFront, float aSeed);

} // namespace DemoContent
