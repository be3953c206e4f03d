/*
 * Translates segment values to names and short codes and back through one constant table. Lookups
 * by text scan the rows and fall back to NONE; lookups by value go through RowOf, which turns the
 * value straight into a row index. The two directions agree only while the rows stand in the order
 * of the enum's numbers.
 */
#include "src/catalogue/Segments.h"

#include <array>

namespace {

struct SegmentRow {
    Segments Value;
    const char* EnumName;
    const char* Name;
    const char* ShortName;
};

// Row n must hold the segment numbered n, because RowOf indexes by value: QUADRUN = 7 is the
// eighth row. Name can differ from the enumerator, as "SX" does for STREETAX.
constexpr std::array<SegmentRow, 11> Rows = {{
    {Segments::VINTARO, "VINTARO", "Vintaro", "vn"},
    {Segments::STREETAX, "STREETAX", "SX", "sx"},
    {Segments::CIRCUITA, "CIRCUITA", "Circuita", "cr"},
    {Segments::MAXIROLLS, "MAXIROLLS", "Maxirolls", "mxr"},
    {Segments::LONGHAUL, "LONGHAUL", "Longhaul", "lh"},
    {Segments::CITIFLUX, "CITIFLUX", "Citiflux", "cf"},
    {Segments::TRAILWILD, "TRAILWILD", "Trailwild", "tw"},
    {Segments::QUADRUN, "QUADRUN", "Quadruns", "qdrn"},
    {Segments::DUNERIG, "DUNERIG", "Dunerig", "dnrg"},
    {Segments::WORKRIG, "WORKRIG", "Workrig", "wkrg"},
    {Segments::RALLYRIG, "RALLYRIG", "Rallyrig", "rlrg"},
}};

const SegmentRow* RowOf(Segments aSegment)
{
    const auto index = static_cast<std::int32_t>(aSegment);
    // NONE is 11, equal to the row count, so it gets null like a value outside the enum.
    if (index < 0 || index >= static_cast<std::int32_t>(Rows.size())) {
        return nullptr;
    }
    return &Rows[static_cast<std::size_t>(index)];
}

} // namespace

namespace SegmentTables {

Segments EnumByName(std::string_view aName)
{
    for (const auto& row : Rows) {
        if (aName == row.Name) {
            return row.Value;
        }
    }
    return Segments::NONE;
}

Segments EnumByShortName(std::string_view aShortName)
{
    for (const auto& row : Rows) {
        if (aShortName == row.ShortName) {
            return row.Value;
        }
    }
    return Segments::NONE;
}

std::string NameByEnum(Segments aSegment)
{
    const SegmentRow* row = RowOf(aSegment);
    return row ? row->Name : "";
}

std::string ShortNameByEnum(Segments aSegment)
{
    const SegmentRow* row = RowOf(aSegment);
    return row ? row->ShortName : "";
}

std::string EnumName(Segments aSegment)
{
    const SegmentRow* row = RowOf(aSegment);
    if (row) {
        return row->EnumName;
    }
    // A value with neither row nor name shows as its number: 12 gives "12".
    return aSegment == Segments::NONE ? "NONE" : std::to_string(static_cast<std::int32_t>(aSegment));
}

bool IsSideBySide(Segments aSegment)
{
    return aSegment == Segments::DUNERIG || aSegment == Segments::WORKRIG || aSegment == Segments::RALLYRIG;
}

} // namespace SegmentTables
