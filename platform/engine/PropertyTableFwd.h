#pragma once

// For headers that declare a component's DescribeProperties
// (platform/engine/PropertyTable.h).
namespace Engine {
template <class T>
class PropertyTable;
}
