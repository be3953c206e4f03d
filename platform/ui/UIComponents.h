#pragma once

namespace UI {

// Registers every UI component type by name in the engine's component
// registry, with the read and write hooks of its template properties
// (platform/ui/README.md). Safe to call more than once.
void RegisterComponents();

} // namespace UI
