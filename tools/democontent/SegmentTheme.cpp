/*
 * Maps a segment name to the four colours and the set of props its showroom is built from. The
 * name is lower-cased once and then compared with fixed names in turn; a match returns a finished
 * theme by value, and a name that matches none gets a neutral grey one. Nothing is kept between
 * calls, so equal names give equal themes.
 */
#include "tools/democontent/SegmentTheme.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace DemoContent {

SegmentTheme ThemeOfSegment(std::string_view aSegmentName)
{
    // Since this lower-cased copy is what gets compared, the names below must be written in lower
    // case: "SX" and "sx" both find their entry, but a capital in a literal would make its entry
    // unreachable.
    const std::string name = Text::ToLowerAscii(aSegmentName);
    // All four colours share one type, so the compiler will not notice two that are swapped: the
    // order is accent, floor, wall, trim.
    const auto theme = [](Render::Color aAccent, Render::Color aFloor, Render::Color aWall, Render::Color aTrim,
                          ShowroomProps aProps) {
        return SegmentTheme{aAccent, aFloor, aWall, aTrim, aProps};
    };
    if (name == "vintaro")
        return theme({0.55f, 0.12f, 0.14f, 1}, {0.36f, 0.25f, 0.17f, 1}, {0.74f, 0.68f, 0.6f, 1},
                     {0.2f, 0.14f, 0.1f, 1}, ShowroomProps::Workshop);
    if (name == "sx")
        return theme({1.0f, 0.5f, 0.0f, 1}, {0.3f, 0.31f, 0.33f, 1}, {0.62f, 0.63f, 0.65f, 1}, {0.12f, 0.12f, 0.13f, 1},
                     ShowroomProps::Street);
    if (name == "circuita")
        return theme({0.78f, 0.06f, 0.1f, 1}, {0.18f, 0.19f, 0.21f, 1}, {0.5f, 0.52f, 0.56f, 1}, {0.9f, 0.9f, 0.92f, 1},
                     ShowroomProps::Circuit);
    if (name == "maxirolls")
        return theme({0.0f, 0.55f, 0.6f, 1}, {0.55f, 0.56f, 0.58f, 1}, {0.78f, 0.8f, 0.82f, 1}, {0.2f, 0.3f, 0.34f, 1},
                     ShowroomProps::City);
    if (name == "longhaul")
        return theme({0.2f, 0.36f, 0.6f, 1}, {0.4f, 0.38f, 0.35f, 1}, {0.7f, 0.72f, 0.74f, 1}, {0.22f, 0.18f, 0.14f, 1},
                     ShowroomProps::Travel);
    if (name == "citiflux")
        return theme({0.35f, 0.82f, 0.68f, 1}, {0.72f, 0.74f, 0.74f, 1}, {0.88f, 0.9f, 0.9f, 1}, {0.3f, 0.5f, 0.46f, 1},
                     ShowroomProps::City);
    if (name == "trailwild")
        return theme({0.95f, 0.45f, 0.05f, 1}, {0.36f, 0.28f, 0.2f, 1}, {0.66f, 0.6f, 0.52f, 1},
                     {0.25f, 0.2f, 0.15f, 1}, ShowroomProps::Trail);
    if (name == "quadruns")
        return theme({0.2f, 0.5f, 0.22f, 1}, {0.4f, 0.33f, 0.22f, 1}, {0.68f, 0.66f, 0.58f, 1}, {0.3f, 0.25f, 0.16f, 1},
                     ShowroomProps::Farm);
    if (name == "dunerig")
        return theme({0.95f, 0.76f, 0.0f, 1}, {0.76f, 0.64f, 0.44f, 1}, {0.86f, 0.8f, 0.7f, 1},
                     {0.45f, 0.32f, 0.18f, 1}, ShowroomProps::Dunes);
    if (name == "workrig")
        return theme({0.36f, 0.42f, 0.23f, 1}, {0.42f, 0.4f, 0.36f, 1}, {0.7f, 0.7f, 0.66f, 1},
                     {0.28f, 0.28f, 0.24f, 1}, ShowroomProps::Farm);
    if (name == "rallyrig")
        return theme({0.1f, 0.3f, 0.75f, 1}, {0.5f, 0.42f, 0.32f, 1}, {0.72f, 0.7f, 0.68f, 1}, {0.14f, 0.14f, 0.16f, 1},
                     ShowroomProps::Rally);
    // Unknown and empty names end here; the caller gets a usable theme and no sign that the name
    // was not found.
    return theme({0.5f, 0.5f, 0.55f, 1}, {0.4f, 0.4f, 0.42f, 1}, {0.7f, 0.7f, 0.72f, 1}, {0.2f, 0.2f, 0.22f, 1},
                 ShowroomProps::Workshop);
}

} // namespace DemoContent
