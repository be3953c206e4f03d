#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Fixed numeric identity of a product segment. Per-segment data all over the
// system (garage slots, downloads, scenes, themes) is keyed by these values,
// so the numbering must never change.
enum class Segments : std::int32_t {
    VINTARO = 0,
    STREETAX = 1,
    CIRCUITA = 2,
    MAXIROLLS = 3,
    LONGHAUL = 4,
    CITIFLUX = 5,
    TRAILWILD = 6,
    QUADRUN = 7,
    DUNERIG = 8,
    WORKRIG = 9,
    RALLYRIG = 10,
    NONE = 11,
};

// The tables that tie the values to the segment names of the application
// data, bundle folders and themes, and to the short codes.
namespace SegmentTables {

// Exact, case-sensitive match of the name table; NONE when nothing matches.
Segments EnumByName(std::string_view aName);

// Exact match of the short-name table; NONE when nothing matches.
Segments EnumByShortName(std::string_view aShortName);

// "" for NONE and for any value outside 0..10.
std::string NameByEnum(Segments aSegment);

// "" for NONE and for any value outside 0..10.
std::string ShortNameByEnum(Segments aSegment);

// Upper-case enumerator name ("VINTARO", "NONE"); for logs and bodies.
std::string EnumName(Segments aSegment);

// The side-by-side segments: four garage slots, a category bar, a wider picture.
bool IsSideBySide(Segments aSegment);

} // namespace SegmentTables
