#pragma once

// The one registration of every component type an application can meet in a
// template or scene: the content loader's, the renderer's, the UI's and the
// views', the shared widgets', the utilities', the effects' and scene
// scripts' and the developer tools'. Every library is static, so each module
// lists its types in one explicit function and this calls them all; nothing
// relies on static initialisers the linker could drop. Safe to call again.
class ComponentTypes {
public:
    static void RegisterAll();
};
