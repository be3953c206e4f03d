#pragma once

// The consumer shell's view components, listed from ComponentTypes::RegisterAll.
namespace AppComponentTypes {
void Register();
}
