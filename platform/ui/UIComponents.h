#pragma once

namespace UI {

// Registers every UI component type by name in the engine's component
// registry; each class describes its template properties next to itself
// (DescribeProperties). Safe to call more than once.
void RegisterComponents();

} // namespace UI
