#pragma once

// The consumer shell's view components, listed by the shell's runtime layer
// (ShellRuntime).
namespace AppComponentTypes {
void Register();
}
