/*
 * Holds two fixed tables about vehicle styles, one giving the part words of a style and one giving
 * the name of each style. A name looked up in NamedStyles yields the style value that PreviewParts
 * takes. Neither keeps state; each call builds a new list that the caller owns. A new style has to
 * be entered in both by hand.
 */
#include "tools/democontent/PreviewSet.h"

#include <utility>

namespace DemoContent {

std::vector<std::string> PreviewParts(VehicleStyle aStyle)
{
    switch (aStyle) {
    case VehicleStyle::Classic:
    case VehicleStyle::Cruiser:
    case VehicleStyle::Naked:
        return {"frame",     "engine",  "tank",    "seat",      "wheel_front",  "wheel_rear", "fork",
                "handlebar", "exhaust", "mirrors", "headlight", "fender_front", "tail",       "body_panels"};
    // Variant words replace the plain ones instead of joining them: seat_sport stands in for seat,
    // clipons for handlebar and mirrors_short for mirrors.
    case VehicleStyle::Superbike:
        return {"frame",        "engine", "tank",    "seat_sport", "wheel_front",
                "wheel_rear",   "fork",   "clipons", "exhaust",    "mirrors_short",
                "fender_front", "tail",   "fairing", "bellypan",   "screen"};
    case VehicleStyle::Tourer:
        return {"frame",   "engine",      "tank",     "seat_comfort", "wheel_front",  "wheel_rear",
                "fork",    "handlebar",   "exhaust",  "mirrors",      "fender_front", "tail",
                "fairing", "screen_high", "panniers", "topcase",      "crashbars"};
    case VehicleStyle::MaxiScooter:
    case VehicleStyle::UrbanScooter:
        return {"frame",     "engine",  "body",    "seat",      "wheel_front",  "wheel_rear", "fork",
                "handlebar", "exhaust", "mirrors", "headlight", "fender_front", "screen"};
    case VehicleStyle::Enduro:
        return {"frame",      "engine",    "tank",       "seat",      "wheel_front",       "wheel_rear",
                "fork",       "handlebar", "exhaust",    "headlight", "fender_front_high", "tail",
                "handguards", "skidplate", "body_panels"};
    // From here on one word, wheels, covers the whole set, where the styles above list wheel_front
    // and wheel_rear.
    case VehicleStyle::Quad:
        return {"frame",     "engine",  "body",       "tank",      "seat",  "wheels",
                "handlebar", "exhaust", "rack_front", "rack_rear", "bumper"};
    case VehicleStyle::Leisure:
    case VehicleStyle::Utility:
    case VehicleStyle::Rally:
        // The three styles differ in the eleventh word only: Utility gets cargo_bed, Rally
        // spare_wheel and Leisure, as the last arm, roof. A further style added to this group
        // would get roof too.
        return {"chassis",
                "engine",
                "body",
                "seats",
                "wheels",
                "rollcage",
                "steering",
                "exhaust",
                "bumper",
                "mirrors",
                aStyle == VehicleStyle::Utility ? "cargo_bed"
                : aStyle == VehicleStyle::Rally ? "spare_wheel"
                                                : "roof",
                "doors"};
    }
    // Reached only by a value without a case above; the caller then gets an empty list, not an
    // error.
    return {};
}

std::vector<std::pair<std::string, VehicleStyle>> NamedStyles()
{
    return {{"classic", VehicleStyle::Classic},
            {"cruiser", VehicleStyle::Cruiser},
            {"naked", VehicleStyle::Naked},
            {"superbike", VehicleStyle::Superbike},
            {"tourer", VehicleStyle::Tourer},
            {"maxiscooter", VehicleStyle::MaxiScooter},
            {"urbanscooter", VehicleStyle::UrbanScooter},
            {"enduro", VehicleStyle::Enduro},
            {"quad", VehicleStyle::Quad},
            {"leisure", VehicleStyle::Leisure},
            {"utility", VehicleStyle::Utility},
            {"rally", VehicleStyle::Rally}};
}

} // namespace DemoContent
